/*
 * Switches one shadow, outline or gradient component on a target object and fills it from the
 * unit's ids, alphas, distance and direction. Set offers the target to three appliers, and each
 * acts only when mEffect is its own kind. Components are added on first use and disabled rather
 * than removed, so a later switch can reuse them.
 */
#include "ui/color/EffectUnit.h"

#include "engine/ui/Shadow.h"
#include "ui/ColorRegister.h"

namespace Vark::UI {

namespace {

template <class Effect>
void SwitchShadowLike(const engine::Ref<engine::Object>& target, bool on, const engine::Color& color,
                      Vector2Int distance) {
    engine::Ref<Effect> effect = target->GetComponent<Effect>();
    if (!on) {
        // Switching off does not add a component, and the colour and distance of an existing one
        // stay as they were.
        if (effect) effect->SetEnabled(false);
        return;
    }
    if (!effect) effect = target->AddComponent<Effect>();
    effect->SetEnabled(true);
    effect->effectColor = color;
    effect->effectDistance = engine::Vector2(static_cast<float>(distance.x), static_cast<float>(distance.y));
    effect->useGraphicAlpha = false;
}

} // namespace

engine::Color EffectUnit::Get(int32_t colorId, int32_t alpha) {
    if (ColorRegister::colorSize() < 1) return engine::Color(1, 0, 1, 1);
    engine::Color color = ColorRegister::GetColor(colorId);
    color.a = static_cast<float>(alpha) / 255.0f;
    return color;
}

// At most one of the three calls has an effect; a unit of kind None changes nothing.
void EffectUnit::Set(const engine::Ref<engine::Object>& target, bool on) const {
    ApplyShadow(target, on);
    ApplyOutline(target, on);
    ApplyGradient(target, on);
}

void EffectUnit::ApplyShadow(const engine::Ref<engine::Object>& target, bool on) const {
    if (target && mEffect == TextEffect::Shadow) SwitchShadowLike<engine::Shadow>(target, on, color01(), mDistance);
}

void EffectUnit::ApplyOutline(const engine::Ref<engine::Object>& target, bool on) const {
    if (target && mEffect == TextEffect::Outline) SwitchShadowLike<engine::Outline>(target, on, color01(), mDistance);
}

void EffectUnit::ApplyGradient(const engine::Ref<engine::Object>& target, bool on) const {
    if (!target || mEffect != TextEffect::Gradient) return;
    engine::Ref<engine::Gradient> gradient = target->GetComponent<engine::Gradient>();
    if (!on) {
        if (gradient) gradient->SetEnabled(false);
        return;
    }
    if (!gradient) gradient = target->AddComponent<engine::Gradient>();
    gradient->SetEnabled(true);
    // Both colours are resolved from the registry at this moment, so a later change to the unit's
    // ids shows only after the unit is applied again.
    gradient->color1 = color01();
    gradient->color2 = color02();
    gradient->direction = mDirection;
}

void EffectUnit::SetColor(int32_t firstId, int32_t secondId) {
    // SetColor(5, 0) changes the first id to 5 and leaves the second alone.
    if (firstId > 0) mColorID01 = firstId;
    if (secondId > 0) mColorID02 = secondId;
}

} // namespace Vark::UI
