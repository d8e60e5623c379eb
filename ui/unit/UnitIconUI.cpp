/*
 * Puts a sprite, given directly or picked by name from an atlas, into the icon image, at the
 * sprite's own size if asked.
 */
#include "ui/unit/UnitIconUI.h"

#include "ui/UIUtil.h"

namespace Unit {

void UnitIconUI::Apply(const engine::Ref<engine::Sprite>& sprite, bool isNativeSize) {
    UIUtil::SetImage(imgIcon, sprite, isNativeSize);
}

void UnitIconUI::Apply(const engine::Ref<engine::SpriteAtlas>& spriteAtlas, const std::string& spriteName,
                       bool isNativeSize) {
    // SetNativeSize below uses the image directly.
    if (!imgIcon) return;
    UIUtil::SetImageWithAtlas(imgIcon, spriteAtlas, spriteName);
    if (isNativeSize) imgIcon->SetNativeSize();
}

} // namespace Unit
