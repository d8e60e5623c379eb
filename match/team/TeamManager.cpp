/*
 * Holds the sides of one match in a single list and answers each lookup by walking it from the
 * front, so where several sides fit, the one added earliest is returned. AddTeam turns null away,
 * and the searches rely on that, as they dereference entries unchecked. A failed lookup gives
 * null, or 0 for a team id.
 */
#include "match/team/TeamManager.h"

#include <algorithm>

namespace Match {

bool TeamManager::Initialize() {
    gameTeams.clear();
    return true;
}

void TeamManager::AddTeam(std::shared_ptr<TeamInfo> team) {
    if (!team) return;
    // Two computer sides may share a user code; only the same side of the same user is replaced.
    std::erase_if(gameTeams, [&team](const std::shared_ptr<TeamInfo>& known) {
        return known->userCode == team->userCode && known->fieldType == team->fieldType;
    });
    // The newcomer goes to the back, so replacing a side can change which entry a lookup meets
    // first.
    gameTeams.push_back(std::move(team));
}

void TeamManager::RemoveTeam(int userCode) {
    std::erase_if(gameTeams, [userCode](const std::shared_ptr<TeamInfo>& known) { return known->userCode == userCode; });
}

std::shared_ptr<TeamInfo> TeamManager::GetTeam(FieldType fieldType) const {
    for (const auto& team : gameTeams)
        if (team->fieldType == fieldType) return team;
    return nullptr;
}

std::shared_ptr<TeamInfo> TeamManager::GetTeam(int userCode) const {
    for (const auto& team : gameTeams)
        if (team->userCode == userCode) return team;
    return nullptr;
}

int TeamManager::awayTeamTID() const {
    std::shared_ptr<TeamInfo> team = awayTeam();
    return team ? team->teamTID : 0;
}

int TeamManager::homeTeamTID() const {
    std::shared_ptr<TeamInfo> team = homeTeam();
    return team ? team->teamTID : 0;
}

std::shared_ptr<TeamInfo> TeamManager::GetUserTeam() const {
    for (const auto& team : gameTeams)
        if (team->myTeam) return team;
    return nullptr;
}

// In a match of two computer sides this is the one listed first.
std::shared_ptr<TeamInfo> TeamManager::GetAITeam() const {
    for (const auto& team : gameTeams)
        if (!team->myTeam) return team;
    return nullptr;
}

// Without a user side the answer is false even for id 0.
bool TeamManager::IsUserTeam(int teamTID) const {
    std::shared_ptr<TeamInfo> team = GetUserTeam();
    return team && team->teamTID == teamTID;
}

} // namespace Match
