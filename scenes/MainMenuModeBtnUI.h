#pragma once
// MainMenuModeBtnUI: a mode button of the main menu's scene data: its name in Korean and English
// and an action.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <functional>

class MainMenuModeBtnUI : public engine::Cloneable<MainMenuModeBtnUI, UIBase> {
public:
    void ApplyName(int korNameID, int engNameID);
    void OnClickMenu();
    void OnOKSound();
    // Binds the button to OnOKSound and OnClickMenu.
    void Awake() override;

    engine::Ref<engine::Text> text_NameKOR;
    engine::Ref<engine::Text> text_NameENG;
    engine::Ref<engine::Button> button;
    std::function<void()> onAction;
};
