#include "mechanism/behaviours/battery/PlayerCatcherStateCatch.h"

namespace Vark::Mechanism {

PlayerCatcherStateCatch::PlayerCatcherStateCatch() {
    SetHashPath("DEFENDER.CATCHER.C_CATCH");
    // Catches 10 to 17 sit in the machines of the catch types 1, 2, 3, 4, 6, 7, 8 and 9.
    constexpr int kLateTypes[] = {1, 2, 3, 4, 6, 7, 8, 9};
    for (int n = 1; n <= 17; ++n) {
        const int type = n <= 9 ? n : kLateTypes[n - 10];
        const std::string path = "CATCH_TYPE " + std::to_string(type) + ".HD_catch" + std::to_string(n) + "_de";
        m_nMotionCatch_DE[static_cast<size_t>(n - 1)] = engine::Animator::StringToHash(GetHashPath(path));
    }
}

} // namespace Vark::Mechanism
