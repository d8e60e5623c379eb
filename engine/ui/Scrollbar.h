#pragma once
// A bar whose handle shows a scroll view's position (value) and how much of its content is in
// view (size); dragging the handle moves the value.
#include "engine/core/Enum.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <functional>

namespace engine {

class RectTransform;

class Scrollbar : public Cloneable<Scrollbar, Selectable>, public IBeginDragHandler, public IDragHandler {
public:
    ENGINE_ENUM_IN_CLASS(Direction, int, (LeftToRight, 0), (RightToLeft, 1), (BottomToTop, 2), (TopToBottom, 3))

    Scrollbar() = default;
    // A copy is shown by no scroll view until one takes it.
    Scrollbar(const Scrollbar& other);

    // Placed along the bar's own rect (its parent's rect is the sliding area).
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // On a change of the value, by a drag or SetValue.
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to 0..1; a value that is not a number is refused with an error line.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    // The scroll view that shows its position here; it hears value changes first.
    void SetViewHook(std::function<void(float)> hook) { viewHook_ = std::move(hook); }

private:
    float value_ = 0;
    float size_ = 0.2f;
    // Pointer to handle centre at the start of the drag, in the sliding area's space.
    float dragOffset_ = 0;
    std::function<void(float)> viewHook_;

    int Axis() const;
    bool Reversed() const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    bool PointerAlong(const PointerEventData& eventData, float& along, float& length, float& start) const;
};

} // namespace engine
