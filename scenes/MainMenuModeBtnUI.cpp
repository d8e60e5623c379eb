/*
 * Runs a mode button: Awake binds the click, which plays the confirm sound and then calls whatever
 * action the scene data stored in onAction.
 */
#include "scenes/MainMenuModeBtnUI.h"

#include "app/AppSound.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

void MainMenuModeBtnUI::ApplyName(int korNameID, int engNameID) {
    UIUtil::SetText(text_NameKOR, Manage::Utility::GetString(korNameID));
    UIUtil::SetText(text_NameENG, Manage::Utility::GetString(engNameID));
}

void MainMenuModeBtnUI::OnClickMenu() {
    // Called through a copy, so an action that replaces onAction does not destroy the function
    // while it runs.
    const std::function<void()> action = onAction;
    if (action) action();
}

void MainMenuModeBtnUI::OnOKSound() { AppSound::PlayUISound(UIEffectSound::Ok); }

void MainMenuModeBtnUI::Awake() {
    // The button is read once here; one assigned after Awake has run stays unbound.
    if (!button) return;
    const engine::Ref<MainMenuModeBtnUI> self(this);
    button->onClick.AddListener([self] {
        if (!self) return;
        self->OnOKSound();
        self->OnClickMenu();
    });
}
