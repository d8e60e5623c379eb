#pragma once
// Vark::UI::UITexture: the styled raw image. So far a raw image; its colour states come with the
// styled elements.
#include "engine/ui/RawImage.h"

namespace Vark::UI {

class UITexture : public engine::Cloneable<UITexture, engine::RawImage> {};

} // namespace Vark::UI
