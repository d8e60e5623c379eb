/*
 * Arms a named delayed call that switches the object off and then runs the callback. Active sets
 * the delay and callback, Break ends the wait early through the same Inactive step, and disabling
 * cancels the pending call.
 */
#include "app/InactiveTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <algorithm>

namespace {
const char* const kInvokeName = "Inactive";
}

void InactiveTimer::Schedule() {
    // A component whose delay was never set still has 0 and arms nothing.
    if (seconds <= 0) return;
    engine::Ref<InactiveTimer> self(this);
    engine::Invoke(self, kInvokeName, seconds, [self] {
        if (self) self->Inactive();
    });
}

void InactiveTimer::OnDisable() { engine::CancelInvoke(engine::Ref<engine::Component>(this), kInvokeName); }

void InactiveTimer::Inactive() {
    if (auto owner = gameObject()) owner->SetActive(false);
    if (onEvent) {
        // Moved out and cleared before the call, so it runs once and may itself set a new onEvent.
        auto callback = std::move(onEvent);
        onEvent = nullptr;
        callback();
    }
}

engine::Ref<InactiveTimer> InactiveTimer::TakeOrAdd(const engine::Ref<engine::Object>& object) {
    engine::Ref<InactiveTimer> timer;
    if (object && !object->TryGetComponent(timer)) timer = object->AddComponent<InactiveTimer>();
    if (!timer) engine::Log::Error("[InactiveTimer] component add failed!!");
    return timer;
}

bool InactiveTimer::Active(const engine::Ref<engine::Object>& object, float fTime, std::function<void()> callback,
                           bool cancelforce) {
    auto timer = TakeOrAdd(object);
    if (!timer) return false;
    if (cancelforce) engine::CancelInvoke(timer, kInvokeName);
    // The floor keeps a zero or negative time from being skipped by Schedule: 0 becomes 0.001.
    timer->seconds = std::max(0.001f, fTime);
    timer->Schedule();
    timer->onEvent = std::move(callback);
    return true;
}

bool InactiveTimer::Break(const engine::Ref<engine::Object>& object) {
    engine::Ref<InactiveTimer> timer;
    if (!object || !object->TryGetComponent(timer)) return false;
    timer->Inactive();
    return true;
}

void InactiveTimer::SetTime(const engine::Ref<engine::Object>& object, float fTime) {
    // Only stores the delay; it counts from the next Schedule.
    if (auto timer = TakeOrAdd(object)) timer->seconds = std::max(0.001f, fTime);
}
