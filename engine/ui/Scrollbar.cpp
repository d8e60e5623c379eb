/*
 * Keeps a value and a size, both held within 0..1, and mirrors them into the handle's anchors
 * along the bar's axis. Value changes from code and from drags meet in Set, which moves the handle
 * before it tells the view hook and then the listeners. A drag takes two steps: OnBeginDrag
 * records where the pointer took hold of the handle, and OnDrag turns later pointer positions,
 * less that offset, back into a value.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/UiQuery.h"

#include <cmath>

namespace engine {

// viewHook_ and dragOffset_ keep their defaults, so moving the copy does not call the original's
// view. A new field has to be listed here to be copied.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Cloneable<Scrollbar, Selectable>(other),
      handleRect(other.handleRect),
      direction(other.direction),
      onValueChanged(other.onValueChanged),
      value_(other.value_),
      size_(other.size_) {}

int Scrollbar::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Error("scrollbar '" + Name() + "': value is not a number; kept " + std::to_string(value_));
        return;
    }
    const float next = Math::Clamp01(value);
    // Ends the echo when a listener or the view sets the same value again.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (!notify) return;
    if (viewHook_) {
        // A copy: the hook may replace itself.
        auto hook = viewHook_;
        Guarded("scrollbar view", [&] { hook(next); });
    }
    onValueChanged.Invoke(next);
}

void Scrollbar::SetSize(float size) {
    if (std::isnan(size)) {
        Log::Error("scrollbar '" + Name() + "': size is not a number; kept " + std::to_string(size_));
        return;
    }
    const float next = Math::Clamp01(size);
    if (next == size_) return;
    size_ = next;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle's lower edge travels over what its size leaves free. Value 0.25 with size 0.2
    // gives anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float position = (Reversed() ? 1 - value_ : value_) * (1 - size_);
    Vector2 anchorMin = handle->anchorMin(), anchorMax = handle->anchorMax();
    (axis == 0 ? anchorMin.x : anchorMin.y) = position;
    (axis == 0 ? anchorMax.x : anchorMax.y) = position + size_;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

bool Scrollbar::PointerAlong(const PointerEventData& eventData, float& along, float& length, float& start) const {
    RectTransform* handle = handleRect.Get();
    RectTransform* area = handle ? ui_detail::RectOf(handle->Owner()->ParentRaw()) : nullptr;
    if (!area) return false;
    Canvas* canvas = Canvas::Of(Owner());
    const Camera* camera = canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(*area, eventData.position, camera, local)) return false;
    const Rect r = area->Rect();
    const int axis = Axis();
    along = axis == 0 ? local.x : local.y;
    start = axis == 0 ? r.x : r.y;
    length = axis == 0 ? r.width : r.height;
    return length > 0;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    float along = 0, length = 0, start = 0;
    if (!PointerAlong(eventData, along, length, start)) return;
    // Same lower edge as in UpdateVisuals. With length 100, start 0, value 0.5 and size 0.2 the
    // centre is at 50, so a press at 55 stores 5.
    const float lower = (Reversed() ? 1 - value_ : value_) * (1 - size_);
    dragOffset_ = along - (start + (lower + size_ * 0.5f) * length);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    float along = 0, length = 0, start = 0;
    if (!PointerAlong(eventData, along, length, start)) return;
    const float remaining = length * (1 - size_);
    // A handle of size 1 fills the area: there is nowhere to slide and the division below would be
    // by zero.
    if (remaining <= 0) return;
    // Continuing that drag to 75 gives a lower edge of 75 - 5 - 10 = 60, and 60 / 80 sets the
    // value to 0.75.
    const float lowerEdge = along - dragOffset_ - size_ * 0.5f * length;
    const float n = Math::Clamp01((lowerEdge - start) / remaining);
    Set(Reversed() ? 1 - n : n, true);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

} // namespace engine
