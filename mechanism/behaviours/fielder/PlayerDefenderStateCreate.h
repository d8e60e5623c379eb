#pragma once
// Vark::Mechanism::PlayerDefenderStateCreate ("DEFENDER.CREATE"): marks the fielders' start
// machine.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateCreate : public PlayerStateMachineBase {
public:
    PlayerDefenderStateCreate();
};

} // namespace Vark::Mechanism
