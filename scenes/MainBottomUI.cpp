/*
 * Drives one shared bottom bar through static calls that act on main. Active stores the two
 * actions, and the click handlers bound in Awake run whatever is stored at the time of the click.
 * Labels and button visibility are set by separate calls.
 */
#include "scenes/MainBottomUI.h"

#include "app/AppMaster.h"
#include "app/AppSound.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kLeftLabel = "Text_BackName";
constexpr const char* kRightLabel = "Text_RightName";

} // namespace

// Both actions are replaced on each call, so an empty callback clears the former one. Labels and
// button visibility stay as the last user left them.
void MainBottomUI::Active(Type type, const std::string&, Callback leftBtnAction, Callback rightBtnAction, int) {
    engine::Ref<MainBottomUI> bar = main;
    if (!bar) return;
    bar->SetActive(true);
    bar->LeftBtnAction = std::move(leftBtnAction);
    bar->RightBtnAction = std::move(rightBtnAction);
    bar->type = type;
}

// Only hides the bar; the stored actions and type stay until the next Active.
void MainBottomUI::InActive() {
    if (engine::Ref<MainBottomUI> bar = main) bar->SetActive(false);
}

void MainBottomUI::SetButtonText(const engine::Ref<engine::Button>& button, const char* child, const std::string& text) {
    if (!button) return;
    UIUtil::SetText(button->gameObject(), child, text);
}

void MainBottomUI::SetLeftBtnText(int stringID) { SetLeftBtnText(Manage::Utility::GetString(stringID)); }

void MainBottomUI::SetLeftBtnText(const std::string& text) {
    if (engine::Ref<MainBottomUI> bar = main) SetButtonText(bar->leftBtn, kLeftLabel, text);
}

void MainBottomUI::SetRightBtnText(int stringID) { SetRightBtnText(Manage::Utility::GetString(stringID)); }

void MainBottomUI::SetRightBtnText(const std::string& text) {
    if (engine::Ref<MainBottomUI> bar = main) SetButtonText(bar->rightBtn, kRightLabel, text);
}

void MainBottomUI::SetActiveLeftBtn(bool show) {
    if (engine::Ref<MainBottomUI> bar = main) UIUtil::SetActive(bar->leftBtn, show);
}

void MainBottomUI::SetActiveRightBtn(bool show) {
    if (engine::Ref<MainBottomUI> bar = main) UIUtil::SetActive(bar->rightBtn, show);
}

void MainBottomUI::OnLeftClick() {
    // A copy is run because the action may itself call Active, which would replace the stored
    // function while it is still running.
    const Callback action = LeftBtnAction;
    if (action) action();
    else AppMaster::OnBack();
}

void MainBottomUI::OnRightClick() {
    // Copied for the same reason as on the left. Without an action the click only plays the sound.
    const Callback action = RightBtnAction;
    if (action) action();
    AppSound::PlayUISound(UIEffectSound::Ok);
}

void MainBottomUI::Awake() {
    const engine::Ref<MainBottomUI> self(this);
    // Either button may be absent; the other still gets its listener.
    if (leftBtn)
        leftBtn->onClick.AddListener([self] {
            if (self) self->OnLeftClick();
        });
    if (rightBtn)
        rightBtn->onClick.AddListener([self] {
            if (self) self->OnRightClick();
        });
}
