#pragma once
// Base of everything a canvas draws. Headless nothing is drawn; the colour, the transition tint
// and the rect are what tests and dumps read.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // The engine's own graphics have no start or per-frame step; a subclass may.
    bool ReceivesCallbacks() const override;

    Ref<RectTransform> rectTransform() const;
    // The material it renders with: the shared default unless replaced. Not copied: every
    // graphic that holds one material shows its values.
    Ref<Material> material() const;
    // None goes back to the default.
    void SetMaterial(const Ref<Material>& material) { material_ = material; }
    bool HasOwnMaterial() const { return static_cast<bool>(material_); }
    // Shared by every graphic without a material of its own; made on first use.
    static Ref<Material> defaultGraphicMaterial();
    // Engine restart: the default goes with the shaders.
    static void ResetDefaultMaterial();
    // The nearest enabled canvas above; none outside a canvas.
    Ref<Canvas> canvas() const;

    // Selectable transitions tint through these; headless the target applies at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const { return tint_; }
    // color x tint x the alpha of the canvas groups above.
    Color DisplayedColor() const;

    virtual void SetNativeSize() {}
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

private:
    Color tint_ = Color::white;
    Ref<Material> material_;
};

} // namespace engine
