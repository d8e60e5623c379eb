#pragma once
// Vark::Mechanism::AnimatorRunner_EventAction ("ATTACKER.RUNNER.EVENT_ACTION"): the runner's
// turns, tag-ups and dead-ball stop, whose root motion moves the figure.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class AnimatorRunner_EventAction : public PlayerStateMachineBase {
public:
    AnimatorRunner_EventAction();

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    int balldead = 0;
    // Unused slots hold 0.
    std::array<int, 10> turn{};
    std::array<int, 10> tagup{};

private:
    bool IsMoving(int fullPathHash) const;
};

} // namespace Vark::Mechanism
