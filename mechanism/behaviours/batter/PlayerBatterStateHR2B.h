#pragma once
// Vark::Mechanism::PlayerBatterStateHR2B ("ATTACKER.EVENT.HR.2B"): the trot to second base of the home-run
// trot; entering its machine puts the batter on the base it starts from and asks for the
// camera HomeRun_Base2.
#include "mechanism/behaviours/batter/PlayerBatterStateHR.h"

namespace Vark::Mechanism {

class PlayerBatterStateHR2B : public PlayerBatterStateHR {
public:
    PlayerBatterStateHR2B();

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
};

} // namespace Vark::Mechanism
