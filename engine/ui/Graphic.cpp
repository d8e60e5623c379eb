#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<Material>& DefaultMaterial() {
    static std::unique_ptr<Material> material;
    return material;
}

} // namespace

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
    tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

Color Graphic::DisplayedColor() const {
    Color shown = color * tint_;
    shown.a *= CanvasGroup::GroupAlpha(Owner());
    return shown;
}

} // namespace engine
