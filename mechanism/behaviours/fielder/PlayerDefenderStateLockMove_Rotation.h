#pragma once
// Vark::Mechanism::PlayerDefenderStateLockMove_Rotation ("DEFENDER.DEFENSE"): the clip turns
// the fielder but does not move him.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateLockMove_Rotation : public PlayerStateMachineBase {
public:
    PlayerDefenderStateLockMove_Rotation();

    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
