/*
 * Runs one confirmation box through a single pending callback: Open settles whatever box holds the
 * slot, has the root activate the template, then Init and Apply fill it. Buttons, the frame's
 * close and the back key all end in OnMessage, which hides the box before it hands the answer
 * over. Since a callback may itself call Open, state is cleared before each call and the clearing
 * loop is bounded.
 */
#include "ui/boxes/MessageCostBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "model/ItemsUtility.h"
#include "model/Utility.h"
#include "ui/MainUI.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kDelayShow = "DelayShow";
constexpr const char* kIconAtlas = "SmallItemIcon";

} // namespace

engine::Ref<MessageCostBoxUI> MessageCostBoxUI::Open(dgMsgInvoke callback, const std::string& title,
                                                     const std::string& text, MoneyType moneyType, int64_t amount,
                                                     float delay) {
    // Must come before Init, which drops the stored callback without calling it; a box still
    // waiting would otherwise go unanswered.
    if (engine::Ref<MessageCostBoxUI> waiting = MainUI::GetUI<MessageCostBoxUI>(UI::MessageCostBoxUI))
        waiting->BreakAll();
    engine::Ref<MessageCostBoxUI> box = MainUI::ActiveUI<MessageCostBoxUI>(
        UI::MessageCostBoxUI, UIResc("Common", "Base", "MessageCostBoxUI"), kDepth, true, false);
    if (!box) return box;
    box->Init();
    box->Apply(std::move(callback), title, text, moneyType, amount, delay);
    return box;
}

void MessageCostBoxUI::Close() {
    if (engine::Ref<MessageCostBoxUI> box = MainUI::GetUI<MessageCostBoxUI>(UI::MessageCostBoxUI))
        box->OnMessage(MsgID::Cancel);
}

void MessageCostBoxUI::Apply(dgMsgInvoke callback, const std::string& title, const std::string& text,
                             MoneyType moneyType, int64_t amount, float delay) {
    // Also cancels a delayed show left from an earlier opening. It has to precede the assignment
    // of onMessage below, or the new callback would be answered at once.
    OnMessage(MsgID::Cancel);
    if (delay <= 0) {
        UIBase::SetActive(true);
    } else {
        engine::Ref<MessageCostBoxUI> self(this);
        engine::Invoke(self, kDelayShow, delay, [self] {
            if (self) self->DelayShow();
        });
    }
    // The texts are filled in now even when a delay holds the box back, so it is complete when it
    // appears.
    onMessage = std::move(callback);
    ApplyFrame(title);
    ApplyMessage(text);
    ApplyCost(moneyType, amount);
}

void MessageCostBoxUI::ApplyFrame(const std::string& title) {
    if (frameUI) frameUI->SetTitle(title.empty() ? Manage::Utility::GetString(kTitleID) : title);
}

void MessageCostBoxUI::ApplyMessage(const std::string& text) { UIUtil::SetText(txtMessage, text); }

void MessageCostBoxUI::ApplyCost(MoneyType moneyType, int64_t amount) {
    UIUtil::SetImage(img_MoneyIcon, Manage::Utility::GetUIAtlas(kIconAtlas),
                     Items::Utility::GetMoneyItemIconName(moneyType, false), false);
    UIUtil::SetText(img_MoneyValue, Manage::Utility::GetMoneyText(amount));
}

void MessageCostBoxUI::BreakAll() {
    // Each round answers one callback, which may store another through Open. With a limit of 8, a
    // callback that always reopens is answered 8 times; the ninth stays pending and Open's Init
    // then discards it.
    for (int round = 0; round < kMaxBreakRounds; ++round) {
        OnMessage(MsgID::Cancel);
        if (!onMessage) return;
    }
    engine::Log::Warning("[UI] MessageCostBox callbacks kept opening boxes; the last one is replaced unanswered");
}

void MessageCostBoxUI::OnMessage(MsgID id) {
    Hide();
    if (!onMessage) return;
    // Moved to a local and cleared before the call: a callback that opens a new box stores its
    // successor in onMessage, and clearing afterwards would erase it. A second tap finds nothing
    // pending and only hides.
    dgMsgInvoke callback = std::move(onMessage);
    onMessage = nullptr;
    callback(id);
}

void MessageCostBoxUI::Hide() {
    // Without this, a box answered during its delay would still pop up later with no callback
    // behind it.
    engine::CancelInvoke(engine::Ref<MessageCostBoxUI>(this), kDelayShow);
    UIBase::SetActive(false);
}

void MessageCostBoxUI::OnOk() {
    OnMessage(MsgID::Ok);
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
}

void MessageCostBoxUI::OnCancel() {
    OnMessage(MsgID::Cancel);
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
}

bool MessageCostBoxUI::Shuts() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    OnMessage(MsgID::Cancel);
    return true;
}

void MessageCostBoxUI::Init() {
    UIBase::Init();
    onMessage = nullptr;
    if (frameUI) frameUI->Init();
    UIUtil::SetText(txtOK, kOkLabelID);
    UIUtil::SetText(txtCancel, kCancelLabelID);
}

void MessageCostBoxUI::BindButton(const engine::Ref<engine::Button>& button, void (MessageCostBoxUI::*handler)()) {
    if (!button) return;
    engine::Ref<MessageCostBoxUI> self(this);
    button->onClick.AddListener([self, handler] {
        if (MessageCostBoxUI* box = self.Get()) (box->*handler)();
    });
}

// Bound here and not in Init, because Init runs at every Open and would add another listener to a
// reused box each time.
void MessageCostBoxUI::Awake() {
    BindButton(btnOK, &MessageCostBoxUI::OnOk);
    BindButton(btnCancel, &MessageCostBoxUI::OnCancel);
    if (frameUI) {
        engine::Ref<MessageCostBoxUI> self(this);
        frameUI->onClickClose->AddListener([self] {
            if (self) self->Break();
        });
    }
}

// A clone starts with nothing pending, so one question cannot be answered through two boxes.
void MessageCostBoxUI::OnCloned(engine::CloneContext&) { onMessage = nullptr; }
