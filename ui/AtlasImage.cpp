/*
 * Puts a named atlas sprite on the object's Image, with the static overloads storing their
 * arguments on the target before the shared SetSprite does the work. The Image is looked up once
 * and cached.
 */
#include "ui/AtlasImage.h"

engine::Ref<engine::Image> AtlasImage::image() {
    if (!mImage) mImage = GetComponent<engine::Image>();
    return mImage;
}

engine::Ref<engine::RectTransform> AtlasImage::rectTransform() const {
    return mImage ? mImage->rectTransform() : engine::Ref<engine::RectTransform>();
}

void AtlasImage::SetSprite() {
    engine::Ref<engine::Image> target = image();
    if (!target || !mAtlas) return;
    // With no name stored, a sprite already on the image is kept instead of being replaced.
    if (mSpriteName.empty() && target->sprite) return;
    target->sprite = mAtlas->GetSprite(mSpriteName);
}

void AtlasImage::SetSprite(const std::string& name) {
    mSpriteName = name;
    SetSprite();
}

bool AtlasImage::SetSprite(const engine::Ref<AtlasImage>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                           const std::string& name) {
    if (!target) return false;
    target->mAtlas = atlas;
    target->SetSprite(name);
    return true;
}

bool AtlasImage::SetSprite(const engine::Ref<AtlasImage>& target, const std::string& name) {
    if (!target) return false;
    target->SetSprite(name);
    return true;
}
