#pragma once
// Vark::Mechanism::AnimatorBatter ("ATTACKER.BATTER"): the swings, cancels, bunts and clearing
// of the batter's box whose root motion moves the figure.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <vector>

namespace Vark::Mechanism {

class AnimatorBatter : public PlayerStateMachineBase {
public:
    AnimatorBatter();

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Full-path hashes of the 88 states that drag the figure along, in the order they are added.
    std::vector<int> ListMovePos;
};

} // namespace Vark::Mechanism
