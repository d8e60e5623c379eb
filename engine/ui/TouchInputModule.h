#pragma once
// The event system's input module: turns the frame's touches into pointer events (pointer id =
// finger id), phase by phase.
#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

class EventSystem;

class TouchInputModule {
public:
    void Process(EventSystem& events);
    // None when the pointer is not down.
    const PointerEventData* Pointer(int pointerId) const;
    // Ends every pointer without events (the event system went away).
    void Clear() { pointers_.clear(); }

private:
    struct Slot {
        PointerEventData data;
        bool down = false;
    };
    // One per finger seen; a finger's slot keeps its click history between touches.
    std::vector<Slot> pointers_;

    Slot& SlotFor(int pointerId, bool& created);
    static void Press(EventSystem& events, PointerEventData& data, Object* hit);
    static void Release(PointerEventData& data, Object* hit, bool canceled);
    static void Drag(EventSystem& events, PointerEventData& data);
    static void UpdateHover(PointerEventData& data, Object* hit);
};

} // namespace engine
