#pragma once
// Deactivates its object after a delay on scaled time, then calls back once.
#include "engine/core/Object.h"

#include <functional>

class InactiveTimer : public engine::Cloneable<InactiveTimer> {
public:
    std::function<void()> onEvent;
    float seconds = 0;

    void OnEnable() override { Schedule(); }
    void OnDisable() override;
    void Inactive();
    // Restarts the delay (owners call it too).
    void Schedule();

    static bool Active(const engine::Ref<engine::Object>& object, float fTime, std::function<void()> callback,
                       bool cancelforce);
    static bool Break(const engine::Ref<engine::Object>& object);
    static void SetTime(const engine::Ref<engine::Object>& object, float fTime);

private:
    static engine::Ref<InactiveTimer> TakeOrAdd(const engine::Ref<engine::Object>& object);
};
