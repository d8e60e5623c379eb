#pragma once
// Vark::Mechanism::PlayerBatterState_BatOtherHand: on a clear-the-box state, the bat moves to the
// other hand while the state plays and back to the batting hand when it ends, unless another
// clear motion took over meanwhile.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerBatterState_BatOtherHand : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool bSafeMotion = false;
    bool bWaitMotion = false;
};

} // namespace Vark::Mechanism
