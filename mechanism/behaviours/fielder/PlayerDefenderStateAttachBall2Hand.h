#pragma once
// Vark::Mechanism::PlayerDefenderStateAttachBall2Hand ("DEFENDER.DEFENSE"): puts the ball into
// the throwing hand AttachTime seconds into the state, once per entry and only in the play that
// entered it.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderStateAttachBall2Hand : public PlayerStateMachineBase {
public:
    PlayerDefenderStateAttachBall2Hand();

    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float AttachTime = 0;

private:
    int CurrentPlayID = -1;
};

} // namespace Vark::Mechanism
