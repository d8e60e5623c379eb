#pragma once
// Vark::Mechanism::PlayerDefenderStateChangeInning: marks the states of the change of innings.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateChangeInning : public PlayerStateMachineBase {
public:

};

} // namespace Vark::Mechanism
