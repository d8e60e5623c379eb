/*
 * Runs the notice on two delayed calls kept under names: CountStep, booked anew for each second,
 * and DelayClose, which waits after the opening tween. A tweened close goes through OnCloseTween;
 * the end of the reverse tween comes back to OnTweenComplete, which hides the box. ApplyFrame
 * hides the timer group, so ApplyTimer has to follow it, and ApplyTimer sets the delayTime that
 * OnTweenComplete reads, so it belongs before OnOpenTween.
 */
#include "ui/boxes/AlarmBoxUI.h"

#include "engine/core/Routine.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kCountStep = "CountStep";
constexpr const char* kDelayClose = "DelayClose";

} // namespace

void AlarmBoxUI::Close(bool isTween) {
    if (!instance) return;
    if (isTween) {
        instance->OnCloseTween();
    }
    else {
        // Hiding at once skips OnCloseTween, which would otherwise cancel a waiting DelayClose.
        engine::CancelInvoke(instance, kDelayClose);
        instance->UIBase::SetActive(false);
    }
    instance->StopTimer();
    instance->isInviting = false;
}

// None with OnlyText shows onlyTextGroup alone; Ok with OnlyText shows buttonOnlytext and
// button_Ok; OkCancel with IconText shows both buttons and neither text group.
void AlarmBoxUI::ApplyFrame(AlarmBox::ButtonType buttonType, AlarmBox::TextType textType) {
    const bool onlyText = textType == AlarmBox::TextType::OnlyText;
    const bool noButton = buttonType == AlarmBox::ButtonType::None;
    UIUtil::SetActive(onlyTextGroup, noButton && onlyText);
    UIUtil::SetActive(buttonOnlytext, onlyText && !noButton);
    UIUtil::SetActive(button_Ok, !noButton);
    UIUtil::SetActive(button_Cancel, buttonType == AlarmBox::ButtonType::OkCancel);
    UIUtil::SetActive(group_Timer, false);
}

void AlarmBoxUI::ApplyButtonName(const std::string& okName, const std::string& cancelName) {
    UIUtil::SetText(text_OkButton, okName);
    UIUtil::SetText(text_CancelButton, cancelName);
}

void AlarmBoxUI::SetDesc(const std::string& text) {
    for (const engine::Ref<engine::Text>& desc : text_Descs) UIUtil::SetText(desc, text);
}

void AlarmBoxUI::ApplyTimer(int seconds) {
    // Ends the countdown of an earlier call; otherwise two chains of CountStep would both lower
    // remainSec_.
    StopTimer();
    isInviting = false;
    delayTime = static_cast<float>(seconds);
    // With 0 there is no countdown, and OnTweenComplete closes the box as soon as it has opened.
    if (seconds < 1) {
        UIUtil::SetActive(group_Timer, false);
        return;
    }
    UIUtil::SetActive(group_Timer, true);
    remainSec_ = seconds;
    isInviting = true;
    CountStep();
}

// ApplyTimer(3) shows 3 at once, then 2 and 1; the call after 3 seconds finds 0 and closes.
void AlarmBoxUI::CountStep() {
    if (remainSec_ <= 0) {
        StopTimer();
        isInviting = false;
        OnCloseTween();
        return;
    }
    UIUtil::SetText(text_RemainSec, std::to_string(remainSec_));
    --remainSec_;
    engine::Ref<AlarmBoxUI> self(this);
    engine::Invoke(self, kCountStep, 1, [self] {
        if (self) self->CountStep();
    });
}

// Cancels the countdown only: isInviting is left to the caller, and a waiting DelayClose still
// closes the box.
void AlarmBoxUI::StopTimer() { engine::CancelInvoke(engine::Ref<AlarmBoxUI>(this), kCountStep); }

void AlarmBoxUI::OnOpenTween() {
    if (!unit_Tweener) return;
    engine::CancelInvoke(engine::Ref<AlarmBoxUI>(this), kDelayClose);
    unit_Tweener->SetBeginState();
    unit_Tweener->PlayForward();
}

void AlarmBoxUI::OnCloseTween() {
    if (!unit_Tweener) return;
    engine::CancelInvoke(engine::Ref<AlarmBoxUI>(this), kDelayClose);
    unit_Tweener->PlayReverse();
}

void AlarmBoxUI::OnTweenComplete(bool forward) {
    if (!forward) {
        UIBase::SetActive(false);
        return;
    }
    if (delayTime <= 0) {
        OnCloseTween();
        return;
    }
    engine::Ref<AlarmBoxUI> self(this);
    engine::Invoke(self, kDelayClose, delayTime, [self] {
        if (self) self->OnCloseTween();
    });
}

void AlarmBoxUI::Reset() {
    if (unit_Tweener) unit_Tweener->SetBeginState();
    UIBase::SetActive(false);
}

void AlarmBoxUI::OnClickAction() {
    if (onAction) onAction(AlarmBox::ButtonID::Ok);
}

void AlarmBoxUI::OnClickClose() {
    if (onAction) onAction(AlarmBox::ButtonID::Cancel);
    // The cancel is reported in any case, but a click during a running tween does not start the
    // closing one.
    if (unit_Tweener && !unit_Tweener->isPlaying) {
        OnCloseTween();
        StopTimer();
        isInviting = false;
    }
}

void AlarmBoxUI::Init() {
    UIBase::Init();
    ListenTweener();
}

void AlarmBoxUI::ListenTweener() {
    if (!unit_Tweener) return;
    // Init and Awake both come here; clearing first keeps a single listener, so one completion is
    // handled once.
    unit_Tweener->onTweenComplete().Clear();
    engine::Ref<AlarmBoxUI> self(this);
    unit_Tweener->onTweenComplete() += [self](bool forward) {
        if (self) self->OnTweenComplete(forward);
    };
}

void AlarmBoxUI::Awake() {
    ListenTweener();
    engine::Ref<AlarmBoxUI> self(this);
    if (button_Ok)
        button_Ok->onClick.AddListener([self] {
            if (self) self->OnClickAction();
        });
    if (button_Cancel)
        button_Cancel->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
}

void AlarmBoxUI::OnCloned(engine::CloneContext&) {
    onAction = nullptr;
    isInviting = false;
}
