#pragma once
// Vark::Mechanism::PlayerRunnerCastSetup: writes the state's cast variant into "nCastType" on
// entering and, after castChangeTime seconds, back to 0; with needMove the clip's root motion
// moves the animator's object.
#include "mechanism/behaviours/PlayerStateMachineBase.h"
#include "mechanism/running/RunCastType.h"

namespace Vark::Mechanism {

class PlayerRunnerCastSetup : public PlayerStateMachineBase {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    RunCastType runCastType = RunCastType::none;
    float castChangeTime = -1;
    bool needMove = false;

private:
    bool setChanged = true;
    float changeNorTime = -1;
};

} // namespace Vark::Mechanism
