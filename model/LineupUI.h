#pragma once
// LineupUI: the lineup screen's sort states.
#include "engine/core/Enum.h"

class LineupUI {
public:
    ENGINE_ENUM_IN_CLASS(SortState, int, (None, 0), (Team, 1), (Year, 2), (Name, 3), (Position, 4), (Lineup, 5),
                         (Overall, 6), (Star, 7), (Rankup, 8), (Levelup, 9))
};
