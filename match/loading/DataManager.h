#pragma once
// Match::DataManager: carries one match from the mode scene into the match and back: mode and
// sub-mode, the play module to start with, the rules (SetInfo), both sides (TeamManager), the
// progress to resume, the in-match missions, and the result and reward handed back. It holds
// data only.
#include "app/GameMode.h"
#include "match/game/PlayType.h"
#include "match/loading/SetInfo.h"
#include "match/modules/PlayModuleType.h"
#include "match/team/TeamManager.h"

#include <memory>
#include <vector>

namespace Match {

class GameLoader;
class GameManager;
class GameMission;
class GameResult;
class GameReward;
class HRDerby;
class InGameMission;
class TeamInfo;

class DataManager {
public:
    // One past match of a side.
    class RecentRecordData {
    public:
        int awayTeamTID = 0;
        int homeTeamTID = 0;
        int awayScore = 0;
        int homeScore = 0;
        int state = 0;
    };

    explicit DataManager(GameMode mode);
    DataManager(GameMode mode, GameSubMode subMode);
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    bool Initialize();
    void Destroy();

    void ApplyGameMode(GameMode mode, GameSubMode subMode);
    // False for none, keeping the previous loader.
    bool ApplyGameLoader(std::shared_ptr<GameLoader> gLoader);
    void ApplyHRDerby(std::shared_ptr<HRDerby> derby) { hrDerby = std::move(derby); }
    void SetPlayTypeBegin(PlayType type) { playTypeBegin = type; }
    void SetPlayType(PlayType type) { playType = type; }
    void SetModuleType(PlayModuleType type) { moduleType = type; }
    void SetPlayStyle(PlayStyle style) { setInfo->playStyle = style; }
    // Nothing when the side has no set-up.
    void SetStartPitcher(FieldType fieldType, int idx);
    void SetRecentRecords(bool away, const RecentRecordData& data);
    // The module of the mode and sub-mode; Max, with an error line, for a pair without one.
    PlayModuleType GetDefaultModuleType() const;

    PlayStyle playStyle() const { return setInfo->playStyle; }
    bool isWithDH() const { return setInfo->isWithDH; }
    int awayTeamTID() const { return teamMgr->awayTeamTID(); }
    int homeTeamTID() const { return teamMgr->homeTeamTID(); }
    std::shared_ptr<TeamInfo> userTeamInfo() const { return teamMgr->GetUserTeam(); }
    bool isQuickPlay() const { return playType == PlayType::Quick; }

    // ---- in-match missions ----
    void AddInGameMission(std::shared_ptr<InGameMission> mission);
    // -1 removes all.
    void RemoveGameMission(int uID);
    void UpdateInGameMission(GameManager* gMgr, bool isMatchEnd);
    // Missions per group and the mission-table inning for the match's first inning.
    void GetInningPerMissionCount(int& maxCount, int& convertInning) const;
    void GenerateMission(int group, int maxCount, int convertInning);
    void DummyDBInGameMission(int flag);
    void SaveDBInGameMission(int flag);
    void OverLayDBInGameMission(int flag);
    bool LoadDBInGameMission(int flag);
    void ClearDBInGameMission(int flag);

    GameMode gameMode = GameMode::NetworkMatch;
    GameSubMode gameSubMode = GameSubMode::Basic_AI;
    std::shared_ptr<GameLoader> gameLoader;
    PlayType playTypeBegin = PlayType::Play;
    PlayType playType = PlayType::Play;
    PlayModuleType moduleType = PlayModuleType::Max;
    std::unique_ptr<SetInfo> setInfo;
    std::unique_ptr<TeamManager> teamMgr;
    std::unique_ptr<GameResult> gameResult;
    std::shared_ptr<HRDerby> hrDerby;
    std::vector<RecentRecordData> awayTeamRecentRecords;
    std::vector<RecentRecordData> homeTeamRecentRecords;
    std::unique_ptr<GameMission> gameMission;
    std::unique_ptr<GameReward> gameReward;
    bool isAllStar = false;
    // The match server's results read into the result and the reward.
    int resultsRead = 0;
};

} // namespace Match
