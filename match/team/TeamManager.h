#pragma once
// Match::TeamManager: the sides' set-ups of one match, normally the away and the home side.
#include "match/team/TeamInfo.h"

#include <memory>
#include <vector>

namespace Match {

class TeamManager {
public:
    bool Initialize();
    void Destroy() { gameTeams.clear(); }
    void Cleanup() { gameTeams.clear(); }

    // Replaces the team of the same user code on the same side; none is ignored.
    void AddTeam(std::shared_ptr<TeamInfo> team);
    void RemoveTeam(int userCode);
    std::shared_ptr<TeamInfo> GetTeam(FieldType fieldType) const;
    std::shared_ptr<TeamInfo> GetTeam(int userCode) const;
    std::shared_ptr<TeamInfo> awayTeam() const { return GetTeam(FieldType::Away); }
    std::shared_ptr<TeamInfo> homeTeam() const { return GetTeam(FieldType::Home); }
    int awayTeamTID() const;
    int homeTeamTID() const;
    std::shared_ptr<TeamInfo> GetUserTeam() const;
    std::shared_ptr<TeamInfo> GetAITeam() const;
    bool IsUserTeam(int teamTID) const;
    int teamCount() const { return static_cast<int>(gameTeams.size()); }

    std::vector<std::shared_ptr<TeamInfo>> gameTeams;
};

} // namespace Match
