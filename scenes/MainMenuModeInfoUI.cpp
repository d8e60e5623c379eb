/*
 * Drives a mode panel: Apply rewinds its tween, ApplyMainInfo plays it, and a click on the enter
 * button passes contentsNo to onEnter.
 */
#include "scenes/MainMenuModeInfoUI.h"

void MainMenuModeInfoUI::Apply() {
    if (unit_Tweener) unit_Tweener->SetBeginState();
}

void MainMenuModeInfoUI::ApplyMainInfo() {
    if (unit_Tweener) unit_Tweener->PlayForward();
}

void MainMenuModeInfoUI::OnClickEnter() {
    // The copy stays valid if the action replaces onEnter.
    const std::function<void(int)> action = onEnter;
    if (action) action(contentsNo);
}

void MainMenuModeInfoUI::Awake() {
    if (!button_Enter) return;
    const engine::Ref<MainMenuModeInfoUI> self(this);
    button_Enter->onClick.AddListener([self] {
        if (self) self->OnClickEnter();
    });
}
