#pragma once
// Vark::Mechanism::PlayerRunnerStateHR ("ATTACKER.EVENT.R_HR"): the runners and the next batter
// waiting at home plate for the home-run batter.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerRunnerStateHR : public PlayerStateMachineBase {
public:
    PlayerRunnerStateHR();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // "HB_NEXT_BATTER", "HB_RUNNER_1", "HB_RUNNER_2".
    std::array<int, 3> runnerHome{};
};

} // namespace Vark::Mechanism
