#pragma once
// Vark::Mechanism::PlayerObjectSetBodyTransform: when a runner's state ends, stands the figure
// on its foot-step point and, unless the play is a home run, turns it by rotateYAngle when the
// runner is in NextState.
#include "mechanism/behaviours/PlayerStateMachineBase.h"
#include "mechanism/running/runnerState.h"

namespace Vark::Mechanism {

class PlayerObjectSetBodyTransform : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool setBodyPosition = true;
    float rotateYAngle = 0;
    runnerState NextState = runnerState::reach;
};

} // namespace Vark::Mechanism
