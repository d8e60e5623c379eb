#pragma once
// Base of everything a canvas draws. Headless nothing is drawn; the colour, the transition tint
// and the rect are what tests and dumps read.
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    Ref<RectTransform> rectTransform() const;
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
};

} // namespace engine
