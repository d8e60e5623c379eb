#pragma once
// Vark::Mechanism::RepositionFootStepStateMachine: the figure's shadow, name card and error marks
// follow its pelvis while the state's root motion moves the animator's object.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class RepositionFootStepStateMachine : public PlayerStateMachineBase {
public:
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Vark::Mechanism
