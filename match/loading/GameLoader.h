#pragma once
// Match::GameLoader: the progress of a match the match server keeps. Entering a match it restores
// the kept progress into the freshly built match (ApplyMatchGame); at the end of a match it
// rebuilds the data manager's result from the final numbers (ApplyMatchResult).
#include "match/game/PlayType.h"
#include "match/live/InningType.h"
#include "match/xrecord/xRunnerData.h"
#include "match/xrecord/xTeamLoadInfo.h"

#include <memory>
#include <vector>

class TeamRecord;
class UserPlayPattern;

namespace Match {

class DataManager;
class GameManager;
class GameResult;
class GameSituation;
class Team;

class GameLoader {
public:
    using PlayerList = std::vector<xPlayerData>;

    GameLoader() = default;

    // ---- resume ----
    // Kept substitutions, counts, records, inning, runners, situations, play pattern and pitchers
    // of record into the match, then its state; only the players in network mode.
    bool ApplyMatchGame(GameManager* gameMgr, bool isSimul);
    bool ApplyTeamPlayer(Team* team, const xTeamLoadInfo& teamData);
    bool ApplySeasonRecord(Team* team, const xTeamLoadInfo& teamData);
    bool ApplyTeamRecord(Team* team, const xTeamLoadInfo& teamData);
    bool ApplyGameInning(GameManager* gameMgr, bool isSimul);
    // pos: the runner role 11 to 13.
    bool ApplyGameRunner(GameManager* gameMgr, const xRunnerData& data, int pos);
    bool ApplyGameSituation(GameManager* gameMgr);
    bool ApplyUserPlayPattern(GameManager* gameMgr);
    bool ApplyGameRecord(GameManager* gameMgr, int winPID, int losePID, int savePID, int homeHC, int awayHC);
    bool ApplyGameState(GameManager* gameMgr);

    // ---- result ----
    bool ApplyMatchResult(DataManager* dataMgr);
    bool ApplyGameScore(DataManager* dataMgr);
    bool ApplyTeamRecord(GameResult* gResult);
    bool ApplyGameRecord(GameResult* gResult);
    // False, keeping the cleared log, without a kept log.
    bool ApplyGameSituation(GameResult* gResult);
    // A new team record from one side's kept numbers.
    bool ApplyTeamRecord(std::shared_ptr<TeamRecord>& teamRecord, xTeamLoadInfo& teamData);
    // Batting and pitching orders of the side's players from their slots and the substitutions.
    bool SetPlayerOrder(xTeamLoadInfo& teamInfo);

    // The first player in list order with those values, or none.
    static xPlayerData* GetBatter(int lineup, int order, PlayerList& players);
    static xPlayerData* GetPitcher(int order, PlayerList& players);
    static xPlayerData* GetPlayer(int cardTID, PlayerList& players);

    void LOG_GameInfo() const {}
    void LOG_TeamInfo() const {}
    void LOG_RunnerInfo() const {}
    void LOG_GameRecords() const {}
    void LOG_TeamRecords() const {}

    bool isNetMode = false;
    bool isContinue = false;
    PlayType playTypeBegin = PlayType::Play;
    PlayType playType = PlayType::Play;
    int playInning = 0;
    InningType playInningType = InningType::Top;
    int outCount = 0;
    int ballCount = 0;
    int strikeCount = 0;
    xTeamLoadInfo awayTeamInfo;
    xTeamLoadInfo homeTeamInfo;
    xRunnerData runner_01base;
    xRunnerData runner_02base;
    xRunnerData runner_03base;
    int mvpPlayerID = 0;
    int winPitcherID = 0;
    int losePitcherID = 0;
    int savePitcherID = 0;
    std::shared_ptr<GameSituation> gameSituation;
    std::shared_ptr<UserPlayPattern> userPlayPattern;

private:
    // The batter, then the pitcher and the fielders, with every other actor put away.
    static void RebuildField(GameManager& gameMgr);
};

} // namespace Match
