#pragma once
// UnitImage: an image that remembers its atlas by object and by name, loads the atlas by name
// from the UI resources ("UIAtlas") when it has only the name, and shows its sprite at creation.
//
//   UnitImage::SetSprite(icon, "TeamMark32", "T_07");
#include "engine/core/Asset.h"
#include "engine/ui/Image.h"

#include <string>

class UnitImage : public engine::Cloneable<UnitImage, engine::Image> {
public:
    engine::Ref<engine::SpriteAtlas> spriteAtlas() const { return mAtlas; }
    // Leaves the atlas name alone.
    void SetSpriteAtlas(const engine::Ref<engine::SpriteAtlas>& atlas) { mAtlas = atlas; }
    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(const std::string& name) { mSpriteName = name; }
    const std::string& atlasName() const { return mAtlasName; }
    void SetAtlasName(const std::string& name) { mAtlasName = name; }

    // Loads the atlas first (SetAtlas); then, with a name or over an image without a sprite,
    // the atlas's sprite of the name. Without an atlas the sprite stays.
    void SetSprite();
    // Loads the atlas by its remembered name when there is none and the name is not empty.
    void SetAtlas();
    void LoadAtals(const std::string& atlasName);
    // The atlas name becomes the atlas's, or empty without one.
    void OnChangedAtlas();
    void SetSprite(const std::string& spriteName);
    void SetSprite(const std::string& atlasName, const std::string& spriteName);
    void SetSprite(const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& spriteName);

    // False for a missing image or target.
    static bool SetSprite(const engine::Ref<UnitImage>& image, const std::string& spriteName);
    static bool SetSprite(const engine::Ref<UnitImage>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& spriteName);
    static bool SetSprite(const engine::Ref<engine::Object>& target, const std::string& spriteName);
    static bool SetSprite(const engine::Ref<engine::Transform>& target, const std::string& spriteName);
    static bool SetSprite(const engine::Ref<engine::Object>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& spriteName);
    static bool SetSprite(const engine::Ref<engine::Transform>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& spriteName);

    void Awake() override;

private:
    engine::Ref<engine::SpriteAtlas> mAtlas;
    std::string mSpriteName;
    std::string mAtlasName;
};
