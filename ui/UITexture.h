#pragma once
// Vark::UI::UITexture: the styled raw image.
#include "engine/ui/RawImage.h"

namespace Vark::UI {

class UITexture : public engine::Cloneable<UITexture, engine::RawImage> {};

} // namespace Vark::UI
