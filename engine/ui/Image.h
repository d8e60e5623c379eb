#pragma once
// A sprite on a canvas.
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (Simple, 0), (Sliced, 1), (Filled, 3))
    ENGINE_ENUM_IN_CLASS(FillMethod, int, (Horizontal, 0), (Vertical, 1), (Radial90, 2), (Radial180, 3),
                         (Radial360, 4))

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Size = the sprite's rect size (anchors closed to the minimum anchor).
    void SetNativeSize() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
