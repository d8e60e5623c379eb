#pragma once
// Vark::Mechanism::RunnerAIMove_Linear: a straight run at constant speed.
#include "mechanism/running/move/RunnerAIMove.h"

namespace Vark::Mechanism {

class RunnerAIMove_Linear : public RunnerAIMove {
public:
    RunnerAIMove_Linear(engine::Ref<engine::Object> _target, PositionSetter _setposition);

    // isForcePlay has no effect; with isLookat the figure faces _end.
    void SetPath(float _startTime, engine::Vector3 _start, engine::Vector3 _end, float _reachTime, bool isForcePlay,
                 bool isLookat);

    engine::Vector3 GetStartPos() const override { return startPos; }
    engine::Vector3 GetEndPos() const override { return endPos; }
    float GetReachTime() const override { return reachTime; }
    float GetRemainTime(float fTime) const override { return reachTime - fTime; }

    float reachTime = 0.0f;

protected:
    void UpdatePosition(float t) override;
};

} // namespace Vark::Mechanism
