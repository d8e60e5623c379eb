#pragma once
// Shadow and outline effects on a graphic. Headless nothing is drawn: the settings are kept for
// the scene dump and for tests. They are separate types, so an object's Shadow is never its
// Outline.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {

class ShadowSettings : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    // The effect's alpha is multiplied by the graphic's.
    bool useGraphicAlpha = true;

    bool ReceivesCallbacks() const override { return false; }
};

class Shadow final : public Cloneable<Shadow, ShadowSettings> {};
class Outline final : public Cloneable<Outline, ShadowSettings> {};

} // namespace engine
