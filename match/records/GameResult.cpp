/*
 * Takes a snapshot of a match from its manager and tells which user won or lost it. GatherBy fills
 * the object, CopyTo hands its contents to another one and Clear drops them. The winner is worked
 * out on request from the held scoreboard and side records, so the answer follows whatever was
 * gathered last.
 */
#include "match/records/GameResult.h"

#include "match/game/GameManager.h"
#include "model/PlayerBase.h"

namespace Match {

namespace {

int32_t UserOf(const std::shared_ptr<TeamRecord>& record) { return record ? record->userID : 0; }

} // namespace

// What the manager lacks becomes none or 0, except the play pattern and the starter ids: these
// keep their old value, so a reused object needs Clear first.
void GameResult::GatherBy(const GameManager& gameMgr) {
    const GameInfo* info = gameMgr.gameInfo.get();
    gameScore = info && info->gameScore ? info->gameScore->Clone() : nullptr;
    gameSituation = gameMgr.gameSituation ? gameMgr.gameSituation->Clone() : nullptr;
    if (gameMgr.userPlayPattern) userPlayPattern = std::make_shared<UserPlayPattern>(gameMgr.userPlayPattern->Clone());
    const GameRecorder* recorder = gameMgr.gameRecorder.get();
    awayTeamRecord = recorder && recorder->awayTeam ? recorder->awayTeam->GetTeamRecord() : nullptr;
    homeTeamRecord = recorder && recorder->homeTeam ? recorder->homeTeam->GetTeamRecord() : nullptr;
    winPitcherTID = recorder ? recorder->winPitcherUID() : 0;
    losePitcherTID = recorder ? recorder->losePitcherUID() : 0;
    savePitcherTID = recorder ? recorder->savePitcherUID() : 0;
    auto starterOf = [](const Team* team) -> std::shared_ptr<PlayerBase> {
        return team && team->teamInfo ? team->teamInfo->startPitcher() : nullptr;
    };
    if (auto starter = starterOf(gameMgr.awayTeam.get())) awayStarterTID = starter->cardTID();
    if (auto starter = starterOf(gameMgr.homeTeam.get())) homeStarterTID = starter->cardTID();
}

void GameResult::Clear() {
    gameScore.reset();
    gameSituation.reset();
    userPlayPattern.reset();
    awayTeamRecord.reset();
    homeTeamRecord.reset();
    winPitcherTID = 0;
    losePitcherTID = 0;
    savePitcherTID = 0;
    awayStarterTID = 0;
    homeStarterTID = 0;
}

// Clearing the source later drops only its own pointers; the target keeps the objects alive.
void GameResult::CopyTo(GameResult& gRst) const {
    gRst.gameScore = gameScore;
    gRst.gameSituation = gameSituation;
    gRst.userPlayPattern = userPlayPattern;
    gRst.awayTeamRecord = awayTeamRecord;
    gRst.homeTeamRecord = homeTeamRecord;
    gRst.winPitcherTID = winPitcherTID;
    gRst.losePitcherTID = losePitcherTID;
    gRst.savePitcherTID = savePitcherTID;
    gRst.awayStarterTID = awayStarterTID;
    gRst.homeStarterTID = homeStarterTID;
}

// At 5 to 3 for the away side its delta is 2, so its user is returned. Without a scoreboard both
// scores count as 0, a draw; a winner without a record also gives 0.
int32_t GameResult::winUserID() const {
    if (awayDeltaScore() >= 1) return UserOf(awayTeamRecord);
    if (homeDeltaScore() >= 1) return UserOf(homeTeamRecord);
    return 0;
}

int32_t GameResult::loseUserID() const {
    if (awayDeltaScore() >= 1) return UserOf(homeTeamRecord);
    if (homeDeltaScore() >= 1) return UserOf(awayTeamRecord);
    return 0;
}

} // namespace Match
