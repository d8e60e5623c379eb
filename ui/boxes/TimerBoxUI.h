#pragma once
// TimerBoxUI: the message box with a countdown (main UI root slot TimerBox, depth 1000). It opens
// like the message box, at once; the countdown form hides the frame's close button, keeps Cancel
// locked for its first seconds, shows the seconds left and answers Cancel by itself when they
// run out. Opening a box first answers the open one (Ok for a box of type Ok, else Cancel).
//
//   TimerBoxUI::Open(MsgType::Cancel, onAnswer, title, text, {}, 5, 3);  // 5, 4, ... 1, Cancel
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/ItemUnits.h"
#include "ui/MsgType.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIBase.h"
#include "ui/boxes/MsgBoxParts.h"
#include "ui/unit/UnitItemUI.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TimerBoxUI : public engine::Cloneable<TimerBoxUI, UIBase> {
public:
    using ButtonItem = MsgBoxParts::ButtonItem;
    struct IconItem {
        engine::Ref<engine::Object> icon;
        engine::Ref<Unit::UnitItemUI> item;
        engine::Ref<engine::Text> txtCount;
    };

    // The opening forms. Each applies to `main` when it exists and returns it (none otherwise);
    // an empty title or label takes its default text.
    // 1: the text of a string id.
    static engine::Ref<TimerBoxUI> Open(MsgType type, int stringId);
    // 2: a text.
    static engine::Ref<TimerBoxUI> Open(MsgType type, const std::string& text);
    // 3: a text with a callback.
    static engine::Ref<TimerBoxUI> Open(MsgType type, dgMsgInvoke callback, const std::string& text,
                                        const std::string& title = {}, const std::string& ok = {},
                                        const std::string& cancel = {}, const std::string& action = {});
    // 4: the icon of one item unit.
    static engine::Ref<TimerBoxUI> Open(MsgType type, dgMsgInvoke callback, std::shared_ptr<ItemUnitEx> unit,
                                        const std::string& text, const std::string& title = {},
                                        const std::string& ok = {}, const std::string& cancel = {},
                                        const std::string& action = {});
    // 5: the icons of item units.
    static engine::Ref<TimerBoxUI> Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                        const std::string& text, const std::string& title = {},
                                        const std::string& ok = {}, const std::string& cancel = {},
                                        const std::string& action = {});
    // 6: cash, then gold (an amount below 0 shows no icon).
    static engine::Ref<TimerBoxUI> Open(MsgType type, dgMsgInvoke callback, const std::string& text, int64_t gold,
                                        int64_t cash, const std::string& title = {}, const std::string& ok = {},
                                        const std::string& cancel = {}, const std::string& action = {});
    // 7: items, cash, gold.
    static engine::Ref<TimerBoxUI> Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                        const std::string& text, int64_t gold, int64_t cash,
                                        const std::string& title = {}, const std::string& ok = {},
                                        const std::string& cancel = {}, const std::string& action = {});
    // 8: the countdown: `seconds` shown one by one, Cancel usable after `cancelSeconds`.
    static engine::Ref<TimerBoxUI> Open(MsgType type, dgMsgInvoke callback, const std::string& title,
                                        const std::string& text, const std::string& cancel, int seconds,
                                        int cancelSeconds);

    // Forced: hidden, the countdown ended, no answer. Else the open box is broken (answered).
    static void Close(bool isForce = false);

    // The body of the opening forms.
    void Apply(MsgType type, dgMsgInvoke callback, const std::string& title, const std::string& text,
               const std::string& ok, const std::string& cancel, const std::string& action, const ItemUnits* items,
               int64_t cash, int64_t gold, int seconds, int cancelSeconds);
    void ApplyMessage(const std::string& text, bool withIcons, bool withTimer);
    void ApplyButton(MsgType type, const std::string& ok, const std::string& cancel, const std::string& action);
    void ApplyFrame(const std::string& title);
    // Below 1 second: the timer group hidden and a running countdown stopped.
    void ApplyTimer(int seconds, int cancelSeconds);
    void StopTimer();
    bool isCounting() const;

    void OnOk();
    void OnCancel();
    void OnAction();
    void Break() { OnBreak(); }
    void OnBreak();
    // The panel carries no clip: both do nothing.
    void PlayAnimation() {}
    void StopAnimation() {}

    void Init() override;
    void Clear() override {}
    // The back key is swallowed.
    bool Shuts() override { return true; }

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<PopupFrameUI> frameUI;
    ButtonItem btnOK;
    ButtonItem btnCancel;
    ButtonItem btnAction;
    engine::Ref<engine::Text> txtMessage;
    engine::Ref<engine::Text> txtImageMsg;
    std::vector<IconItem> uiIcons;
    dgMsgInvoke onMessage;
    MsgType currType = MsgType::Ok;

    engine::Ref<engine::Object> group_Timer;
    engine::Ref<engine::Text> text_RemainSec;
    engine::Ref<engine::Text> text_TimerMessage;

    // Set by the main root.
    static inline engine::Ref<TimerBoxUI> main;

    // A callback that opens a box again on every break could go on for ever; past this many
    // rounds the box opened last keeps its callback.
    static constexpr int kMaxBreakRounds = 8;

private:
    // Hides the box, ends the countdown, then answers the pending callback (cleared first).
    void OnMessage(MsgID id);
    void BreakAll();
    bool ShowIcons(const ItemUnits* items, int64_t cash, int64_t gold);
    IconItem* FreeIcon();
    void CountStep();

    int remainSec_ = 0;
    int unlockSec_ = 0;
};
