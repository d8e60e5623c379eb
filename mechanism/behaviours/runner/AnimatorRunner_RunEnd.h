#pragma once
// Vark::Mechanism::AnimatorRunner_RunEnd ("ATTACKER.RUNNER.RUN_ACTION.RUN_END"): arriving,
// sliding, out and safe at each base. The figure follows the clips; a runner who is out or has
// scored leaves for the dugout when his finishing state ends.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class AnimatorRunner_RunEnd : public PlayerStateMachineBase {
public:
    AnimatorRunner_RunEnd();

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    int base1_normal = 0;
    int base1_compete_1 = 0;
    int base1_compete_2 = 0;
    int base1_out = 0;
    int base1_over_return_1 = 0;
    int base1_over_return_2 = 0;
    int base1_break = 0;
    int base23_normal = 0;
    int base23_break = 0;
    int base23_head_first = 0;
    int base23_head_first_safe = 0;
    int base23_head_first_out = 0;
    int base23_leg = 0;
    int base23_leg_safe = 0;
    int base23_leg_out = 0;
    int base23_over_return = 0;
    int base4_touch = 0;
    int base4_touch_safe = 0;
    int base4_touch_out = 0;
    int base4_leg = 0;
    int base4_leg_safe = 0;
    int base4_leg_out = 0;
    int base4_head_first = 0;
    int base4_head_first_safe = 0;
    int base4_head_first_out = 0;
    int base4_normal = 0;

private:
    bool AlwaysLeaves(int fullPathHash) const;
    bool LeavesWhenOut(int fullPathHash) const;
};

} // namespace Vark::Mechanism
