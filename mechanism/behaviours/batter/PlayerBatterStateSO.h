#pragma once
// Vark::Mechanism::PlayerBatterStateSO ("ATTACKER.EVENT.SO"): marks the strike-out machine and
// names its "right" and "left" states.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerBatterStateSO : public PlayerStateMachineBase {
public:
    PlayerBatterStateSO();
};

} // namespace Vark::Mechanism
