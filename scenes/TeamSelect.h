#pragma once
// The records of the team carousel: a team (season team and club ids), the carousel's set of
// teams with its start and selected team, and the callback that reports a team.
#include <cstdint>
#include <functional>
#include <vector>

namespace TeamSelect {

class TeamBase {
public:
    TeamBase() = default;
    TeamBase(int32_t team, int32_t group) : teamTID(team), teamGroupTID(group) {}

    void Reset() {
        teamTID = 0;
        teamGroupTID = 0;
    }
    // A season team of a club.
    bool isValid() const { return teamTID >= 1 && teamGroupTID > 0; }
    // Both ids from the other record; nothing without one.
    void Set(const TeamBase* other) {
        if (!other) return;
        teamTID = other->teamTID;
        teamGroupTID = other->teamGroupTID;
    }

    int32_t teamTID = 0;
    int32_t teamGroupTID = 0;
};

class SetInfo {
public:
    void Reset() {
        lstTeams.clear();
        startTeam.Reset();
        selectedTeam.Reset();
    }

    // In page order.
    std::vector<TeamBase> lstTeams;
    TeamBase startTeam;
    TeamBase selectedTeam;
};

using dgOnTeamSelect = std::function<void(const TeamBase*)>;

} // namespace TeamSelect
