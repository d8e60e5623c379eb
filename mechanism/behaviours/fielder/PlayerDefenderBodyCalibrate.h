#pragma once
// Vark::Mechanism::PlayerDefenderBodyCalibrate: leans a fielder's upper body by CalibrationAngle
// (mirrored for a left-hander) between the normalized times StartTime and EndTime; with setIdle
// the fielder goes back to idle once the clip has played.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerDefenderBodyCalibrate : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float CalibrationAngle = 0;
    float StartTime = 0;
    float EndTime = 1;
    bool PosChange = false;
    bool setIdle = true;

private:
    float reductionRate = 1;
};

} // namespace Vark::Mechanism
