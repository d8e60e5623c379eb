/*
 * Finds an atlas by object or by name and shows one of its sprites on the image itself. The
 * SetSprite forms all end in the parameterless one, which first lets SetAtlas fill in a missing
 * atlas from the remembered name. Loading by name and setting by atlas both pass through
 * OnChangedAtlas, so that the remembered name matches the atlas held.
 */
#include "ui/images/UnitImage.h"

#include "app/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void UnitImage::Awake() {
    engine::Image::Awake();
    // The names must be stored before the object wakes to count here.
    SetSprite();
}

void UnitImage::SetSprite() {
    SetAtlas();
    if (!mAtlas) return;
    if (mSpriteName.empty() && sprite) return;
    sprite = mAtlas->GetSprite(mSpriteName);
    if (!sprite && !mSpriteName.empty())
        engine::Log::Error("[UI] sprite not found : " + mAtlas->Name() + " / " + mSpriteName);
}

void UnitImage::SetAtlas() {
    // An atlas already held wins: a name set later by SetAtlasName loads nothing while it is
    // there.
    if (!mAtlas && !mAtlasName.empty()) LoadAtals(mAtlasName);
}

void UnitImage::LoadAtals(const std::string& atlasName) {
    mAtlas = AssetManager::Inst().LoadAssetRes<engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", "", atlasName);
    // A failed load empties the remembered name as well, so later SetSprite calls do not try
    // again. Called from SetAtlas, atlasName refers to mAtlasName itself, which changes here; do
    // not read it afterwards.
    OnChangedAtlas();
}

void UnitImage::OnChangedAtlas() { mAtlasName = mAtlas ? mAtlas->Name() : std::string(); }

void UnitImage::SetSprite(const std::string& spriteName) {
    mSpriteName = spriteName;
    SetSprite();
}

void UnitImage::SetSprite(const std::string& atlasName, const std::string& spriteName) {
    LoadAtals(atlasName);
    mSpriteName = spriteName;
    SetSprite();
}

void UnitImage::SetSprite(const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& spriteName) {
    mAtlas = atlas;
    mSpriteName = spriteName;
    // Must precede SetSprite: with a null atlas, a name left over would make SetAtlas load the
    // former atlas again.
    OnChangedAtlas();
    SetSprite();
}

bool UnitImage::SetSprite(const engine::Ref<UnitImage>& image, const std::string& spriteName) {
    if (!image) return false;
    image->SetSprite(spriteName);
    return true;
}

bool UnitImage::SetSprite(const engine::Ref<UnitImage>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& spriteName) {
    if (!image) return false;
    image->SetSprite(atlas, spriteName);
    return true;
}

namespace {

template <class T>
engine::Ref<UnitImage> UnitImageOn(const engine::Ref<T>& target) {
    return target ? target->template GetComponent<UnitImage>() : engine::Ref<UnitImage>();
}

} // namespace

bool UnitImage::SetSprite(const engine::Ref<engine::Object>& target, const std::string& spriteName) {
    return SetSprite(UnitImageOn(target), spriteName);
}

bool UnitImage::SetSprite(const engine::Ref<engine::Transform>& target, const std::string& spriteName) {
    return SetSprite(UnitImageOn(target), spriteName);
}

bool UnitImage::SetSprite(const engine::Ref<engine::Object>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& spriteName) {
    return SetSprite(UnitImageOn(target), atlas, spriteName);
}

bool UnitImage::SetSprite(const engine::Ref<engine::Transform>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& spriteName) {
    return SetSprite(UnitImageOn(target), atlas, spriteName);
}
