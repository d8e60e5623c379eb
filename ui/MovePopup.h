#pragma once
// MovePopup: a deferred action that closes every active panel of the main UI root. It keeps the
// slot, tab and sub-tab it was made for.
#include "app/IAction.h"
#include "ui/UI.h"

#include <cstdint>

class MovePopup : public IAction {
public:
    MovePopup() = default;
    MovePopup(UI type, int32_t tabIndex, int32_t subTabIndex = 0) : uiType(type), tab(tabIndex), subTab(subTabIndex) {}

    void Action() override;

    UI uiType = UI::Max;
    int32_t tab = 0;
    int32_t subTab = 0;
};
