/*
 * Turns the match server's description of a new match into the set-up of a DataManager.
 * ApplyMatchData drives the work: it resets the target, copies the rules, adds the recent records,
 * builds both sides and checks the stadium last. Each side is resolved against the club, team and
 * uniform tables and joins the team manager only after passing its checks. A failure is logged and
 * returned as false without undoing what was already written, so a set-up that failed is
 * incomplete.
 */
#include "match/loading/DataLoader.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetUpCheck.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/StringTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/UniformListTBL.h"

#include <algorithm>

namespace Match {

bool DataLoader::ApplyMatchData(DataManager* dataMgr) const {
    if (!dataMgr) return false;
    // Has to come first: it resets setInfo and initializes the team manager, so a later call would
    // wipe the rules copied below.
    dataMgr->Initialize();

    SetInfo& info = *dataMgr->setInfo;
    info.gameNo = gameNo;
    info.seasonNo = seasonNo;
    info.gameRule = gameRule;
    info.gameLevel = gameLevel;
    info.playStyle = playStyle;
    info.stadiumTID = stadiumTID;
    info.weatherTID = weatherTID;
    info.timeTID = timeTID;
    info.temperature = temperature;
    info.isWithDH = isWithDH;
    info.startInning = startInning;
    info.endInning = endInning;
    info.extendedInning = extendedInning;
    info.isTieBreak = isTieBreak;
    info.tieBreakStartInning = tieBreakStartInning;
    info.tieBreak2BRunner = tieBreak2BRunner;
    info.isCalledGame = isCalledGame;
    info.calledGameScoreGap = calledGameScoreGap;
    info.calledGameInning = calledGameInning;

    ApplyRecord(dataMgr, &awayRecord, true);
    ApplyRecord(dataMgr, &homeRecord, false);

    // The result is held back until the home side has been tried too, so one run logs the faults
    // of both sides.
    const bool away = ApplyTeamData(dataMgr, awayTeamData, FieldType::Away);
    if (!away) engine::Log::Error(engine::Format("[LOADER] Away team({0}) loading failed!", awayTeamData.userID));
    if (!ApplyTeamData(dataMgr, homeTeamData, FieldType::Home)) {
        engine::Log::Error(engine::Format("[LOADER] Home team({0}) loading failed!", homeTeamData.userID));
        return false;
    }
    if (!away) return false;
    // Both sides passed their check as they were built; the stadium is what is left.
    if (const std::string fault = SetUpCheck::StadiumFault(*dataMgr); !fault.empty()) {
        engine::Log::Error(fault);
        return false;
    }
    engine::Log::Info(engine::Format("[LOADER] Match({0}) data loading success!", gameNo));
    return true;
}

void DataLoader::ApplyRecord(DataManager* dataMgr, const std::vector<xTeamRecentRecord>* records, bool isAway) const {
    if (!dataMgr || !records) return;
    // Sorts a copy, because the records belong to the caller and are read-only here.
    std::vector<xTeamRecentRecord> sorted = *records;
    // CompareByDate decides the order, and matches it calls equal stay in the order received.
    // SetRecentRecords appends, so the sorted order becomes the order of the side's list.
    std::stable_sort(sorted.begin(), sorted.end(), [](const xTeamRecentRecord& a, const xTeamRecentRecord& b) {
        return xTeamRecentRecord::CompareByDate(&a, &b) < 0;
    });
    for (const xTeamRecentRecord& record : sorted) {
        DataManager::RecentRecordData data;
        data.awayTeamTID = record.awayTeamTID;
        data.homeTeamTID = record.homeTeamTID;
        data.awayScore = record.awayScore;
        data.homeScore = record.homeScore;
        data.state = record.state;
        dataMgr->SetRecentRecords(isAway, data);
    }
}

// Fills a TeamInfo completely before handing it over; each early return drops it, and the team
// manager does not see that side.
bool DataLoader::ApplyTeamData(DataManager* dataMgr, const xTeamLoadData& teamData, FieldType fieldType) const {
    if (!dataMgr) return false;
    const TeamGroupData* group = TeamGroupTBL::GetData(teamData.teamGroupNo);
    // The number is tried as a club first and, if no club has it, as a team whose club is then
    // looked up. Both ways continue from the club row that was found.
    if (!group) group = TeamGroupTBL::GetData(Manage::Utility::GetTeamGroupTIDFromTeamTID(teamData.teamGroupNo));
    if (!group) {
        engine::Log::Error(engine::Format("[LOADER] team({0}) table find failed!", teamData.teamGroupNo));
        return false;
    }
    const int teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(group->teamGroupNo);
    const TeamListData* team = Manage::Utility::GetTeamListData(teamTID);
    if (!team) {
        engine::Log::Error(engine::Format("[LOADER] team({0}) table find failed!", teamTID));
        return false;
    }
    // Falls back to the team's default uniform when the requested one is not in the table. The row
    // can still be null after that, which is why it is tested again where the away and home
    // uniforms are chosen.
    const UniformListData* uniform = UniformListTBL::GetData(teamData.teamUniformTID);
    if (!uniform) uniform = UniformListTBL::GetData(team->teamUniform);

    auto info = std::make_shared<TeamInfo>();
    info->myTeam = teamData.IsUserTeam();
    info->userCode = teamData.userID;
    // A side the server names not is named in the device's language.
    info->teamName = teamData.teamName.empty() ? Manage::Utility::GetString(group->teamNameFullNo) : teamData.teamName;
    info->fieldType = fieldType;
    info->teamTID = teamData.teamGroupNo;
    info->teamGroupTID = group->teamGroupNo;
    info->players = BuildLineup(teamData.players);
    // A card the tables do not know would play as a phantom: the side is refused (the build has
    // logged the card).
    if (std::find(info->players.begin(), info->players.end(), nullptr) != info->players.end()) return false;
    info->starter = teamData.starter;
    // A uniform number of 0 selects the team's default.
    info->teamUniformTID = teamData.teamUniformTID != 0 ? teamData.teamUniformTID : team->teamUniform;
    // A number from 1 up is taken as sent; otherwise the uniform row supplies it. With 0 sent, the
    // row's awayTID is used, or 0 when there is no row.
    info->awayUniformTID = teamData.awayUniformTID >= 1 ? teamData.awayUniformTID : (uniform ? uniform->awayTID : 0);
    info->homeUniformTID = teamData.homeUniformTID >= 1 ? teamData.homeUniformTID : (uniform ? uniform->homeTID : 0);
    info->countryCode = teamData.countryCode;
    info->profileID = teamData.profileID;
    info->rank = teamData.rank;
    info->rankPoint = teamData.rankPoint;
    info->userTierGrade = teamData.userTierGrade;
    info->userTierLv = teamData.userTierLv;

    // Asked only after players and starter are filled in, as the pitcher comes from this TeamInfo.
    if (!info->startPitcher()) {
        engine::Log::Error(engine::Format("[LOADER] {0} team({1}) starter({2}) isn't exists!", fieldType,
                                          teamData.teamGroupNo, teamData.starter));
        return false;
    }
    // SideFault describes the fault in text; an empty text means that the side is accepted.
    if (const std::string fault = SetUpCheck::SideFault(*info); !fault.empty()) {
        engine::Log::Error(fault);
        return false;
    }
    // The last step, so the team manager receives only sides that passed every check above.
    dataMgr->teamMgr->AddTeam(info);
    engine::Log::Info(engine::Format("[LOADER] Team build success! : {0}, {1}, {2}, {3}", dataMgr->gameMode,
                                     fieldType, info->teamTID, info->userCode));
    return true;
}

DataLoader::PlayerList DataLoader::BuildLineup(const std::vector<xPlayerData>& players) {
    PlayerList cards;
    cards.reserve(players.size());
    // A card that could not be built is still pushed, which keeps each card at the index of its
    // record. ApplyTeamData then looks for such empty slots and refuses the side.
    for (const xPlayerData& record : players) cards.push_back(record.BuildPlayer());
    return cards;
}

} // namespace Match
