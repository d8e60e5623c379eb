#pragma once
// Vark::Mechanism::PlayerDefenderSetGoDugOutType: hands the fielder his walk to the dugout:
// its type, starting Time seconds after the state is entered.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderSetGoDugOutType : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    int Type = 0;
    float Time = 0;
};

} // namespace Vark::Mechanism
