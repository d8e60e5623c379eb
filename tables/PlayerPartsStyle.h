#pragma once
// The appearance styles of a card; a total member means "not set".
#include "engine/core/Enum.h"

ENGINE_ENUM(armType, (undershirt_long, 0), (none, 1), (undershirt_short, 2), (undershirt_long_L, 10),
            (undershirt_long_R, 11), (undershirt_long_L_short_R, 20), (undershirt_long_R_short_L, 21), (total, 22))
ENGINE_ENUM(pantsType, (normal, 0), (over_socks, 1), (old_style, 2), (total, 3))
ENGINE_ENUM(helmetType, (normal, 0), (both, 1), (faceGuard, 2), (total, 3))
ENGINE_ENUM(capType, (normal, 0), (snapback, 1), (total, 2))
ENGINE_ENUM(bodyType, (normal, 0), (fat, 1), (buff, 2), (slim, 3), (total, 4))
