#pragma once
// BroadcastUI: the announcement ticker of the main UI root (slot BroadcastUI, depth 900, above
// the menus). Each rendered frame while it is shown and idle it takes the oldest announcement,
// composes its line from the tables and flows it across the strip; the line stays delayTime
// seconds after its flow ends, then the next one starts.
//
// Server values are checked before they index anything (a bad announcement is dropped with one
// log line), and the server's text is shown as written, never as markup.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "net/BroadCastBase.h"
#include "ui/UIBase.h"
#include "ui/anim/FlowText.h"
#include "ui/boxes/BroadCastManager.h"

#include <optional>
#include <string>

class BroadcastUI : public engine::Cloneable<BroadcastUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<BroadcastUI> instance;

    engine::Ref<engine::Object> go_uiGroup;
    engine::Ref<Unit::FlowText> unit_FlowText;
    engine::Ref<engine::Text> text_Desc;
    float delayTime = 2;
    bool isPlaying = false;

    static BroadCastManager& bcMgr() { return BroadCastManager::Inst(); }

    // Shows or hides the ticker; hiding hides the line first. Nothing without the panel.
    static void Active(bool value);

    void Init() override;
    void Update() override;

    // The announcement's line; none for a type that shows nothing or a bad announcement.
    static std::optional<std::string> GetBroadCaseMessage(const BroadCastBase& announcement);
    // Shows one announcement; false when it has no line.
    bool Action(const BroadCastBase& announcement);
    void OnFlowComplete();
    void DelayedComplete();

private:
    static bool ShowsText(int broadcastType);
};
