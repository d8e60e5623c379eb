#pragma once
// Vark::Mechanism::PlayerDefenderStateSituation ("DEFENDER.SITUATION"): marks the fielders'
// situation machine.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateSituation : public PlayerStateMachineBase {
public:
    PlayerDefenderStateSituation();
};

} // namespace Vark::Mechanism
