#pragma once
// Match::GameResult: what a finished match hands back to the mode scene: the final scoreboard,
// the situation log, the user's play pattern, both sides' records and the pitchers of record.
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"
#include "match/live/InningType.h"
#include "model/TeamRecord.h"
#include "model/UserPlayPattern.h"

#include <cstdint>
#include <memory>

namespace Match {

class GameManager;

class GameResult {
public:
    // Copies of the live scoreboard, log and pattern, the sides' records, the pitchers of record
    // and the starters; the MVP and the finish inning and half are left as they are.
    void GatherBy(const GameManager& gameMgr);
    // Everything but the MVP and the finish inning and half to none or 0.
    void Clear();
    // The same objects, not copies; not the MVP or the finish inning and half.
    void CopyTo(GameResult& gRst) const;

    bool isValid() const { return gameScore != nullptr; }
    int awayScore() const { return gameScore ? gameScore->awayScore() : 0; }
    int homeScore() const { return gameScore ? gameScore->homeScore() : 0; }
    int awayDeltaScore() const { return awayScore() - homeScore(); }
    int homeDeltaScore() const { return homeScore() - awayScore(); }
    // The winning pitcher for the side that won, else the losing one (both on a draw).
    int awayPitcherTID() const { return awayDeltaScore() >= 1 ? winPitcherTID : losePitcherTID; }
    int homePitcherTID() const { return homeDeltaScore() >= 1 ? winPitcherTID : losePitcherTID; }
    // 0 on a draw.
    int32_t winUserID() const;
    int32_t loseUserID() const;

    std::shared_ptr<GameScoreboard> gameScore;
    std::shared_ptr<GameSituation> gameSituation;
    std::shared_ptr<UserPlayPattern> userPlayPattern;
    std::shared_ptr<TeamRecord> awayTeamRecord;
    std::shared_ptr<TeamRecord> homeTeamRecord;
    int32_t mvpPlayerTID = 0;
    int32_t winPitcherTID = 0;
    int32_t losePitcherTID = 0;
    int32_t savePitcherTID = 0;
    int32_t awayStarterTID = 0;
    int32_t homeStarterTID = 0;
    int32_t finishInning = 0;
    InningType finishInningType = InningType::Top;
};

} // namespace Match
