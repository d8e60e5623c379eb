#pragma once
// Vark::Mechanism::PlayerPitcherStateDefense ("DEFENDER.PITCHER.P_DEFENCE"): marks the
// pitcher's fielding machine.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerPitcherStateDefense : public PlayerStateMachineBase {
public:
    PlayerPitcherStateDefense();

};

} // namespace Vark::Mechanism
