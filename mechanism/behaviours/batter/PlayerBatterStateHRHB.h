#pragma once
// Vark::Mechanism::PlayerBatterStateHRHB ("ATTACKER.EVENT.HR.HB"): the arrival at home plate of the home-run
// trot; entering its machine puts the batter on the base it starts from and asks for the
// camera HomeRun_Score1.
#include "mechanism/behaviours/batter/PlayerBatterStateHR.h"

namespace Vark::Mechanism {

class PlayerBatterStateHRHB : public PlayerBatterStateHR {
public:
    PlayerBatterStateHRHB();

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
};

} // namespace Vark::Mechanism
