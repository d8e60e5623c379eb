#pragma once
// Vark::UI::UIScrollRect: a scroll view whose own image turns fully transparent at creation.
#include "engine/ui/ScrollRect.h"

namespace Vark::UI {

class UIScrollRect : public engine::Cloneable<UIScrollRect, engine::ScrollRect> {
public:
    // Horizontal to the start (0), vertical to the top (1).
    void ResetPosition();

    void Awake() override;
};

} // namespace Vark::UI
