/*
 * Adds three trot states and, on machine entry, starts the segment at Base1.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateHR1B.h"

namespace Vark::Mechanism {

// The base constructor sets the path before this body adds names.
PlayerBatterStateHR1B::PlayerBatterStateHR1B() : PlayerBatterStateHR("ATTACKER.EVENT.HR.1B") {
    for (const char* state : {"HR_1B_NORMAL_1", "HR_1B_NORMAL_2", "HR_1B_WITH_COACH"})
        AddHash(state, true);
}

void PlayerBatterStateHR1B::OnStateMachineEnter(engine::Animator&, int) {
    StartSegment(MBaseType::Base1, MCameraType::HomeRun_Base1);
}

} // namespace Vark::Mechanism
