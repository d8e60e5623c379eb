/*
 * Colours an image from those of its units that match a state.
 */
#include "ui/color/UISprite.h"

namespace Vark::UI {

void UISprite::Awake() {
    engine::Image::Awake();
    SetColorOption(ColorUnit::State::Normal);
}

void UISprite::SetColorOption(ColorUnit::State state) {
    // Typed as Graphic to select ColorUnit::Set's graphic overload.
    engine::Ref<engine::Graphic> self(this);
    for (const ColorUnit& unit : mColors)
        if (unit.mState == state) unit.Set(self);
}

} // namespace Vark::UI
