/*
 * Keeps one list of plain function pointers per event type and runs that list when the event
 * fires. Register and the typed Remove edit a list, while OnEvent calls from a copy of it. Each
 * method that takes a type checks it first, because the type is the array index. AnimEvent hands
 * out one registry for the whole process, so bindings last until a Remove takes them off.
 */
#include "mechanism/behaviours/AnimatorEvent.h"

#include "app/Log.h"
#include "mechanism/ActorAnimation.h"

#include <algorithm>

namespace Vark::Mechanism {

namespace {

const std::vector<AnimatorEvent::Action>& NoActions() {
    // Actions returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<AnimatorEvent::Action> none;
    return none;
}

} // namespace

bool AnimatorEvent::IsValid(Type type) {
    const int value = static_cast<int>(type);
    // Max is the slot count, not an event: 10 passes, while 11 and negative values fail.
    return value >= 0 && value < static_cast<int>(Type::Max);
}

std::string AnimatorEvent::NameOf(Type type) { return engine::EnumName(type); }

void AnimatorEvent::Register(Type type, Action action) {
    if (!IsValid(type)) {
        Vark::Log::Error(log, "({0}) event register failed!", NameOf(type));
        return;
    }
    // Duplicates are kept: an action registered twice runs twice per event and needs two removals.
    events[static_cast<size_t>(type)].push_back(action);
}

void AnimatorEvent::Remove(Type type, Action action) {
    if (!IsValid(type)) return;
    std::vector<Action>& slot = events[static_cast<size_t>(type)];
    if (!action) {
        slot.clear();
        return;
    }
    // A delegate removal takes off the last registration of the action.
    auto last = std::find(slot.rbegin(), slot.rend(), action);
    // A reverse iterator's base() lies one past its element, hence the step before it. With {a, b,
    // a} and action a, last stands on index 2, next(last).base() is index 2 as well, and {a, b}
    // remains.
    if (last != slot.rend()) slot.erase(std::next(last).base());
}

void AnimatorEvent::Remove() {
    for (std::vector<Action>& slot : events) slot.clear();
}

void AnimatorEvent::OnEvent(Type type) {
    if (!IsValid(type) || events[static_cast<size_t>(type)].empty()) {
        Vark::Log::Error(log, "({0}) event action failed!", NameOf(type));
        return;
    }
    // A handler may change the registry; the actions bound when the event fired run, copied aside
    // (on the stack when they are few).
    const std::vector<Action>& bound = events[static_cast<size_t>(type)];
    // Up to 16 actions are copied without a heap allocation; a 17th moves the copy into the
    // vector.
    std::array<Action, 16> few{};
    std::vector<Action> many;
    const Action* actions = few.data();
    if (bound.size() <= few.size()) {
        std::copy(bound.begin(), bound.end(), few.begin());
    } else {
        many = bound;
        actions = many.data();
    }
    // bound still refers to the live slot, so the count must be taken before the first handler
    // runs and perhaps changes it.
    const size_t count = bound.size();
    // A null action can be registered, so each entry is tested before the call. A handler removed
    // by an earlier one during this event still runs, from the copy.
    for (size_t i = 0; i < count; ++i)
        if (actions[i]) actions[i]();
}

const std::vector<AnimatorEvent::Action>& AnimatorEvent::Actions(Type type) const {
    return IsValid(type) ? events[static_cast<size_t>(type)] : NoActions();
}

AnimatorEvent* ActorAnimation::AnimEvent() {
    static AnimatorEvent animEvent;
    return &animEvent;
}

} // namespace Vark::Mechanism
