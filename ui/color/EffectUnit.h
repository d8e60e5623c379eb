#pragma once
// Vark::UI::EffectUnit: a text effect (shadow, outline or two-colour gradient) for one state,
// colours by registry id. Its kinds number shadow before outline, unlike ColorSetter::Effect.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/ui/Gradient.h"

#include <cstdint>

namespace Vark::UI {

struct Vector2Int {
    int x = 0;
    int y = 0;
};

class EffectUnit {
public:
    ENGINE_ENUM_IN_CLASS(State, int, (Normal, 0), (Custom0, 1), (Custom1, 2), (Custom2, 3), (Custom3, 4),
                         (Custom4, 5), (Custom5, 6), (Custom6, 7), (Custom7, 8), (Custom8, 9), (Custom9, 10))
    ENGINE_ENUM_IN_CLASS(TextEffect, int, (None, 0), (Shadow, 1), (Outline, 2), (Gradient, 3))

    EffectUnit() = default;
    EffectUnit(State state, TextEffect effect) : mState(state), mEffect(effect) {}

    State mState = State::Normal;
    TextEffect mEffect = TextEffect::None;
    int32_t mColorID01 = 0;
    int32_t mAlpha01 = 255;
    int32_t mColorID02 = 1;
    int32_t mAlpha02 = 255;
    Vector2Int mDistance{1, -1};
    engine::GradientDirection mDirection = engine::GradientDirection::Vertical;

    State state() const { return mState; }
    TextEffect effect() const { return mEffect; }
    engine::Color color01() const { return Get(mColorID01, mAlpha01); }
    engine::Color color02() const { return Get(mColorID02, mAlpha02); }
    Vector2Int distance() const { return mDistance; }
    engine::GradientDirection direction() const { return mDirection; }

    // Magenta while the registry holds no colours, else the registry's colour of the id
    // (white for an unknown id) with alpha / 255.
    static engine::Color Get(int32_t colorId, int32_t alpha);
    // Switches this unit's kind of effect on the object on (adding it) or off; each unit
    // touches only its own kind.
    void Set(const engine::Ref<engine::Object>& target, bool on) const;
    void ApplyShadow(const engine::Ref<engine::Object>& target, bool on) const;
    void ApplyOutline(const engine::Ref<engine::Object>& target, bool on) const;
    void ApplyGradient(const engine::Ref<engine::Object>& target, bool on) const;
    // Ids of 0 or less keep the unit's own.
    void SetColor(int32_t firstId, int32_t secondId);
    void SetDistance(Vector2Int distance) { mDistance = distance; }
};

// Vark::UI::TextSetUnit: the text-effect table row a styled label takes in one state.
class TextSetUnit {
public:
    ENGINE_ENUM_IN_CLASS(State, int, (Normal, 0), (Custom0, 1), (Custom1, 2), (Custom2, 3), (Custom3, 4),
                         (Custom4, 5), (Custom5, 6), (Custom6, 7), (Custom7, 8), (Custom8, 9), (Custom9, 10))

    State mState = State::Normal;
    int32_t mID = 0;

    State state() const { return mState; }
    int32_t registID() const { return mID; }
    void SetTID(int32_t id) { mID = id; }
};

} // namespace Vark::UI
