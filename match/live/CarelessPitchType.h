#pragma once
// CarelessPitchType: the careless pitch of a throw; Max is none.
#include "engine/core/Enum.h"

ENGINE_ENUM(CarelessPitchType, (CenterPitch, 0), (HitByPitch, 1), (WildPitch, 2), (Max, 3))
