#pragma once
// Match::xTeamLoadInfo: one side's kept progress of a match: inning scores, counts, players,
// records and substitutions.
#include "match/xrecord/xChangeData.h"
#include "match/xrecord/xInningScore.h"
#include "match/xrecord/xPlayerData.h"
#include "match/xrecord/xPlayerRecord.h"
#include "match/xrecord/xStreakRecord.h"
#include "model/IRecord.h"

#include <memory>
#include <vector>

namespace Match {

class xTeamLoadInfo {
public:
    xTeamLoadInfo() { inningScore.reserve(12); }

    // The sum of the inning scores.
    int score() const {
        int sum = 0;
        for (const xInningScore& inning : inningScore) sum += inning.score;
        return sum;
    }

    int userID = 0;
    int teamTID = 0;
    std::vector<xInningScore> inningScore;
    int errorCount = 0;
    int hitCount = 0;
    int ballCount = 0;
    int runCount = 0;
    int pitchCount = 0;
    int batterIndex = 0;
    int holdCondition = 0;
    std::vector<xPlayerData> players;
    std::vector<xPlayerRecord> batterRecords;
    std::vector<xPlayerRecord> pitcherRecords;
    std::vector<xStreakRecord> streakRecords;
    std::vector<xChangeData> changeDatas;
    std::vector<std::shared_ptr<IRecord>> seasonRecords;
};

} // namespace Match
