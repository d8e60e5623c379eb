/*
 * Stores callbacks by event kind and, when an event arrives, runs those of its kind in the order
 * they were added.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Add(EventTriggerType kind, std::function<void(BaseEventData&)> listener) {
    Entry entry;
    entry.eventID = kind;
    entry.callback.AddListener(std::move(listener));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Run(EventTriggerType kind, BaseEventData& eventData) {
    // Copies: a listener may change the entries while it runs.
    std::vector<UiEvent<BaseEventData&>> callbacks;
    for (const Entry& entry : triggers)
        if (entry.eventID == kind) callbacks.push_back(entry.callback);
    // Entries added by a listener wait for the next event; removed ones still run in this one.
    for (auto& callback : callbacks) callback.Invoke(eventData);
}

} // namespace engine
