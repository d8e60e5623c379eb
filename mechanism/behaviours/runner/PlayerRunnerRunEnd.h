#pragma once
// Vark::Mechanism::PlayerRunnerRunEnd: a run-end clip that moves the figure from translateTime
// on; with calibrate its travel motionDelta is stretched on the ground to land on the target
// base. A runner who is out, in an out state, or home leaves for the dugout when it ends.
#include "engine/core/Vector3.h"
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerRunnerRunEnd : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float translateTime = 0;
    engine::Vector3 motionDelta;
    bool calibrate = false;
    bool isOutState = false;

    engine::Vector3 CalibrationRate() const { return calibrationRate; }

private:
    engine::Vector3 calibrationRate{1, 1, 1};
    float _transTime = 0;
};

} // namespace Vark::Mechanism
