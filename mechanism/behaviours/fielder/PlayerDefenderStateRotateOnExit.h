#pragma once
// Vark::Mechanism::PlayerDefenderStateRotateOnExit ("DEFENDER.DEFENSE"): turns the fielder by a
// fixed Angle when the state ends, if asked for ("ShouldRotate_OnExit") or forced.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateRotateOnExit : public PlayerStateMachineBase {
public:
    PlayerDefenderStateRotateOnExit();

    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float Angle = 0;
    bool ifLockMove = false;
    bool forceTurn = false;

private:
    engine::Vector3 RootPosition_before;
};

} // namespace Vark::Mechanism
