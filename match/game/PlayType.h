#pragma once
// Match::PlayType: how the user takes part in a match: playing, quick play or watching.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(PlayType, (Play, 0), (Quick, 1), (View, 2), (Max, 3))

} // namespace Match
