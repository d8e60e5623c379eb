/*
 * Keeps the figure on the clip's root and decides, when a run-end state exits, whether the runner
 * heads for the dugout. The constructor hashes the states, and two lookups sort them into those
 * that always send him off and those that do so only if he is out. OnStateExit asks both about the
 * state being left. The states ending in "sliding" are in neither group, so leaving one changes
 * nothing and the decision falls to a later state.
 */
#include "mechanism/behaviours/runner/AnimatorRunner_RunEnd.h"

#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

AnimatorRunner_RunEnd::AnimatorRunner_RunEnd() {
    SetHashPath("ATTACKER.RUNNER.RUN_ACTION.RUN_END");
    base1_normal = AddHash("BASE_1.NORMAL.normal_1b_end", true);
    base1_compete_1 = AddHash("BASE_1.COMPETE_1.compete1_1b_return_end", true);
    base1_compete_2 = AddHash("BASE_1.COMPETE_2.compete2_1b_return_end", true);
    base1_out = AddHash("BASE_1.OUT.out_1b", true);
    base1_over_return_1 = AddHash("BASE_1.OVER_RETURN_1.over_return1_1b", true);
    base1_over_return_2 = AddHash("BASE_1.OVER_RETURN_2.over_return2_1b_end", true);
    // Three states share the ending normal_2b3b_end; the leading part of the path is what tells
    // them apart, so it must stay complete.
    base1_break = AddHash("BASE_1.BREAK.normal_2b3b_end", true);
    base23_normal = AddHash("BASE_2_3.NORMAL.normal_2b3b_end", true);
    base23_break = AddHash("BASE_2_3.BREAK.normal_2b3b_end", true);
    base23_head_first = AddHash("BASE_2_3.HEAD_FIRST.sliding", true);
    base23_head_first_safe = AddHash("BASE_2_3.HEAD_FIRST.safe", true);
    base23_head_first_out = AddHash("BASE_2_3.HEAD_FIRST.out_move", true);
    base23_leg = AddHash("BASE_2_3.LEG.sliding", true);
    base23_leg_safe = AddHash("BASE_2_3.LEG.safe", true);
    base23_leg_out = AddHash("BASE_2_3.LEG.out_move", true);
    base23_over_return = AddHash("BASE_2_3.OVER_RETURN.over_return_3b", true);
    base4_touch = AddHash("BASE_4.TOUCH.sliding", true);
    base4_touch_safe = AddHash("BASE_4.TOUCH.safe_move", true);
    base4_touch_out = AddHash("BASE_4.TOUCH.out_move", true);
    base4_leg = AddHash("BASE_4.LEG.sliding", true);
    base4_leg_safe = AddHash("BASE_4.LEG.safe", true);
    base4_leg_out = AddHash("BASE_4.LEG.out_move", true);
    base4_head_first = AddHash("BASE_4.HEAD_FIRST.sliding", true);
    base4_head_first_safe = AddHash("BASE_4.HEAD_FIRST.safe_move", true);
    base4_head_first_out = AddHash("BASE_4.HEAD_FIRST.out_move", true);
    base4_normal = AddHash("BASE_4.NORMAL.normal", true);
}

// Holds the out states of every base and the finishes at home plate, safe ones included: a runner
// who reaches home has no base left to stand on. A new out or home finish must be added here, or
// its runner will not be sent off on exit.
bool AnimatorRunner_RunEnd::AlwaysLeaves(int h) const {
    for (int state : {base1_out, base23_head_first_out, base23_leg_out, base4_touch_out, base4_leg_out,
                      base4_head_first_out, base4_touch_safe, base4_leg_safe, base4_head_first_safe, base4_normal})
        if (h == state) return true;
    return false;
}

// Holds arrivals at first, second and third base, where a safe runner must stay. The clip alone
// does not tell the result, so the caller also checks isOut(). The safe slides at second and third
// are here too, while the safe finishes at home are in AlwaysLeaves.
bool AnimatorRunner_RunEnd::LeavesWhenOut(int h) const {
    for (int state : {base1_normal, base1_compete_1, base1_compete_2, base1_over_return_1, base1_over_return_2,
                      base1_break, base23_normal, base23_break, base23_head_first_safe, base23_leg_safe,
                      base23_over_return})
        if (h == state) return true;
    return false;
}

void AnimatorRunner_RunEnd::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FollowRoot(animator, false);
}

void AnimatorRunner_RunEnd::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FollowRoot(animator, false);
}

void AnimatorRunner_RunEnd::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    RunnerAI* runner = aiRunner();
    if (!runner) return;
    // The hash comes from the state info passed to the exit callback, so the test concerns the
    // state that is ending. For example, leaving base1_normal sends an out runner to the dugout
    // and leaves a safe one alone, while leaving base4_normal sends him without asking isOut().
    const int h = stateInfo.fullPathHash;
    if (AlwaysLeaves(h) || (LeavesWhenOut(h) && runner->isOut())) runner->SetRunnerState(runnerState::moveDugout, 0, false);
}

} // namespace Vark::Mechanism
