#pragma once
// Match::SetUpCheck: whether a match set-up can be played, looked at before the match is built:
// both sides of a known club, each card with its player row and listed once, its batting and
// pitching slots in range and taken once, the nine batting places filled, a starting pitcher and
// a catcher in the order, and a stadium of the stadium table (0: none chosen). The first fault
// found is refused with one error line naming it.
#include <string>

namespace Match {

class DataManager;
class TeamInfo;

class SetUpCheck {
public:
    SetUpCheck() = delete;

    // The line of the set-up's first fault; empty when it can be played.
    static std::string Fault(const DataManager& data);
    // The line of the side's first fault; empty when it can be played.
    static std::string SideFault(const TeamInfo& side);
    // The line of a stadium the stadium table does not know; empty for a known one or 0.
    static std::string StadiumFault(const DataManager& data);
    // True when it can be played; otherwise false after the fault's error line.
    static bool Check(const DataManager& data);

    // The side's club, found from its club id or its team id without a table line; 0 when none.
    static int ClubOf(const TeamInfo& side);
    // The stadium of the club's latest season; 0 when none.
    static int HomeStadiumOf(int club);
};

} // namespace Match
