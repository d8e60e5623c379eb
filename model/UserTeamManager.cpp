/*
 * Keeps the club and its team in step: each setter replaces both ids, looking up the team from the
 * club or both from a team-list row.
 */
#include "model/UserTeamManager.h"

#include "model/Utility.h"
#include "tables/TeamListTBL.h"

void UserTeamManager::Initialize() {
    teamGroupTID = 0;
    teamTID = 0;
    roster = std::make_unique<Roster>();
}

void UserTeamManager::SetTeamGroupTID(int value) {
    teamGroupTID = value;
    teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(value);
}

void UserTeamManager::SetTeamListTID(int teamListTID) {
    const TeamListData* data = Manage::Utility::GetTeamListData(teamListTID);
    if (!data) return;
    teamGroupTID = data->teamGroupTID;
    teamTID = data->teamTID;
}
