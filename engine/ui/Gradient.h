#pragma once
// Two-colour gradient effects on a graphic: colour 1 to colour 2 along a direction (Angle uses
// `angle`, degrees). Headless nothing is drawn: the settings are kept for the scene dump and for
// tests. Gradient and UIGradient are separate components, so an object may carry both and each
// is found only as itself.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {

ENGINE_ENUM(GradientDirection, (Horizontal, 0), (Vertical, 1), (Angle, 2), (Diagonal, 3))

class GradientSettings : public Component {
public:
    Color color1 = Color::white;
    Color color2 = Color::black;
    GradientDirection direction = GradientDirection::Vertical;
    float angle = 0.0f;

    bool ReceivesCallbacks() const override { return false; }
};

class Gradient final : public Cloneable<Gradient, GradientSettings> {};
class UIGradient final : public Cloneable<UIGradient, GradientSettings> {};

} // namespace engine
