#pragma once
// Vark::Mechanism::PlayerRunnerStateLeadReturn: the return to the base from a lead: between
// moveTime and moveEndTime the figure is carried from where it stood toward the base (shortened
// or lengthened by distAdjust), root motion outside that window.
#include "engine/core/Vector3.h"
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerRunnerStateLeadReturn : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float moveTime = -1;
    float moveEndTime = -1;
    float distAdjust = 0;
    float moveEndTime_MinimumDist = -1;

    engine::Vector3 TargetPos() const { return targetPos; }
    float EndNormalizedTime() const { return endNormalizedTime; }

private:
    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    float targetNormalizedTime = 0;
    float endNormalizedTime = 1;
    bool isSetup = false;
};

} // namespace Vark::Mechanism
