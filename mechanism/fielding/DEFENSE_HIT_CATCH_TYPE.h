#pragma once
// DEFENSE_HIT_CATCH_TYPE: the kind of a planned catch of a batted ball; a fumbled catch adds 100.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// clang-format off
ENGINE_ENUM(DEFENSE_HIT_CATCH_TYPE,
    (None, 0), (Fly_Easy, 1), (Fly_Tough, 2), (Fly_Dynamic, 3), (Fly_Linedrive, 4), (Ground_Easy, 5),
    (Ground_Tough, 6), (Ground_Dynamic, 7), (Ground_Linedrive, 8), (Catch_Fumble, 100), (Fly_Easy_Fumble, 101),
    (Fly_Tough_Fumble, 102), (Fly_Dynamic_Fumble, 103), (Fly_Linedrive_Fumble, 104), (Ground_Easy_Fumble, 105),
    (Ground_Tough_Fumble, 106), (Ground_Dynamic_Fumble, 107), (Ground_Linedrive_Fumble, 108))
// clang-format on

} // namespace Vark::Mechanism
