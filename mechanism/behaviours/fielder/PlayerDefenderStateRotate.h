#pragma once
// Vark::Mechanism::PlayerDefenderStateRotate ("DEFENDER.DEFENSE"): turns the fielder by a fixed
// Angle (mirrored for a left-hander) on entering the state; the first root-motion step then
// removes the offset the turn gave the root.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateRotate : public PlayerStateMachineBase {
public:
    PlayerDefenderStateRotate();

    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float Angle = 0;
    bool ifLockMove = false;
    bool checkShouldRotate = false;
    bool ClearRotate = false;

private:
    engine::Vector3 RootPosition_before;
};

} // namespace Vark::Mechanism
