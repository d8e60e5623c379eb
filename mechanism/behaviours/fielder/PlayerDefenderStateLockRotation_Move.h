#pragma once
// Vark::Mechanism::PlayerDefenderStateLockRotation_Move ("DEFENDER.DEFENSE"): the clip moves
// the fielder but does not turn him.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateLockRotation_Move : public PlayerStateMachineBase {
public:
    PlayerDefenderStateLockRotation_Move();

    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
