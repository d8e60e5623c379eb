#pragma once
// CheerSoundType: the crowd's cheers; Max is the slot of cheers chosen by file.
#include "engine/core/Enum.h"

ENGINE_ENUM(CheerSoundType, (Hit_Home, 1), (Homerun_Home, 2), (StrikeOut_Home, 3), (Hit_Away, 4), (Homerun_Away, 5),
            (StrikeOut_Away, 6), (Max, 7))
