#pragma once
// ColorSetter: per-state colour units on the objects of a template. Each unit names a target,
// the state it belongs to and what the target takes in that state (a fixed or registered
// colour, a font and size for a text, a text effect). A state's units are applied when the
// user presses, releases, selects or deselects the object, when its button or toggle changes
// its interactable flag, when it becomes active and whenever a caller asks.
//
//   ColorSetter::SetColor(button->gameObject(), ColorSetter::State::Custom1);
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Graphic;
class Toggle;
} // namespace engine

class ColorSetter : public engine::Cloneable<ColorSetter>,
                    public engine::ISelectHandler,
                    public engine::IDeselectHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    // Numbered apart from the styled elements' states (their Custom0 is 1).
    ENGINE_ENUM_IN_CLASS(State, int, (Normal, 0), (Highlight, 1), (Press, 2), (Disable, 3), (Custom0, 4),
                         (Custom1, 5), (Custom2, 6), (Custom3, 7), (Custom4, 8), (Custom5, 9), (Custom6, 10),
                         (Custom7, 11), (Custom8, 12), (Custom9, 13))
    ENGINE_ENUM_IN_CLASS(FontStyle, int, (None, -1), (Midium, 0), (Bold, 1), (Max, 2))
    // Outline before shadow, unlike the styled label's effect kinds.
    ENGINE_ENUM_IN_CLASS(Effect, int, (None, 0), (Outline, 1), (Shadow, 2))

    class ColorUnit {
    public:
        engine::Ref<engine::Object> mTarget;
        State mState = State::Normal;
        engine::Color mColor = engine::Color::white;
        int32_t mID = 0;
        // 0..255, for a registered colour.
        float mAlpha = 255;
        FontStyle mFont = FontStyle::None;
        // 0 or less keeps the text's size.
        int32_t mFontSize = 0;
        Effect mEffect = Effect::None;
        engine::Color mEffectColor = engine::Color::black;
        engine::Vector2 mEffectDistance{0, 0};
        bool mGraphicAlpha = false;
        int32_t mEffectID = 0;
        bool mIsRegColor = false;
        bool mIsRegEffect = false;

        engine::Ref<engine::Object> target() const { return mTarget; }
        State state() const { return mState; }
        Effect effect() const { return mEffect; }
        bool isRegisterColor() const { return mIsRegColor; }
        void SetIsRegisterColor(bool use) { mIsRegColor = use; }
        bool isRegisterEffect() const { return mIsRegEffect; }
        void SetIsRegisterEffect(bool use) { mIsRegEffect = use; }

        // The registry's colour of mID with mAlpha / 255 while the registry holds colours,
        // else mColor as it is.
        engine::Color GetColor() const;
        engine::Color SetColor(const engine::Color& color);
        engine::Color SetColor(int32_t id);
        void SetState(State state) { mState = state; }

        // Toggle, button, image, text, raw image, canvas group: the first the target has.
        // Nothing while the registry holds no colours.
        void Apply();
        // Image, else text, else raw image.
        void ApplyGraphic();
        // Toggle, else button.
        void ApplySelectable();
        void ApplyCanvasGroup();
        // True when the target has that component and it took the unit.
        bool ApplyImage();
        bool ApplyText();
        bool ApplyRawImage();
        bool ApplyToggle();
        bool ApplyButton();
        bool ApplyCanvasAlpha();
        // The unit's (or the registered) shadow or outline on the graphic's object; kind None
        // and an unknown registered effect switch both off.
        void ApplyEffect(const engine::Ref<engine::Graphic>& graphic);
    };

    bool mIsInteractable = false;
    bool mInit = false;
    bool mParentEnable = true;
    engine::Ref<engine::Button> mButton;
    engine::Ref<engine::Toggle> mToggle;
    std::vector<ColorUnit> mList;

    bool isInteractable() const { return mIsInteractable; }
    std::vector<ColorUnit>& colors() { return mList; }

    void Init();
    // Disable when following interaction over a non-interactable button or toggle, else Normal.
    void StartColor();

    void SetColor(State state);
    void SetColorGraphics(State state);
    void SetColorSelectable(State state);
    void SetColorCanvasGroup(State state);
    // Units of this setter, as FindUnits gives them; an empty list does nothing.
    void SetColor(const std::vector<ColorUnit*>& units);
    void SetColorGraphics(const std::vector<ColorUnit*>& units);
    void SetColorSelectable(const std::vector<ColorUnit*>& units);
    void SetColorCanvasGroup(const std::vector<ColorUnit*>& units);

    // Every unit of the state in list order; empty when there is none. Valid until the list
    // changes.
    std::vector<ColorUnit*> FindUnits(State state);
    ColorUnit* FindUnit(State state);

    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisableSelectable(bool enabled);

    void SetRegistedColorAll(bool use);
    void SetRegistedEffectAll(bool use);

    // Through the setter on the object; nothing without one.
    static void SetColor(const engine::Ref<engine::Object>& target, State state);
    static void SetColorGraphics(const engine::Ref<engine::Object>& target, State state);
    static void SetColorSelectable(const engine::Ref<engine::Object>& target, State state);
    static void SetColorCanvasGroup(const engine::Ref<engine::Object>& target, State state);

    void OnEnable() override { StartColor(); }
    void Start() override;
    // Watches the interactable flag of the button or toggle found by StartColor.
    void Update() override;

private:
    // Deselect, pointer down and up: only the button's flag guards them.
    bool FollowsPointer() const;
};
