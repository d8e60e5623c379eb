#pragma once
// Vark::Mechanism::PlayerPitcherStateReturn ("DEFENDER.PITCHER.P_RETURN"): back to the rubber;
// the clip places and turns the pitcher.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerPitcherStateReturn : public PlayerStateMachineBase {
public:
    PlayerPitcherStateReturn();

    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
