#pragma once
// Vark::Mechanism::PlayerRunnerStateLeadMove: a lead step off the base: the figure slides from
// the base (or the first lead point) to the lead point in moveTime seconds while the runner
// waits, and stands on that point when the state ends.
#include "engine/core/Vector3.h"
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerRunnerStateLeadMove : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool isSecond = false;
    float motionDist = 0.95f;
    float moveTime = 1;

    engine::Vector3 StartPos() const { return startPos; }
    engine::Vector3 EndPos() const { return endPos; }

private:
    engine::Vector3 startPos;
    engine::Vector3 endPos;
};

} // namespace Vark::Mechanism
