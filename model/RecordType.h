#pragma once
// RecordType: the kind of a card record. RecordCount: the integer slots of a batter or pitcher
// record, which is also the number of values per card in the per-card record messages.
#include "engine/core/Enum.h"

ENGINE_ENUM(RecordType, (Batter, 0), (Pitcher, 1), (Streak, 2), (Real, 3), (Total, 4), (Max, 5))

ENGINE_ENUM(RecordCount, (Max, 18))
