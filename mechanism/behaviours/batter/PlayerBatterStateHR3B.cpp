/*
 * Adds four states, two of them with a coach, and, on machine entry, starts the segment at Base3.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateHR3B.h"

namespace Vark::Mechanism {

PlayerBatterStateHR3B::PlayerBatterStateHR3B() : PlayerBatterStateHR("ATTACKER.EVENT.HR.3B") {
    for (const char* state : {"HR_3B_NORMAL", "HR_3B_WITH_COACH_1", "HR_3B_WITH_COACH_2", "HR_3B_TURN_AROUND"})
        AddHash(state, true);
}

void PlayerBatterStateHR3B::OnStateMachineEnter(engine::Animator&, int) {
    StartSegment(MBaseType::Base3, MCameraType::HomeRun_Base3);
}

} // namespace Vark::Mechanism
