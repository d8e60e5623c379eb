/*
 * Adds eight arrival states, solo and multi, and, on machine entry, starts the segment at BaseH.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateHRHB.h"

namespace Vark::Mechanism {

PlayerBatterStateHRHB::PlayerBatterStateHRHB() : PlayerBatterStateHR("ATTACKER.EVENT.HR.HB") {
    for (const char* state : {"HR_HB_SOLO_NORMAL_1", "HR_HB_SOLO_NORMAL_2", "HR_HB_SOLO_NORMAL_3", "HR_HB_SOLO_TURN_AROUND_1", "HR_HB_SOLO_TURN_AROUND_2", "HR_HB_MULTI_WITH_NEXT", "HR_HB_MULTI_WITH_PREV_1", "HR_HB_MULTI_WITH_PREV_2"})
        AddHash(state, true);
}

void PlayerBatterStateHRHB::OnStateMachineEnter(engine::Animator&, int) {
    // The camera breaks the pattern of the other segments: it is HomeRun_Score1, not one named
    // after the base.
    StartSegment(MBaseType::BaseH, MCameraType::HomeRun_Score1);
}

} // namespace Vark::Mechanism
