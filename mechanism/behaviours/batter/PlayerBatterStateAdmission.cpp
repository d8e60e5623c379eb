/*
 * Hashes the fifteen right and fifteen left stretch states of the batter's entrance, so that code
 * can pick one by index.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateAdmission.h"

namespace Vark::Mechanism {

PlayerBatterStateAdmission::PlayerBatterStateAdmission() {
    SetHashPath("ATTACKER.EVENT.ADMISSION");
    for (size_t i = 0; i < stretch_right.size(); ++i) {
        // State names count from 1 and the arrays from 0: index 0 holds STRETCH_1, index 14
        // STRETCH_15.
        const std::string n = std::to_string(i + 1);
        stretch_right[i] = AddHash("RIGHT.STRETCH_" + n, true);
        stretch_left[i] = AddHash("LEFT.STRETCH_" + n, true);
    }
}

} // namespace Vark::Mechanism
