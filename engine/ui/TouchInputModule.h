#pragma once
// The event system's input module: turns the frame's touches into pointer events (pointer id =
// finger id), phase by phase.
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <unordered_map>
#include <vector>

namespace engine {

class EventSystem;

class TouchInputModule {
public:
    // Stops early when a handler destroys the event system.
    void Process(const Ref<EventSystem>& events);
    // None when the pointer is not down.
    const PointerEventData* Pointer(int pointerId) const;
    // Ends every pointer without events (the event system went away); not while processing.
    void Clear() {
        if (processing_) return;
        pointers_.clear();
        slotOf_.clear();
    }

private:
    struct Slot {
        PointerEventData data;
        bool down = false;
        // The last pass whose touches listed this finger.
        unsigned seenPass = 0;
    };
    // One per finger seen; a finger's slot keeps its click history between touches.
    std::vector<Slot> pointers_;
    // Finger id to its slot, so that a frame of many fingers stays linear.
    std::unordered_map<int, size_t> slotOf_;
    unsigned pass_ = 0;
    // The pass's on-screen touch points and what each hit.
    std::vector<Vector2> points_;
    std::vector<RaycastResult> hits_;
    bool processing_ = false;

    Slot& SlotFor(int pointerId, bool& created);
    void ProcessTouches(const Ref<EventSystem>& events);
    static void Press(const Ref<EventSystem>& events, PointerEventData& data, const Ref<Object>& hit);
    static void Release(PointerEventData& data, const Ref<Object>& hit, bool canceled);
    static void Drag(const Ref<EventSystem>& events, PointerEventData& data);
    static void UpdateHover(PointerEventData& data, const Ref<Object>& hit);
};

} // namespace engine
