#pragma once
// Vark::Mechanism::PlayerCatcherStateCatch ("DEFENDER.CATCHER.C_CATCH"): names the catcher's 17
// catch motions.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerCatcherStateCatch : public PlayerStateMachineBase {
public:
    PlayerCatcherStateCatch();

    // "CATCH_TYPE 1.HD_catch1_de" .. "CATCH_TYPE 9.HD_catch9_de", then catches 10 to 17.
    std::array<int, 17> m_nMotionCatch_DE{};
};

} // namespace Vark::Mechanism
