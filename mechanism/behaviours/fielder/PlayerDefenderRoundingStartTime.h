#pragma once
// Vark::Mechanism::PlayerDefenderRoundingStartTime: hands the fielder the start of his rounding
// throw, Time seconds after the state is entered, for the fielders it applies to.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderRoundingStartTime : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float Time = 0;
    int ForceRoundingType = 0;
    int hitCatchParam = -1;
    bool isOnlyOutfielder = false;
    bool isOnlyInfielder = false;
};

} // namespace Vark::Mechanism
