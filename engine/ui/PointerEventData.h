#pragma once
// Event data handed to UI event handlers.
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler may mark the event as used; the event system does not read it.
    bool used = false;
    void Use() { used = true; }
};

// The object under a pointer and where it was hit.
struct RaycastResult {
    Ref<Object> gameObject;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Pixels since the last event.
    Vector2 delta;
    Ref<Object> pointerEnter;
    // The press target (the down handler, or the click handler when there is none).
    Ref<Object> pointerPress;
    // The object hit at the press, before the handler search.
    Ref<Object> rawPointerPress;
    Ref<Object> lastPress;
    Ref<Object> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    // Objects the pointer is inside of, from the hit object up.
    std::vector<Ref<Object>> hovered;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace engine
