/*
 * Takes an image's preferred size from its sprite's texture rect, 0 without a sprite, and applies
 * it to the rect on request.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Math::Clamp01(amount); }

float Image::PreferredWidth() const {
    const Sprite* s = sprite.Get();
    return s ? s->TextureRect().width : 0.0f;
}

float Image::PreferredHeight() const {
    const Sprite* s = sprite.Get();
    return s ? s->TextureRect().height : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform().Get();
    if (!rect || !sprite) return;
    // Between spread anchors a size delta adds to the parent's span; with closed ones it is the
    // size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(PreferredWidth(), PreferredHeight()));
}

} // namespace engine
