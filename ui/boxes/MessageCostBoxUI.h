#pragma once
// MessageCostBoxUI: asks to confirm a purchase of one amount of one currency: a framed title, a
// text, the currency's icon and the amount, OK and Cancel. Each opening takes slot
// MessageCostBoxUI of the main root (depth 999, not static, so a scene change removes it). Every
// answer hides the box and consumes the callback; every way of closing but OK answers Cancel.
// Opening again first answers a box still waiting with Cancel (as the message box does).
//
//   MessageCostBoxUI::Open([](MsgID id) { if (id == MsgID::Ok) Buy(); }, {}, text, MoneyType::Gold, 1234567);
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/MoneyType.h"
#include "ui/MsgType.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <string>

class MessageCostBoxUI : public engine::Cloneable<MessageCostBoxUI, UIBase> {
public:
    static constexpr int kTitleID = 1100004;
    static constexpr int kOkLabelID = 1001001;
    static constexpr int kCancelLabelID = 1001002;
    static constexpr int kDepth = 999;
    // An answer that keeps reopening the box could go on for ever; past this many rounds the box
    // opened last keeps its callback.
    static constexpr int kMaxBreakRounds = 8;

    // None when the template cannot be had (then no callback is ever called). The delay is in
    // seconds of game time.
    static engine::Ref<MessageCostBoxUI> Open(dgMsgInvoke callback, const std::string& title, const std::string& text,
                                              MoneyType moneyType, int64_t amount, float delay = 0);
    // Answers Cancel for a box in the slot.
    static void Close();

    void Apply(dgMsgInvoke callback, const std::string& title, const std::string& text, MoneyType moneyType,
               int64_t amount, float delay);
    // An empty title shows string 1100004.
    void ApplyFrame(const std::string& title);
    void ApplyMessage(const std::string& text);
    // The currency's small icon from the atlas "SmallItemIcon" and the amount with separators.
    void ApplyCost(MoneyType moneyType, int64_t amount);

    void OnOk();
    void OnCancel();
    void Break() { OnBreak(); }
    void OnBreak() { OnMessage(MsgID::Cancel); }
    // The box carries no clip: both do nothing.
    void PlayAnimation() {}
    void StopAnimation() {}

    void Init() override;
    void Clear() override { UIBase::Clear(); }
    // The back key: the UI sound Cancel and the answer Cancel.
    bool Shuts() override;

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<PopupFrameUI> frameUI;
    engine::Ref<engine::Text> txtMessage;
    engine::Ref<engine::Image> img_MoneyIcon;
    engine::Ref<engine::Text> img_MoneyValue;
    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Button> btnCancel;
    // The button labels, given the box labels of the string table by Init.
    engine::Ref<engine::Text> txtOK;
    engine::Ref<engine::Text> txtCancel;
    dgMsgInvoke onMessage;

    // Never set: the box is reached through its root slot.
    static inline engine::Ref<MessageCostBoxUI> main;

private:
    // Hides the box, then answers the pending callback (cleared first, so it may open the next).
    void OnMessage(MsgID id);
    // Hides the box and cancels a pending delayed show.
    void Hide();
    void DelayShow() { UIBase::SetActive(true); }
    // Answers every pending callback, also those of boxes opened by the answers.
    void BreakAll();
    void BindButton(const engine::Ref<engine::Button>& button, void (MessageCostBoxUI::*handler)());
};
