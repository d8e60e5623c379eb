#pragma once
// LineupUI: the lineup screen's tabs, selection states and sort states.
#include "engine/core/Enum.h"

class LineupUI {
public:
    ENGINE_ENUM_IN_CLASS(MainTab, int, (Batter, 0), (Pitcher, 1), (Trade, 2))
    // Which of the roster page's two cards are chosen: a lineup card, a card of the other list.
    ENGINE_ENUM_IN_CLASS(Select_State, int, (None, 0), (Roster_Only, 1), (Inven_Only, 2), (Both, 3))
    ENGINE_ENUM_IN_CLASS(SortState, int, (None, 0), (Team, 1), (Year, 2), (Name, 3), (Position, 4), (Lineup, 5),
                         (Overall, 6), (Star, 7), (Rankup, 8), (Levelup, 9))
};
