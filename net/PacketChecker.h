#pragma once
// PacketChecker: the request watchdog on the pump object. Once a second of game time it frees
// every game or match lock held `normalTime` seconds or more (each by its own age, its waiting
// overlay lowered) and reports the disorder. Time spent paused does not count.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>

class PacketChecker : public engine::Cloneable<PacketChecker> {
public:
    using dgOnDisorder = std::function<void()>;

    // The watchdog of the object (added when missing) with this limit and report.
    static engine::Ref<PacketChecker> Active(const engine::Ref<engine::Object>& object, float normalTime,
                                             dgOnDisorder onDisorder);
    // Sets the limit of the watchdog in the scene, if any.
    static void Refresh(float normalTime);
    // Logs the locked ids, then empties the game and match lists (the login list stays).
    static void UnlockAll();

    void Checking();
    void Update() override;
    void OnApplicationPause(bool paused) override;

    dgOnDisorder onDisorder;
    float normalTime = 30;
    bool pauseState = false;

private:
    float sinceCheck_ = 0;
};
