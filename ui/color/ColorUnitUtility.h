#pragma once
// Vark::UI::ColorUnitUtility: puts a state on styled elements; a missing argument does nothing.
#include "engine/core/Object.h"
#include "ui/color/ColorUnit.h"

namespace Vark::UI {

class UILabel;
class UISprite;
class UITexture;

class ColorUnitUtility {
public:
    ColorUnitUtility() = delete;

    static void SetColorUnit(const engine::Ref<UILabel>& label, ColorUnit::State state);
    static void SetColorUnit(const engine::Ref<UISprite>& sprite, ColorUnit::State state);
    static void SetColorUnit(const engine::Ref<UITexture>& texture, ColorUnit::State state);
    // The object's styled sprite, else its styled label, else its styled raw image.
    static void SetColorUnit(const engine::Ref<engine::Object>& target, ColorUnit::State state);
    // The object, then its children depth first, in child order.
    static void SetAllColorUnits(const engine::Ref<engine::Object>& root, ColorUnit::State state);
};

} // namespace Vark::UI
