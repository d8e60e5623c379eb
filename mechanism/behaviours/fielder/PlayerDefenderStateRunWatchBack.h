#pragma once
// Vark::Mechanism::PlayerDefenderStateRunWatchBack ("DEFENDER.DEFENSE"): a fielder running out
// looks back at the ball until it is farther from home plate than he is ("RunWatchFront").
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateRunWatchBack : public PlayerStateMachineBase {
public:
    PlayerDefenderStateRunWatchBack();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
