/*
 * Hashes the pitcher's two wait clips under his wait machine's path; index 0 is "P_wait_1".
 */
#include "mechanism/behaviours/battery/PlayerPitcherStateWait.h"

namespace Vark::Mechanism {

PlayerPitcherStateWait::PlayerPitcherStateWait() {
    SetHashPath("DEFENDER.PITCHER.P_WAIT");
    m_nMotionWait = {engine::Animator::StringToHash(GetHashPath("P_wait_1")),
                     engine::Animator::StringToHash(GetHashPath("P_wait_2"))};
}

} // namespace Vark::Mechanism
