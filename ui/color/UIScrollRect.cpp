/*
 * Hides the scroll view's own image when it wakes and offers a way back to the starting position.
 */
#include "ui/color/UIScrollRect.h"

#include "engine/ui/Image.h"

namespace Vark::UI {

void UIScrollRect::Awake() {
    if (engine::Ref<engine::Image> image = GetComponent<engine::Image>()) image->color = engine::Color(1, 1, 1, 0);
    engine::ScrollRect::Awake();
}

void UIScrollRect::ResetPosition() {
    // An axis that does not scroll keeps its position.
    if (horizontal) SetHorizontalNormalizedPosition(0);
    if (vertical) SetVerticalNormalizedPosition(1);
}

} // namespace Vark::UI
