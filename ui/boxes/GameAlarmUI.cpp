/*
 * Shows an alarm that ends by a button, by Close or by its own delay. Apply stores the callbacks
 * and the delay before OpenMotion starts delayTimer, and Update then compares the two. Init resets
 * the delay and blanks both descriptions, so it has to run before Apply.
 */
#include "ui/boxes/GameAlarmUI.h"

namespace {

constexpr int kCancelLabelID = 900502;
constexpr int kActionLabelID = 900501;

} // namespace

void GameAlarmUI::Init() {
    UIBase::Init();
    delay = 0;
    delayCheck = false;
    delayTimer = CustomTimer();
    Unit::UnitStringUI::Set(unit_strings, kCancelLabel, kCancelLabelID);
    Unit::UnitStringUI::Set(unit_strings, kActionLabel, kActionLabelID);
    Unit::UnitStringUI::Set(unit_strings, kMainDesc, std::string());
    Unit::UnitStringUI::Set(unit_strings, kSubDesc, std::string());
}

void GameAlarmUI::Apply(std::function<void()> action, std::function<void()> cancel, int mainDescId, int subDescId,
                        float delaySeconds) {
    onAction = std::move(action);
    onCancel = std::move(cancel);
    delay = delaySeconds;
    // A delay of 0 or less turns self-cancelling off, although the timer still runs.
    delayCheck = delaySeconds > 0;
    Unit::UnitStringUI::Set(unit_strings, kMainDesc, mainDescId);
    Unit::UnitStringUI::Set(unit_strings, kSubDesc, subDescId);
    SetActive(true);
    OpenMotion();
}

void GameAlarmUI::OnClickAction() {
    // The callback runs before the closing motion starts; either one may be empty.
    if (onAction) onAction();
    CloseMotion();
}

void GameAlarmUI::OnClickCancel() {
    if (onCancel) onCancel();
    CloseMotion();
}

void GameAlarmUI::Close() { CloseMotion(); }

void GameAlarmUI::OpenMotion() {
    if (!unit_tweener) return;
    unit_tweener->SetBeginState();
    unit_tweener->PlayForward();
    delayTimer.SetActive(true);
}

void GameAlarmUI::CloseMotion() {
    if (!unit_tweener) return;
    delayTimer.SetActive(false);
    unit_tweener->PlayReverse();
}

void GameAlarmUI::Update() {
    if (!delayTimer.Active()) return;
    delayTimer.AddDeltaTime();
    // Running out counts as pressing cancel, so onCancel is called. CloseMotion then stops the
    // timer, which keeps later frames from cancelling again.
    if (delayCheck && delayTimer.Time() > delay) OnClickCancel();
}

void GameAlarmUI::Awake() {
    engine::Ref<GameAlarmUI> self(this);
    if (button_Action)
        button_Action->onClick.AddListener([self] {
            if (self) self->OnClickAction();
        });
    if (button_Cancel)
        button_Cancel->onClick.AddListener([self] {
            if (self) self->OnClickCancel();
        });
}

void GameAlarmUI::OnCloned(engine::CloneContext&) {
    onAction = nullptr;
    onCancel = nullptr;
}
