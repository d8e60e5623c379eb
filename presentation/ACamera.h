#pragma once
// Action cameras: small stateless controllers that steer the match camera while a shot naming
// them is shown, through the camera's operations and tween components.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Match {

class ACamera {
public:
    // The lowest height the trace cameras aim at.
    static constexpr float defaultTargetY = 0.9f;

    virtual ~ACamera() = default;
    virtual void Setup(engine::Ref<engine::Object> target) = 0;
    virtual void UpdateFOV() {}
    virtual void UpdateTrace() {}
    virtual void UpdateMoveCamera() {}
};

class TraceTargetCamera : public ACamera {
public:
    void Setup(engine::Ref<engine::Object> target) override;
};

// Flies out after the batted ball by the hit camera table and keeps its look on the ball.
class TraceHitCamera : public ACamera {
public:
    // The flight's moves by the hit camera table for the ball's aim point and time.
    struct Plan {
        engine::Vector3 move;
        float moveDelay = 0, moveDuration = 0;
        float fov = 0, fovDelay = 0, fovDuration = 0;
        float lookDelay = 0, lookDuration = 0;
    };
    static Plan MakePlan(engine::Vector3 aim, float t);

    void Setup(engine::Ref<engine::Object> target) override;
    void UpdateTrace() override;
};

class HomerunCamera : public ACamera {
public:
    void Setup(engine::Ref<engine::Object> target) override;
    void UpdateTrace() override;
};

// Chases a point 5 m behind the batter, away from the target, at 1.5 m.
class BatterLinkCamera : public ACamera {
public:
    void Setup(engine::Ref<engine::Object> target) override;
    void UpdateTrace() override;
};

class WildPitchCamera : public ACamera {
public:
    void Setup(engine::Ref<engine::Object> target) override;
    void UpdateTrace() override;
};

class StealDefenseCamera : public ACamera {
public:
    void Setup(engine::Ref<engine::Object> target) override;
};

// The point the trace cameras follow: the first impact of a home run or ground double, else the
// mechanism's camera-follow point, never below defaultTargetY.
engine::Vector3 TraceAimPoint();

} // namespace Match
