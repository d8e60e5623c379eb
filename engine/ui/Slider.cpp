/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle. Value
 * changes pass through Set, which clamps, redraws and then notifies if asked. Pointer presses and
 * drags take the same path: UpdateDrag turns the pointer's place in the sliding area into a
 * fraction, and SetNormalizedValue maps that onto the limits.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/UiQuery.h"

namespace engine {

namespace {
float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::Clamp(float value) const {
    float clamped = Math::Clamp(value, minValue_, maxValue_);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return wholeNumbers_ ? Math::RoundHalfEven(clamped) : clamped;
}

float Slider::value() const { return value_; }

void Slider::Set(float value, bool sendCallback) {
    float next = Clamp(value);
    // Compared after clamping and rounding, so dragging past an end, or from 3 to 3.4 with whole
    // numbers, sends nothing.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(next);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    // Needed even when Set found the value unchanged, because its place between the limits moved:
    // 5 sits at 0.5 of 0..10 but at 0.25 of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (wholeNumbers_ == whole) return;
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Limits that coincide leave no range to divide by.
    if (Math::Approximately(minValue_, maxValue_)) return 0;
    return Math::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Math::Lerp(minValue_, maxValue_, value)); }

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one;
        Image* image = fill->GetComponent<Image>().Get();
        // A filled image keeps the full-stretch anchors and shows the value by its amount. Other
        // fills are resized: 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (image && image->type == Image::Type::Filled)
            image->SetFillAmount(n);
        else if (Reversed())
            AxisOf(anchorMin, axis) = 1 - n;
        else
            AxisOf(anchorMax, axis) = n;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one;
        // Both anchors meet at one point along the axis, while the handle stays stretched across
        // it.
        AxisOf(anchorMin, axis) = AxisOf(anchorMax, axis) = Reversed() ? 1 - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    RectTransform* fill = fillRect.Get();
    // The handle's parent is the sliding area; the fill's parent serves only when there is no
    // handle.
    Object* area = handle ? handle->Owner()->ParentRaw() : (fill ? fill->Owner()->ParentRaw() : nullptr);
    RectTransform* areaRect = ui_detail::RectOf(area);
    if (!areaRect) return;
    const int axis = Axis();
    engine::Rect r = areaRect->Rect();
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    Canvas* canvas = Canvas::Of(Owner());
    const Camera* camera = canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(*areaRect, eventData.position, camera, local)) return;
    // r.x and r.y are the area's low edges in its own space. With r.x = -50 and width 200, a
    // pointer at local 0 gives 0.25, or 0.75 when reversed.
    float n = Math::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / length);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // Tested before the base call, so a refused press neither selects the slider nor marks it as
    // held.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    // Set redraws only on a change, so the first look has to be drawn here.
    UpdateVisuals();
}

} // namespace engine
