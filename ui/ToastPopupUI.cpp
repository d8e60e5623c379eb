/*
 * Shows and hides the single toast held in main. Open fills it through Apply, which restarts both
 * timers. Update then hides it once the hide timer has run out, while a tap goes through OnClose
 * and counts only if skipping is allowed and the skip timer has run out.
 */
#include "ui/ToastPopupUI.h"

#include "app/AppSound.h"
#include "engine/ui/Button.h"
#include "model/Utility.h"
#include "tables/GameCommonTBL.h"
#include "ui/UIUtil.h"

engine::Ref<ToastPopupUI> ToastPopupUI::Open(int stringId, float time, bool block, bool skip) {
    return Open(Manage::Utility::GetString(stringId), time, block, skip);
}

engine::Ref<ToastPopupUI> ToastPopupUI::Open(const std::string& text, float time, bool block, bool skip) {
    if (main) main->Apply(text, time, block, skip);
    return main;
}

void ToastPopupUI::Close(bool isForce) {
    if (!main) return;
    if (isForce)
        main->Close();
    else
        main->OnClose();
}

void ToastPopupUI::Apply(const std::string& text, float time, bool block, bool skip) {
    UIBase::SetActive(true);
    SetMessage(text);
    SetActiveTime(time, skip);
    SetActiveBlock(block);
}

void ToastPopupUI::SetMessage(const std::string& text) { UIUtil::SetText(txtMessage, text); }

void ToastPopupUI::SetActiveTime(float time, bool skip) {
    isSkip = skip;
    if (time == 0) time = static_cast<float>(GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_TOAST_POPUP_TIME));
    // Both timers restart with each message, so a replacing toast gets its full time and a new tap
    // delay. With a time of 0.3 the toast hides itself before the 0.5 second delay ends.
    skipTimer.Active(kSkipDelay);
    hideTimer.Active(time);
}

void ToastPopupUI::SetActiveBlock(bool block) { UIUtil::SetActive(go_Block, block); }

void ToastPopupUI::OnClose() {
    if (isSkip && skipTimer.isExpire()) Close();
}

void ToastPopupUI::Close() { UIBase::SetActive(false); }

// Unlike a tap, this ignores isSkip and the skip timer.
bool ToastPopupUI::Shuts() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Close();
    return true;
}

void ToastPopupUI::Update() {
    if (hideTimer.isExpire()) Close();
}

void ToastPopupUI::Awake() {
    engine::Ref<ToastPopupUI> self(this);
    for (const engine::Ref<engine::Object>& target : tapTargets) {
        engine::Ref<engine::Button> button =
            target ? target->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
        if (!button) continue;
        button->onClick.AddListener([self] {
            // The handle is tested at click time because the button can outlive the panel.
            if (self) self->OnClose();
        });
    }
}
