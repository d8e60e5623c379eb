#pragma once
// RosterType: the user's two card lists. A card's rosterNO is the type of the list holding it.
#include "engine/core/Enum.h"

ENGINE_ENUM(RosterType, (Inven, 0), (Lineup, 1), (Max, 2))
