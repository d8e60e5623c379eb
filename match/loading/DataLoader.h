#pragma once
// Match::DataLoader: a new match as the match server describes it, the rules and both sides;
// ApplyMatchData turns it into the match set-up of a DataManager.
#include "match/game/FieldType.h"
#include "match/loading/SetInfo.h"
#include "match/xrecord/xTeamLoadData.h"
#include "match/xrecord/xTeamRecentRecord.h"
#include "tables/GameLevel.h"

#include <memory>
#include <vector>

class PlayerBase;

namespace Match {

class DataManager;

class DataLoader {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    // The rules, the recent records and both sides into the set-up; false when a side fails or
    // SetUpCheck refuses the set-up.
    bool ApplyMatchData(DataManager* dataMgr) const;
    // The side's recent matches, latest first, into its recent-record list.
    void ApplyRecord(DataManager* dataMgr, const std::vector<xTeamRecentRecord>* records, bool isAway) const;
    // The side's TeamInfo with its cards into the team manager; false without a club, a team, a
    // card of every record or a starting pitcher, or for a side SetUpCheck refuses.
    bool ApplyTeamData(DataManager* dataMgr, const xTeamLoadData& teamData, FieldType fieldType) const;
    // One card per record in order; a failed build leaves its slot empty.
    static PlayerList BuildLineup(const std::vector<xPlayerData>& players);
    void LOG_GameInfo() const {}
    void LOG_TeamInfo() const {}

    int gameNo = 0;
    int seasonNo = 0;
    BallCountRule gameRule = BallCountRule::Normal;
    GameLevel gameLevel = GameLevel::VeryEasy;
    PlayStyle playStyle = PlayStyle::All;
    int stadiumTID = 0;
    int weatherTID = 0;
    int timeTID = 0;
    float temperature = 0.0f;
    bool isWithDH = true;
    int startInning = 1;
    int endInning = 9;
    int extendedInning = 12;
    bool isTieBreak = false;
    int tieBreakStartInning = 0;
    int tieBreak2BRunner = 0;
    bool isCalledGame = false;
    int calledGameScoreGap = 0;
    int calledGameInning = 0;
    bool isAllStar = false;
    xTeamLoadData awayTeamData;
    xTeamLoadData homeTeamData;
    std::vector<xTeamRecentRecord> awayRecord;
    std::vector<xTeamRecentRecord> homeRecord;
};

} // namespace Match
