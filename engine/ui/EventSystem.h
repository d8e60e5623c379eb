#pragma once
// The current event system: selection, the drag threshold, and the input module that turns
// the frame's touches into UI events before the Update pass.
#include "engine/core/Object.h"
#include "engine/ui/TouchInputModule.h"

#include <memory>

namespace engine {

class EventSystem : public Cloneable<EventSystem> {
public:
    EventSystem() = default;
    // A copy starts with no pointers down.
    EventSystem(const EventSystem& other);

    // Pixels; a drag begins once the squared distance from the press reaches its square.
    int dragThreshold = 10;

    // The first enabled event system; none when there is none.
    static Ref<EventSystem> current();

    Ref<Object> currentSelectedGameObject() const { return selected_; }
    // OnDeselect on the old selection, then OnSelect on the new one.
    void SetSelectedGameObject(const Ref<Object>& selected);
    bool AlreadySelecting() const { return selecting_; }
    // Whether the pointer (a finger id; -1: the first touch) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesCallbacks() const override { return false; }

    // Before the Update pass: the current event system processes the frame's touches.
    static void ProcessCurrent();
    static void ResetAll();

private:
    Ref<Object> selected_;
    bool selecting_ = false;
    // Shared so that processing survives a handler that destroys the event system.
    std::shared_ptr<TouchInputModule> module_ = std::make_shared<TouchInputModule>();
};

} // namespace engine
