#pragma once
// A value in [minValue, maxValue] set by dragging along the slider. Changing the range re-clamps
// the value at once (and notifies), so the order of setting min, max and value matters.
#include "engine/core/Enum.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler {
public:
    ENGINE_ENUM_IN_CLASS(Direction, int, (LeftToRight, 0), (RightToLeft, 1), (BottomToTop, 2), (TopToBottom, 3))

    // Stretched along the axis up to the value (a filled image is filled instead).
    Ref<RectTransform> fillRect;
    // Placed at the value along the axis; its parent is the area a press maps onto.
    Ref<RectTransform> handleRect;
    // Only when the value changes.
    UiEvent<float> onValueChanged;

    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const;
    // Clamped to the range; rounded half to even with wholeNumbers.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 when min equals max.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;

    float Clamp(float value) const;
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;
};

} // namespace engine
