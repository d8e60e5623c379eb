#pragma once
// CommonControlItemUI: one button or toggle of a match control panel, with its images, labels,
// colour setters and sub-objects addressed by index. What it does is plugged in as handlers by
// the panel that owns it; its click, press and release come from its button's (or toggle's)
// object, bound when the item wakes.
//
//   item->onClick = [self] { if (self) self->OnSwing(); };
//   item->onActive = [](CommonControlItemUI& it, Match::GameStateType s) { it.SetActive(s == Ready2Hit); };
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"
#include "ui/color/ColorSetter.h"

#include <functional>
#include <string>
#include <vector>

class CommonControlItemUI : public engine::Cloneable<CommonControlItemUI, UIBase>, public Match::IGameStateUI {
public:
    using Handler = std::function<void()>;
    using StateHandler = std::function<void(Match::GameStateType)>;
    using ActiveHandler = std::function<void(CommonControlItemUI&, Match::GameStateType)>;

    using UIBase::SetActive;
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }

    // onActive(this, state) when set; then onEnter(state) when set and the item is active.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    // Visibility for the state, by onActive; without it the item keeps its visibility.
    void SetActive(Match::GameStateType state);

    void OnActionClick();
    void OnActionPress();
    void OnActionRelease();

    // A button is present and its component enabled.
    bool isEnable() const;
    // The component only: the object stays visible, a disabled control ignores touches.
    void SetButtonEnable(bool enable);
    void SetToggleEnable(bool enable);

    // Indexed setters: nothing when the index is outside the array.
    void SetSprite(const engine::Ref<engine::Sprite>& sprite, int index);
    void SetText(int stringId, int index);
    void SetText(const std::string& text, int index);
    void SetImageColor(int colorID, int index);
    void SetImageColor(float r, float g, float b, float a, int index);
    void SetColorSetter(int index, ColorSetter::State colorState);
    void SetActiveItemObject(bool active, int index);
    void SetActiveItemObjectAll(bool active);

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<engine::Toggle> toggle_Object;
    engine::Ref<engine::Button> button_Object;
    std::vector<engine::Ref<engine::Image>> img_image;
    std::vector<engine::Ref<engine::Text>> txt_text;
    std::vector<engine::Ref<ColorSetter>> cs_color;
    std::vector<engine::Ref<engine::Object>> obj_object;

    Handler onClick;
    Handler onPress;
    Handler onRelease;
    StateHandler onEnter;
    StateHandler onUpdate;
    StateHandler onExit;
    ActiveHandler onActive;

private:
    // The press a release and a click answer: without it (the control was disabled when the
    // finger came down) neither calls anything, so one touch gives each handler at most once.
    bool isPressed = false;
    bool isClickArmed = false;

    void Click();

    // The button, else the toggle, is present, enabled and interactable.
    bool AcceptsTouch() const;
    void BindControl(const engine::Ref<engine::Selectable>& control);
};
