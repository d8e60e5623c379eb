#pragma once
// Vark::Mechanism::PlayerCatcherDefense ("DEFENDER.CATCHER.C_DEFENCE"): marks the catcher's
// fielding machine.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerCatcherDefense : public PlayerStateMachineBase {
public:
    PlayerCatcherDefense();

};

} // namespace Vark::Mechanism
