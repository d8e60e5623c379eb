#pragma once
// Vark::Mechanism::PlayerDefenderFeetCalibrate: keeps a fielder's feet on the mound: on entering,
// the offset between his mound height and the floor under him; in the IK pass the body is lowered
// by it, eased in over DurationTime and, with bounceBackOption, eased out again.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderFeetCalibrate : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool newSetup = true;
    float DurationTime = 0.2f;
    bool bounceBackOption = false;
    float bounceBackStartTime = 0;
    float bounceBackTime = 0;

    float YDiff() const { return yDiff; }

private:
    // The body offset at fTime.
    float Modify() const;

    float fTime = 0;
    float yDiff = 0;
};

} // namespace Vark::Mechanism
