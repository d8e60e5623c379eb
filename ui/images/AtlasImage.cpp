/*
 * Puts a named sprite of an atlas on the image component beside this one. The static forms turn a
 * target into its AtlasImage, store the atlas if one is given and pass the name to the member
 * form, which stores it and runs the parameterless SetSprite that does the lookup. Atlas and name
 * stay stored, so a later call with just a name uses the atlas given before.
 */
#include "ui/images/AtlasImage.h"

#include "engine/core/Log.h"

engine::Ref<engine::Image> AtlasImage::image() {
    // A lookup that finds nothing is repeated on the next call, so an image added later is still
    // picked up.
    if (!mImage) mImage = GetComponent<engine::Image>();
    return mImage;
}

engine::Ref<engine::RectTransform> AtlasImage::rectTransform() const {
    return mImage ? mImage->rectTransform() : engine::Ref<engine::RectTransform>();
}

void AtlasImage::SetSprite() {
    engine::Ref<engine::Image> target = image();
    if (!target || !mAtlas) return;
    // An empty name over a blank image is still looked up, because an atlas may hold a sprite
    // whose name is empty.
    if (mSpriteName.empty() && target->sprite) return;
    target->sprite = mAtlas->GetSprite(mSpriteName);
    if (!target->sprite && !mSpriteName.empty())
        engine::Log::Error("[UI] sprite not found : " + mAtlas->Name() + " / " + mSpriteName);
}

void AtlasImage::SetSprite(const std::string& name) {
    mSpriteName = name;
    SetSprite();
}

bool AtlasImage::SetSprite(const engine::Ref<AtlasImage>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                           const std::string& name) {
    if (!target) return false;
    // Stored before the name, as the lookup runs inside SetSprite(name). A null atlas replaces the
    // old one too; the shown sprite then stays, and the result is still true.
    target->mAtlas = atlas;
    target->SetSprite(name);
    return true;
}

bool AtlasImage::SetSprite(const engine::Ref<AtlasImage>& target, const std::string& name) {
    if (!target) return false;
    target->SetSprite(name);
    return true;
}

namespace {

engine::Ref<AtlasImage> AtlasImageOn(const engine::Ref<engine::Object>& target) {
    return target ? target->GetComponent<AtlasImage>() : engine::Ref<AtlasImage>();
}

engine::Ref<AtlasImage> AtlasImageOn(const engine::Ref<engine::Transform>& target) {
    return target ? target->GetComponent<AtlasImage>() : engine::Ref<AtlasImage>();
}

} // namespace

bool AtlasImage::SetSprite(const engine::Ref<engine::Object>& target, const std::string& name) {
    return SetSprite(AtlasImageOn(target), name);
}

bool AtlasImage::SetSprite(const engine::Ref<engine::Transform>& target, const std::string& name) {
    return SetSprite(AtlasImageOn(target), name);
}

bool AtlasImage::SetSprite(const engine::Ref<engine::Object>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                           const std::string& name) {
    return SetSprite(AtlasImageOn(target), atlas, name);
}

bool AtlasImage::SetSprite(const engine::Ref<engine::Transform>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                           const std::string& name) {
    return SetSprite(AtlasImageOn(target), atlas, name);
}
