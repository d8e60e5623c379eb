#pragma once
// A texture on a canvas, through a normalised uv rect.
#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    // A Texture2D or a RenderTexture (a video's target).
    Ref<Asset> texture;
    Rect uvRect{0, 0, 1, 1};

    // Size = the texture size scaled by the uv rect.
    void SetNativeSize() override;
};

} // namespace engine
