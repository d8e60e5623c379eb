#pragma once
// AI_REPORT: the judgement reports of the mechanics to the match.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(AI_REPORT, (eAR_NONE, 0), (eAR_FLY_CATCH, 1), (eAR_DEFENDER_BASE_CATCH, 2), (eAR_ATTACKER_BASE_REACH, 3),
            (eAR_DEFENDER_BASE_REACH, 4), (eAR_DEFENDER_BASE_TAG, 5), (eAR_ERRORBALL_CATCH, 6))

} // namespace Vark::Mechanism
