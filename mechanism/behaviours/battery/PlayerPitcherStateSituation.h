#pragma once
// Vark::Mechanism::PlayerPitcherStateSituation ("DEFENDER.PITCHER.P_SITUATION"): marks the
// pitcher's situation machine.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerPitcherStateSituation : public PlayerStateMachineBase {
public:
    PlayerPitcherStateSituation();

};

} // namespace Vark::Mechanism
