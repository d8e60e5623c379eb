/*
 * Keeps a registry of enabled event systems in the order they were enabled; the first live one is
 * current, and ProcessCurrent hands it to its own module to process. The system also owns the
 * selection and sends the deselect and select events when it changes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Ref<EventSystem>>& Registry() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}
} // namespace

// The selection is left out as well, and the copy gets a module of its own instead of sharing the
// source's.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable<EventSystem>(other), dragThreshold(other.dragThreshold) {}

Ref<EventSystem> EventSystem::current() {
    for (const Ref<EventSystem>& system : Registry())
        if (system) return system;
    return {};
}

void EventSystem::SetSelectedGameObject(const Ref<Object>& selected) {
    // The deselect and select handlers run inside this call; one that tries to select again is
    // refused, so selections don't nest.
    if (selecting_) {
        Log::Error("SetSelectedGameObject called while a selection is being made");
        return;
    }
    if (selected == selected_) return;
    selecting_ = true;
    BaseEventData data;
    Ref<Object> old = selected_;
    // selected_ still holds the old object while OnDeselect runs, and already the new one when
    // OnSelect does.
    ExecuteEvents::Execute<IDeselectHandler>(old.Get(), "OnDeselect", [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected.Get(), "OnSelect", [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == -1) {
        const auto& touches = Input::Touches();
        if (touches.empty()) return false;
        pointerId = touches.front().fingerId;
    }
    const PointerEventData* data = module_->Pointer(pointerId);
    // A pointer the module has no record of counts as over nothing.
    return data && data->pointerCurrentRaycast.gameObject;
}

void EventSystem::OnEnable() { Registry().emplace_back(this); }

void EventSystem::OnDisable() {
    Ref<EventSystem> self(this);
    std::erase_if(Registry(), [&](const Ref<EventSystem>& s) { return !s || s == self; });
    module_->Clear();
}

void EventSystem::ProcessCurrent() {
    Ref<EventSystem> system = current();
    if (!system) return;
    std::shared_ptr<TouchInputModule> module = system->module_;
    module->Process(system);
}

void EventSystem::ResetAll() { Registry().clear(); }

} // namespace engine
