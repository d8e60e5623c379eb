#pragma once
// Vark::Mechanism::PlayerDefenderStateLockRotation ("DEFENDER.DEFENSE"): the clip neither moves
// nor turns the fielder.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateLockRotation : public PlayerStateMachineBase {
public:
    PlayerDefenderStateLockRotation();

    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
