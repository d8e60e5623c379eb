#pragma once
// Vark::Mechanism::PlayerDefenderStateRotationAndMove ("DEFENDER.DEFENSE"): the clip turns and
// moves the fielder.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateRotationAndMove : public PlayerStateMachineBase {
public:
    PlayerDefenderStateRotationAndMove();

    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
