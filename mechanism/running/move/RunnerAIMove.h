#pragma once
// Vark::Mechanism::RunnerAIMove: a runner's position law between two points, advanced by the
// runner's state machine with the seconds since the move's start; it writes the position through
// a callback and turns the figure toward where it goes.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace Vark::Mechanism {

class RunnerAIMove {
public:
    using PositionSetter = std::function<void(engine::Vector3 position, bool force)>;

    RunnerAIMove(engine::Ref<engine::Object> _target, PositionSetter _setposition);
    virtual ~RunnerAIMove() = default;
    RunnerAIMove(const RunnerAIMove&) = delete;
    RunnerAIMove& operator=(const RunnerAIMove&) = delete;

    virtual engine::Vector3 GetStartPos() const { return {}; }
    virtual engine::Vector3 GetEndPos() const { return {}; }
    virtual float GetReachTime() const { return 0.0f; }
    virtual float GetRemainTime(float) const { return 0.0f; }
    virtual void Reset();
    // Ends the move once progressTime passes the reach time (without writing a position),
    // otherwise runs the kind's position law. Nothing for progressTime <= 0 or an ended move.
    void Tick(float progressTime);
    virtual void StopMove();
    virtual void DrawDebugLabels() {}
    virtual void DrawDebugShapes() {}
    // startTime decreases by currTime.
    void SetTimeToPosition(float currTime) { startTime -= currTime; }

    PositionSetter setposition;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Ref<engine::Object> target;
    bool setupDone = false;
    bool moveEnd = false;
    bool curveMove = false;
    float startTime = 0.0f;

protected:
    // Whether the kind has what its law needs (a law chosen, a section set).
    virtual bool CanMove() const { return true; }
    virtual void UpdatePosition(float t) = 0;
    void WritePosition(engine::Vector3 position);
    void LookAt(engine::Vector3 point);
};

} // namespace Vark::Mechanism
