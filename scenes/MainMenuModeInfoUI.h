#pragma once
// MainMenuModeInfoUI: a mode panel of the main menu's scene data: a tween shown on its entry and
// an enter action with the panel's contents number.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/anim/UnitTweener.h"

#include <functional>

class MainMenuModeInfoUI : public engine::Cloneable<MainMenuModeInfoUI, UIBase> {
public:
    void SetContentsNo(int no) { contentsNo = no; }
    // The tween to its begin state.
    void Apply();
    // The tween played forward.
    void ApplyMainInfo();
    void OnClickEnter();
    void Refresh() {}
    void Awake() override;

    engine::Ref<Unit::UnitTweener> unit_Tweener;
    engine::Ref<engine::Image> image_Background;
    engine::Ref<engine::Button> button_Enter;
    std::function<void(int)> onEnter;
    int contentsNo = 0;
};
