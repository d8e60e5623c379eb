/*
 * Colours a raw image by passing it, as a graphic, to the units whose state matches; the base
 * start-up runs first.
 */
#include "ui/images/UITexture.h"

namespace Vark::UI {

void UITexture::Start() {
    engine::RawImage::Start();
    SetColorOption(ColorUnit::State::Normal);
}

void UITexture::SetColorOption(ColorUnit::State state) {
    engine::Ref<engine::Graphic> self(this);
    for (const ColorUnit& unit : mColors)
        if (unit.mState == state) unit.Set(self);
}

} // namespace Vark::UI
