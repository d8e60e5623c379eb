/*
 * Works out what a graphic shows from its own fields and the objects around it: material, canvas,
 * rect and final colour. The default material is one shared object, built on first request and
 * dropped on reset. Cross-fades write a separate tint, so the graphic's own colour stays as set
 * and the two are multiplied on reading.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <typeinfo>

namespace engine {
namespace {

std::unique_ptr<Material>& DefaultMaterial() {
    static std::unique_ptr<Material> material;
    return material;
}

} // namespace

bool Graphic::ReceivesCallbacks() const {
    // (One type has one type_info here; were it not so, a miss only keeps the callbacks.)
    const std::type_info* type = &typeid(*this);
    // Compares the exact type, so a class derived from Image, Text or RawImage keeps its
    // callbacks.
    return type != &typeid(Image) && type != &typeid(Text) && type != &typeid(RawImage);
}

Ref<Material> Graphic::material() const { return material_ ? material_ : defaultGraphicMaterial(); }

Ref<Material> Graphic::defaultGraphicMaterial() {
    std::unique_ptr<Material>& material = DefaultMaterial();
    if (!material) {
        material = std::make_unique<Material>(Shader::Load("UI/Default"));
        material->SetName("Default UI Material");
    }
    return Ref<Material>(material.get());
}

void Graphic::ResetDefaultMaterial() { DefaultMaterial().reset(); }

Ref<RectTransform> Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Ref<Canvas> Graphic::canvas() const { return Ref<Canvas>(Canvas::Of(Owner())); }

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    // Without useAlpha the tint keeps its present alpha, so a colour fade does not undo an earlier
    // alpha fade.
    tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

Color Graphic::DisplayedColor() const {
    Color shown = color * tint_;
    shown.a *= CanvasGroup::GroupAlpha(Owner());
    return shown;
}

} // namespace engine
