#pragma once
// MoneyType: the game's currencies.
#include "engine/core/Enum.h"

ENGINE_ENUM(MoneyType, (Gold, 0), (Cash, 1), (Charge, 2), (GoldenBall, 3), (Max, 4))
