#pragma once
// Match::GameRecorder: the single entry for the statistics of a match. Its static events take the
// player concerned and reach that player's recorder; on top of that it follows the lead and names
// the pitchers of record (win, loss, save candidate, holds), keeps the tally of the current
// pitching stint, passes record reports to the match keeper and logs the plays.
#include "match/game/FieldType.h"
#include "match/live/GameSituationType.h"
#include "match/live/InningType.h"
#include "match/records/TeamRecorder.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"

#include <cstdint>
#include <memory>

namespace Match {

class GameManager;
class Player;
class SituationArena;
class Team;

class GameRecorder {
public:
    using PlayerPtr = std::shared_ptr<Player>;

    explicit GameRecorder(GameManager* manager);
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // The two team recorders on the sides and their scoreboard lines; nobody of record.
    bool Initialize();
    void GameStart();
    void GameEnd();
    void Reset();
    void Destroy();

    // ---- static events ----
    static void OnGameStart();
    static void OnGameEnd();
    static void OnStartPlayer(const PlayerPtr& player, int lineup, int order, bool isBatter);
    static void OnChangePlayer(const PlayerPtr& inPlayer, const PlayerPtr& outPlayer, bool isBatter,
                               uint8_t enterInning);
    static void OnEnterAtBat(const PlayerPtr& batter, const PlayerPtr& pitcher);
    static void OnSingleHit(const PlayerPtr& batter);
    static void OnDoubleHit(const PlayerPtr& batter);
    static void OnTripleHit(const PlayerPtr& batter);
    static void OnHomeRun(const PlayerPtr& batter);
    static void OnBaseOnBalls(const PlayerPtr& batter);
    static void OnHitByPitchedBall(const PlayerPtr& batter);
    static void OnSacrificeHit(const PlayerPtr& batter);
    static void OnBaseByError(const PlayerPtr& batter);
    static void OnStrikeOut(const PlayerPtr& batter);
    static void OnHitOut(const PlayerPtr& batter);
    static void OnAtBat(const PlayerPtr& batter);
    static void OnRunnerOut(const PlayerPtr& pitcher);
    static void OnStolenBase(const PlayerPtr& runner, bool isSucceeded);
    static void OnRunsSocred(const PlayerPtr& runner);
    static void OnRunsBattedIn(const PlayerPtr& batter, int point);
    static void OnError(const PlayerPtr& defender, int count);
    // A new situation-log entry of the current half inning for the player.
    static void OnSituation(GameSituationType type, const PlayerPtr& player, int extraValue);

    // ---- report hooks to the match keeper ----
    static void OnSendRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type, int32_t value);
    static void OnSendRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value);
    static void OnSendRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, StreakRecord::Value value);

    // ---- pitchers of record ----
    // After every turn: follows the lead.
    void ChangeScore();
    // After a pitching change, with the incoming pitcher.
    void ChangePitcher(PlayerRecorder* pitcher);
    // Every pitcher of the side with a charged run loses his hold.
    void CheckCancelHold(TeamRecorder* team);
    // Restores the pitchers of record of a match in progress.
    void ApplyPitchers(int winPID, int losePID, int savePID, int homeHC, int awayHC);
    // The recorder of the side's pitcher with that card id; none for an id of 0 or below.
    static PlayerRecorder* GetPitcherRecorder(int TID, const Team* team);

    int winPitcherUID() const;
    int losePitcherUID() const;
    int savePitcherUID() const;
    // The tally of the current pitching stint, created empty when missing.
    static PitcherRecord& InningPitcherRecord();
    // The mechanics' count of runners marked as scored.
    static int runnerCount();

    int awayTeamScore() const;
    int homeTeamScore() const;
    int inning() const;
    InningType inningType() const;
    int outCount() const;

    // The match being recorded; not owned.
    static inline GameManager* gameMgr = nullptr;
    static inline std::unique_ptr<PitcherRecord> curInningPitcher;

    std::unique_ptr<TeamRecorder> awayTeam;
    std::unique_ptr<TeamRecorder> homeTeam;
    FieldType leadTeam = FieldType::Max;
    // The decisions point into the team recorders above.
    PlayerRecorder* winPitcher = nullptr;
    PlayerRecorder* losePitcher = nullptr;
    PlayerRecorder* savePitcher = nullptr;

private:
    // Where the situation entries of the match are made; it lives while any of them does.
    std::shared_ptr<SituationArena> situationArena;

    static GameRecorder* Current();
    static void Tally(PitcherRecord::Type type);
    FieldType CalcLead() const;
    int Margin() const;
    TeamRecorder* Side(FieldType side) const;
    void ClearPitchers();
    void OnLeadChanged(FieldType lead, int margin);
    void OnLeadKept(FieldType lead, int margin);
};

} // namespace Match
