#include "engine/core/Asset.h"

namespace engine {

std::string TextAsset::Text() const {
    size_t start = bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(start), bytes_.end());
}

SpriteAtlas::SpriteAtlas(std::string name, std::string tag) : Asset(std::move(name)), tag_(std::move(tag)) {
    if (tag_.empty()) tag_ = Name();
}

Ref<Sprite> SpriteAtlas::AddSprite(std::unique_ptr<Sprite> sprite) {
    if (!sprite) return {};
    Ref<Sprite> added(sprite.get());
    for (auto& held : sprites_)
        if (held->Name() == sprite->Name()) {
            held = std::move(sprite);
            return added;
        }
    sprites_.push_back(std::move(sprite));
    return added;
}

Ref<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& sprite : sprites_)
        if (sprite->Name() == name) return Ref<Sprite>(sprite.get());
    return {};
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<Ref<Sprite>> sprites;
    sprites.reserve(sprites_.size());
    for (const auto& sprite : sprites_) sprites.emplace_back(sprite.get());
    return sprites;
}

} // namespace engine
