#pragma once
// AtlasImage: sits beside an image and remembers an atlas and a sprite name; SetSprite puts the
// named sprite of the atlas on the image, and the first frame applies what it holds.
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

class AtlasImage : public engine::Cloneable<AtlasImage> {
public:
    engine::Ref<engine::SpriteAtlas> spriteAtlas() const { return mAtlas; }
    void SetSpriteAtlas(const engine::Ref<engine::SpriteAtlas>& atlas) { mAtlas = atlas; }
    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(const std::string& name) { mSpriteName = name; }
    // The image on the same object, looked up on first use and kept.
    engine::Ref<engine::Image> image();
    // None while the image has not been looked up.
    engine::Ref<engine::RectTransform> rectTransform() const;

    // Nothing without an image or an atlas, or with an empty name on an image that shows a
    // sprite; else the atlas's sprite of that name (none when it lacks it).
    void SetSprite();
    void SetSprite(const std::string& name);
    // False for a missing component.
    static bool SetSprite(const engine::Ref<AtlasImage>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& name);
    static bool SetSprite(const engine::Ref<AtlasImage>& target, const std::string& name);
    // The AtlasImage on the target; false for a missing target or component.
    static bool SetSprite(const engine::Ref<engine::Object>& target, const std::string& name);
    static bool SetSprite(const engine::Ref<engine::Transform>& target, const std::string& name);
    static bool SetSprite(const engine::Ref<engine::Object>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& name);
    static bool SetSprite(const engine::Ref<engine::Transform>& target, const engine::Ref<engine::SpriteAtlas>& atlas,
                          const std::string& name);

    void Start() override { SetSprite(); }
private:
    engine::Ref<engine::SpriteAtlas> mAtlas;
    std::string mSpriteName;
    engine::Ref<engine::Image> mImage;
};
