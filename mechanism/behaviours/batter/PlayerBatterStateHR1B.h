#pragma once
// Vark::Mechanism::PlayerBatterStateHR1B ("ATTACKER.EVENT.HR.1B"): the trot to first base of the home-run
// trot; entering its machine puts the batter on the base it starts from and asks for the
// camera HomeRun_Base1.
#include "mechanism/behaviours/batter/PlayerBatterStateHR.h"

namespace Vark::Mechanism {

class PlayerBatterStateHR1B : public PlayerBatterStateHR {
public:
    PlayerBatterStateHR1B();

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
};

} // namespace Vark::Mechanism
