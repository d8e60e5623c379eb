/*
 * Polls a list of timers from OnUpdate; an expired one calls back into OnAction, which runs the
 * action and drops the entry unless it repeats.
 */
#include "app/EventTimer.h"

#include <algorithm>

void EventTimer::Initialize() {
    if (!actions) actions = std::make_unique<std::vector<std::shared_ptr<Action>>>();
    actions->clear();
}

void EventTimer::Destroy() {
    if (actions) actions->clear();
}

void EventTimer::AddAction(int type, int expireSec, std::function<void()> action, bool isRepeat) {
    if (!actions) return;
    auto entry = std::make_shared<Action>();
    entry->onExpire = [this](Action& e) { OnAction(e); };
    entry->type = type;
    entry->onAction = std::move(action);
    // A raw pointer, since a shared one held by the entry's own timer would form a cycle and the
    // entry would never be freed.
    Action* raw = entry.get();
    entry->timer = std::make_unique<ActionTimer>(expireSec, [raw] { raw->onExpire(*raw); }, isRepeat);
    actions->push_back(std::move(entry));
}

void EventTimer::RemoveAction(int type) {
    if (actions) std::erase_if(*actions, [type](const auto& e) { return e->type == type; });
}

// Each entry of the pass is polled once; removals during the pass skip nobody.
void EventTimer::OnUpdate() {
    if (!actions) return;
    // The copied pointers keep an entry alive while its own timer is running, even if the action
    // removes it. Entries added meanwhile wait for the next pass.
    auto snapshot = *actions;
    for (auto& entry : snapshot) {
        bool listed = std::find(actions->begin(), actions->end(), entry) != actions->end();
        if (listed && entry->timer) entry->timer->Action();
    }
}

void EventTimer::OnAction(Action& entry) {
    if (entry.onAction) entry.onAction();
    if (!entry.isRepeat() && actions)
        std::erase_if(*actions, [&entry](const auto& e) { return e.get() == &entry; });
}
