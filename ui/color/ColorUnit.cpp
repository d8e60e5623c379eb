/*
 * Turns a unit's registry id and alpha into a colour and writes it to a graphic. The object
 * overload only chooses which graphic to colour.
 */
#include "ui/color/ColorUnit.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/ColorRegister.h"

namespace Vark::UI {

engine::Color ColorUnit::Get(const engine::Color& given) const {
    if (ColorRegister::colorSize() < 1) return given;
    engine::Color color = ColorRegister::GetColor(mID);
    // Replaces whatever alpha the registry colour had: mAlpha 51 gives 0.2.
    color.a = static_cast<float>(mAlpha) / 255.0f;
    return color;
}

void ColorUnit::Set(const engine::Ref<engine::Graphic>& graphic) const {
    // The current colour goes in as the fallback, so an empty registry leaves the graphic
    // unchanged.
    if (graphic) graphic->color = Get(graphic->color);
}

void ColorUnit::Set(const engine::Ref<engine::Object>& target) const {
    if (!target) return;
    if (engine::Ref<engine::Image> image = target->GetComponent<engine::Image>()) return Set(image);
    if (engine::Ref<engine::Text> text = target->GetComponent<engine::Text>()) return Set(text);
    if (engine::Ref<engine::RawImage> raw = target->GetComponent<engine::RawImage>()) Set(raw);
}

} // namespace Vark::UI
