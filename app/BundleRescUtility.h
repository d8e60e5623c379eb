#pragma once
// BundleResc::Utility: opens a panel from a row id of the asset-bundle load table (the row names
// the template's folder and name), in a slot of a panel container or of the main UI root.
//
//   auto popup = BundleResc::Utility::Get<UserInfoPopupUI>(UI::UserInfoPopupUI, 31, 920, true);
#include "engine/core/Object.h"
#include "ui/MainUI.h"
#include "ui/UI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"

#include <cstdint>

namespace BundleResc {

class Utility {
public:
    Utility() = delete;

    // The container's panel of slot `type`, activated; an empty slot is filled by finding it under
    // goParent (_find) or making it from the row's template (_make). None without a container.
    template <class T>
    static engine::Ref<T> Get(int type, int32_t tID, const engine::Ref<UIManager>& uiMgr,
                              const engine::Ref<engine::Object>& goParent, bool _find, bool _make) {
        if (!uiMgr) return {};
        return uiMgr->Active<T>(type, UIResc(tID), goParent, _find, _make);
    }

    // The main UI root's panel of that slot at layer `depth`, active as asked, not static.
    template <class T>
    static engine::Ref<T> Get(UI ui, int32_t tID, int depth, bool isActive) {
        return MainUI::ActiveUI<T>(ui, UIResc(tID), depth, isActive, false);
    }
};

} // namespace BundleResc
