#pragma once
// Vark::Mechanism::PlayerBatterStateHR3B ("ATTACKER.EVENT.HR.3B"): the trot to third base of the home-run
// trot; entering its machine puts the batter on the base it starts from and asks for the
// camera HomeRun_Base3.
#include "mechanism/behaviours/batter/PlayerBatterStateHR.h"

namespace Vark::Mechanism {

class PlayerBatterStateHR3B : public PlayerBatterStateHR {
public:
    PlayerBatterStateHR3B();

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
};

} // namespace Vark::Mechanism
