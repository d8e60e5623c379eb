#pragma once
// Vark::Mechanism::PlayerBatterStateHBP ("ATTACKER.EVENT.HBP"): marks the hit-by-pitch walk machine and
// names its "right" and "left" states.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerBatterStateHBP : public PlayerStateMachineBase {
public:
    PlayerBatterStateHBP();
};

} // namespace Vark::Mechanism
