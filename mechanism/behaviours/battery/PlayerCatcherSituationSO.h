#pragma once
// Vark::Mechanism::PlayerCatcherSituationSO ("DEFENDER.CATCHER.C_SITUATION.C_SO"): marks the
// catcher's strike-out gestures.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerCatcherSituationSO : public PlayerStateMachineBase {
public:
    PlayerCatcherSituationSO();

};

} // namespace Vark::Mechanism
