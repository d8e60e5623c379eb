#pragma once
// DEFENSE_GO_DUGOUT_TYPE: how a fielder leaves the field for the dugout.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(DEFENSE_GO_DUGOUT_TYPE, (GoDugout_Walk, 0), (GoDugout_Walk_To_Run, 1), (GoDugout_Run, 2),
            (GoDugout_Run_Clap, 3), (GoDugout_Turn, 4), (GoDugout_Pitcher, 5))

} // namespace Vark::Mechanism
