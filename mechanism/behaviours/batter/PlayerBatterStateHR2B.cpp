/*
 * Adds two trot states and, on machine entry, starts the segment at Base2 with its matching
 * camera.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateHR2B.h"

namespace Vark::Mechanism {

PlayerBatterStateHR2B::PlayerBatterStateHR2B() : PlayerBatterStateHR("ATTACKER.EVENT.HR.2B") {
    for (const char* state : {"HR_2B_NORMAL_1", "HR_2B_NORMAL_2"})
        AddHash(state, true);
}

void PlayerBatterStateHR2B::OnStateMachineEnter(engine::Animator&, int) {
    StartSegment(MBaseType::Base2, MCameraType::HomeRun_Base2);
}

} // namespace Vark::Mechanism
