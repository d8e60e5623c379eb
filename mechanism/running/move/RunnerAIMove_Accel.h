#pragma once
// Vark::Mechanism::RunnerAIMove_Accel: a straight run that accelerates from a start speed to the
// runner's full speed; the batter-runner's first steps aim at a point in front of the plate.
#include "mechanism/running/move/AccelRunData.h"
#include "mechanism/running/move/RunnerAIMove.h"

#include <functional>

namespace Vark::Mechanism {

class RunnerAIMove_Accel : public RunnerAIMove {
public:
    RunnerAIMove_Accel(engine::Ref<engine::Object> _target, PositionSetter _setposition);

    // The end point is used by the runner law only; the batter law heads for the compare point.
    void SetPath(float _startTime, engine::Vector3 _start, engine::Vector3 _end, AccelRunData _accelRunData,
                 bool _nextIsCurve, bool isBatter);

    engine::Vector3 GetStartPos() const override { return startPos; }
    engine::Vector3 GetEndPos() const override { return endPos; }
    float GetReachTime() const override { return totalReachTime; }
    float GetRemainTime(float fTime) const override { return totalReachTime - fTime; }

    std::function<void(float)> UpdateAccelMove;
    engine::Vector3 accelDirection;
    AccelRunData accelData;
    float totalReachTime = 0.0f;
    float path1ReachTime = 0.0f;
    bool nextIsCurve = false;
    bool needMoreAccel = false;
    bool batterSetup = false;

protected:
    bool CanMove() const override { return static_cast<bool>(UpdateAccelMove); }
    void UpdatePosition(float t) override { UpdateAccelMove(t); }

private:
    void SetupRunner(engine::Vector3 end);
    void SetupBatter();
    void UpdateRunner(float t);
    void UpdateBatter(float t);
};

} // namespace Vark::Mechanism
