#pragma once
// Vark::Mechanism::PlayerBatterStateBB ("ATTACKER.EVENT.BB"): the walk to first base, whose
// root motion moves the figure.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerBatterStateBB : public PlayerStateMachineBase {
public:
    PlayerBatterStateBB();

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    int bb_right = 0;
    int bb_left = 0;

private:
    bool IsWalk(int fullPathHash) const { return fullPathHash == bb_right || fullPathHash == bb_left; }
};

} // namespace Vark::Mechanism
