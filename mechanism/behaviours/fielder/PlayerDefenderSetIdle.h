#pragma once
// Vark::Mechanism::PlayerDefenderSetIdle: sends a fielder back to idle (trigger "Idle") from the
// normalized time TargetRate of the state on.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderSetIdle : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool PosChange = false;
    float TargetRate = 1;
};

} // namespace Vark::Mechanism
