/*
 * Sizes the rect to the part of the texture its uv rect covers; without a rect or a known kind of
 * texture nothing changes.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform().Get();
    Asset* asset = texture.Get();
    if (!rect || !asset) return;
    int width = 0, height = 0;
    if (auto* t = dynamic_cast<Texture2D*>(asset)) {
        width = t->Width();
        height = t->Height();
    } else if (auto* r = dynamic_cast<RenderTexture*>(asset)) {
        width = r->Width();
        height = r->Height();
    } else {
        return;
    }
    // Closing the anchors makes sizeDelta the whole size: 512 x 256 with a uv rect 0.5 wide gives
    // 256 x 256.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(static_cast<float>(width) * uvRect.width, static_cast<float>(height) * uvRect.height));
}

} // namespace engine
