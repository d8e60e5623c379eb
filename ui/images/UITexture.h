#pragma once
// Vark::UI::UITexture: a raw image that takes registry colours by state; Normal on its first
// frame.
#include "engine/ui/RawImage.h"
#include "ui/color/ColorUnit.h"

#include <vector>

namespace Vark::UI {

class UITexture : public engine::Cloneable<UITexture, engine::RawImage> {
public:
    std::vector<ColorUnit> mColors;

    // Every colour unit of the state, in list order.
    void SetColorOption(ColorUnit::State state);

    void Start() override;
};

} // namespace Vark::UI
