#pragma once
// What a flying ball reports to the match while its path plays.
#include "engine/core/Enum.h"

ENGINE_ENUM(ObjectReportType, (BallImpact, 0), (BallEnd, 1), (BallDead, 2), (BallInfieldFlyJudgeTiming, 3), (Max, 4))
