#pragma once
// Vark::UI::UISprite: an image that takes registry colours by state; Normal at creation.
#include "engine/ui/Image.h"
#include "ui/color/ColorUnit.h"

#include <vector>

namespace Vark::UI {

class UISprite : public engine::Cloneable<UISprite, engine::Image> {
public:
    std::vector<ColorUnit> mColors;

    // Every colour unit of the state, in list order.
    void SetColorOption(ColorUnit::State state);

    void Awake() override;
};

} // namespace Vark::UI
