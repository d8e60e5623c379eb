#pragma once
// Unit::UnitIconUI: the icon widget of the item-icon template, which the icon factory finds and
// places: one image showing a sprite.
#include "engine/core/Asset.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

#include <string>

namespace Unit {

class UnitIconUI : public engine::Cloneable<UnitIconUI, UIBase> {
public:
    // A missing sprite keeps the one shown.
    void Apply(const engine::Ref<engine::Sprite>& sprite, bool isNativeSize);
    // The atlas's sprite through the image's atlas image (added when missing).
    void Apply(const engine::Ref<engine::SpriteAtlas>& spriteAtlas, const std::string& spriteName, bool isNativeSize);

    engine::Ref<engine::Image> imgIcon;
};

} // namespace Unit
