#pragma once
// MessageBoxUI: the one global modal box (main UI root slot MessageBox, depth 1000): a text, an
// optional row of item or money icons, up to three buttons and a framed title, with a callback
// that gets the pressed button. Only one box shows at a time: opening a box first breaks the open
// one, whose callback gets Ok for a box of type Ok, else Cancel. Every answer hides the box and
// consumes the callback; a callback may open the next box.
//
//   MessageBoxUI::Open(MsgType::OkCancel, [](MsgID id) { if (id == MsgID::Ok) Retry(); },
//                      Manage::Utility::GetString(900501));
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/ItemUnits.h"
#include "ui/MsgType.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIBase.h"
#include "ui/boxes/MsgBoxParts.h"
#include "ui/unit/UnitItemUI.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MessageBoxUI : public engine::Cloneable<MessageBoxUI, UIBase> {
public:
    using ButtonItem = MsgBoxParts::ButtonItem;
    struct IconItem {
        engine::Ref<engine::Object> icon;
        engine::Ref<Unit::UnitItemUI> item;
    };

    // The opening forms. Each applies to `main` when it exists and returns it (none otherwise).
    // An empty title or label takes its default text; the delay is in seconds of game time.
    // 1: the text of a string id.
    static engine::Ref<MessageBoxUI> Open(MsgType type, int stringId, float delay = 0);
    // 2: a text.
    static engine::Ref<MessageBoxUI> Open(MsgType type, const std::string& text, float delay = 0);
    // 3: a text with a callback.
    static engine::Ref<MessageBoxUI> Open(MsgType type, dgMsgInvoke callback, const std::string& text,
                                          const std::string& title = {}, const std::string& ok = {},
                                          const std::string& cancel = {}, const std::string& action = {},
                                          float delay = 0);
    // 4: the icon of one item unit.
    static engine::Ref<MessageBoxUI> Open(MsgType type, dgMsgInvoke callback, std::shared_ptr<ItemUnitEx> unit,
                                          const std::string& text, const std::string& title = {},
                                          const std::string& ok = {}, const std::string& cancel = {},
                                          const std::string& action = {}, float delay = 0);
    // 5: the icons of item units.
    static engine::Ref<MessageBoxUI> Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                          const std::string& text, const std::string& title = {},
                                          const std::string& ok = {}, const std::string& cancel = {},
                                          const std::string& action = {}, float delay = 0);
    // 6: cash, then gold (an amount below 0 shows no icon).
    static engine::Ref<MessageBoxUI> Open(MsgType type, dgMsgInvoke callback, const std::string& text, int64_t gold,
                                          int64_t cash, const std::string& title = {}, const std::string& ok = {},
                                          const std::string& cancel = {}, const std::string& action = {},
                                          float delay = 0);
    // 7: items, cash, gold.
    static engine::Ref<MessageBoxUI> Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                          const std::string& text, int64_t gold, int64_t cash,
                                          const std::string& title = {}, const std::string& ok = {},
                                          const std::string& cancel = {}, const std::string& action = {},
                                          float delay = 0);
    // 8: a text, with the frame's close button shown or hidden for this box. Only a bool picks
    // this form (a title given as a literal would otherwise convert to bool).
    template <std::same_as<bool> Bool>
    static engine::Ref<MessageBoxUI> Open(MsgType type, dgMsgInvoke callback, const std::string& text,
                                          Bool showCloseButton, const std::string& title = {},
                                          const std::string& ok = {}, const std::string& cancel = {},
                                          const std::string& action = {}, float delay = 0) {
        return OpenWithCloseButton(type, std::move(callback), text, showCloseButton, title, ok, cancel, action, delay);
    }
    static engine::Ref<MessageBoxUI> OpenWithCloseButton(MsgType type, dgMsgInvoke callback, const std::string& text,
                                                         bool showCloseButton, const std::string& title,
                                                         const std::string& ok, const std::string& cancel,
                                                         const std::string& action, float delay);

    // Forced: hidden without an answer. Else the open box is broken (its callback answered).
    static void Close(bool isForce = false);

    // The body of the opening forms.
    void Apply(MsgType type, dgMsgInvoke callback, const std::string& title, const std::string& text,
               const std::string& ok, const std::string& cancel, const std::string& action, const ItemUnits* items,
               int64_t cash, int64_t gold, float delay);

    void OnOk();
    void OnCancel();
    void OnAction();
    void Break() { OnBreak(); }
    void SetActiveCloseButton(bool active);
    // The panel's clip animation from its start, or stopped at its last pose (the panel carries
    // no clip: both do nothing).
    void PlayAnimation() {}
    void StopAnimation() {}

    void Init() override;
    void Clear() override { UIBase::Clear(); }
    // The back key: the UI sound Cancel and a break.
    bool Shuts() override;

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

    // Set by the main root.
    static inline engine::Ref<MessageBoxUI> main;

    // A callback that opens a box again on every break could go on for ever; past this many
    // rounds the box opened last keeps its callback.
    static constexpr int kMaxBreakRounds = 8;

private:
    // Ok for a box of type Ok, else Cancel.
    void OnBreak();
    // Hides the box, then answers the pending callback (cleared first, so it may open the next).
    void OnMessage(MsgID id);
    // Hides the box and cancels a pending delayed show.
    void Hide();
    void DelayShow() { UIBase::SetActive(true); }
    // Answers every pending callback, also those of boxes opened by the answers.
    void BreakAll();
    bool ShowIcons(const ItemUnits* items, int64_t cash, int64_t gold);
    IconItem* FreeIcon();
    void ShowButtons(MsgType type, const std::string& ok, const std::string& cancel, const std::string& action);
};
