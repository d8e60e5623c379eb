#pragma once
// Vark::Mechanism::PlayerRunnerStateLeadWait: a runner waiting in his lead digs in once, 3 s
// after the state is entered.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerRunnerStateLeadWait : public PlayerStateMachineBase {
public:
    static constexpr float kLeadDigDelay = 3.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
