#include "ui/boxes/GameAlarmUI.h"

#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kCancelLabelID = 900502;
constexpr int kActionLabelID = 900501;

} // namespace

void GameAlarmUI::Init() {
    UIBase::Init();
    delay = 0;
    delayCheck = false;
    delayTimer = CustomTimer();
    SetString(kCancelLabel, Manage::Utility::GetString(kCancelLabelID));
    SetString(kActionLabel, Manage::Utility::GetString(kActionLabelID));
    SetString(kMainDesc, {});
    SetString(kSubDesc, {});
}

void GameAlarmUI::Apply(std::function<void()> action, std::function<void()> cancel, int mainDescId, int subDescId,
                        float delaySeconds) {
    onAction = std::move(action);
    onCancel = std::move(cancel);
    delay = delaySeconds;
    delayCheck = delaySeconds > 0;
    SetString(kMainDesc, Manage::Utility::GetString(mainDescId));
    SetString(kSubDesc, Manage::Utility::GetString(subDescId));
    SetActive(true);
    OpenMotion();
}

void GameAlarmUI::OnClickAction() {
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
    if (delayCheck && delayTimer.Time() > delay) OnClickCancel();
}

void GameAlarmUI::SetString(int index, const std::string& text) {
    if (index >= 0 && index < static_cast<int>(unit_strings.size())) UIUtil::SetText(unit_strings[index], text);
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
