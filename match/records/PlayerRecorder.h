#pragma once
// Match::PlayerRecorder: one player's records in a match: the match batter and pitcher records,
// the streaks (the user's own team only), the season records from the set-up and their combined
// total, and the pitcher faced in the current plate appearance. The plate-appearance events turn
// into counter changes of the batter, the opposing pitcher, the side's scoreboard line and the
// streaks; every changed counter is reported with its new value.
#include "model/BatterRecord.h"
#include "model/IRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"
#include "model/TotalRecord.h"
#include "net/GameKeeperPlace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Match {

class Player;
class TeamRecorder;

class PlayerRecorder {
public:
    // The season records handed over by the match set-up.
    class SeasonRecord {
    public:
        // Real or Batter records go to batter, Pitcher records to pitcher; others are ignored.
        void SetRecord(std::shared_ptr<IRecord> record);

        int32_t uID = 0;
        std::shared_ptr<IRecord> batter;
        std::shared_ptr<IRecord> pitcher;
    };

    PlayerRecorder() = default;
    PlayerRecorder(const PlayerRecorder&) = delete;
    PlayerRecorder& operator=(const PlayerRecorder&) = delete;

    // New records for the card; a streak record only for the user's team.
    bool Initialize(TeamRecorder* rec, const Player& player, bool isUser);
    void SetSeasonRecord(std::shared_ptr<IRecord> record) { seasonRecord.SetRecord(std::move(record)); }
    // Points the total at the match records and the season records.
    void RefreshTotalReocrd();
    int32_t GetTotalRecord(BatterRecord::Type type) const { return totalRecord.GetRecord(type); }
    int32_t GetTotalRecord(PitcherRecord::Type type) const { return totalRecord.GetRecord(type); }

    // ---- counters ----
    int32_t GetRecord(BatterRecord::Type type) const { return batterRecord.GetRecord(type); }
    // Stores only a value above 0; no report.
    void SetRecord(BatterRecord::Type type, int32_t value) { batterRecord.SetRecord(type, value); }
    // Adds a value above 0, then reports the counter.
    void AddRecord(BatterRecord::Type type, int32_t value);
    int32_t GetRecord(PitcherRecord::Type type) const { return pitcherRecord.GetRecord(type); }
    // Stores a value of 0 or more; reported when isSend.
    void SetRecord(PitcherRecord::Type type, int32_t value, bool isSend);
    void AddRecord(PitcherRecord::Type type, int32_t value);
    // Ongoing 0 and maximum 0 without a streak record.
    StreakRecord::Value GetRecord(StreakRecord::Type type) const;
    void SetRecord(StreakRecord::Type type, StreakRecord::Value value, bool isSend);

    bool isGamePlay() const { return batterRecord.isGamePlay() || pitcherRecord.isGamePlay(); }
    int pitcherOrder() const { return pitcherRecord.order; }

    void Reset();
    void Destroy();
    // Back to empty records with ids 0 (the batter one also forgets the opposing pitcher and the
    // error flag).
    void ClearBatterRecord();
    void ClearPitcherRecord();
    void ClearStreakRecord() { streakRecord.reset(); }
    void ClearSeasonRecord() { seasonRecord = SeasonRecord(); }
    void ClearTotalRecord() { totalRecord.Reset(); }

    // ---- entries ----
    void OnEnterPlayer(int lineup, int order);
    // Called on the player replaced: the incoming one bats in this slot with the next order and
    // takes over the error flag and the opposing pitcher.
    void OnChangePlayer(PlayerRecorder& inPlayer);
    void OnStartPitcher(int order, int enterInning);
    void OnChangePitcher(PlayerRecorder& inPlayer, int enterInning);
    void OnEnterAtBat(PlayerRecorder* opPitcher);

    // ---- plate appearances (on the batter) ----
    void OnSingleHit();
    void OnDoubleHit();
    void OnTripleHit();
    void OnHomeRun();
    void OnBaseOnBalls();
    void OnHitByPitchedBall();
    void OnSacrificeHit();
    void OnBaseByError();
    void OnStrikeOut();
    void OnHitOut();
    void OnAtBat();

    // ---- other events ----
    void OnStolenBase(bool isSucceeded);
    // Runs +1; the opposing pitcher's ER +1 unless the runner reached on an error.
    void OnRunsSocred();
    void OnRunsBattedIn(int point);
    // One error on the side's line per call, count on the fielder.
    void OnError(int count);
    void OnPError(int count);
    // On the defending pitcher: an out made on the bases.
    void OnRunnerOut();
    // Renewing adds one to the run (always a change); breaking ends it (a change when it ran).
    void OnStreakRecord(StreakRecord::Type type, bool isRenew);
    // The streak step of a plate appearance's streaks: hits, home runs, and the pitcher's outs
    // (Bat_Out) and strikeouts.
    void OnStreakHit(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Hit, isRenew); }
    void OnStreakHomeRun(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Homerun, isRenew); }
    void OnStreakPHit(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Out, isRenew); }
    void OnStreakStrikeOut(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Strikeout, isRenew); }
    // The starter's credits by this match's pitching record: more than 17 outs and fewer than 4
    // earned runs; no earned run; no hit and no earned run; also no walk and no hit batter.
    bool IsQualityStart() const;
    bool IsShutoutGame() const;
    bool IsNoHitNoRun() const;
    bool IsPerfectGame() const;
    // Quality start, complete game and shutout of the starter.
    void OnStarterPoint();
    // Per-game streaks of a player who took part.
    void OnStreakGame();
    void OnGameEnd() { OnStreakGame(); }

    int32_t cardUID = 0;
    int32_t cardTID = 0;
    // The team recorder that owns this one.
    TeamRecorder* teamRecorder = nullptr;
    BatterRecord batterRecord;
    // The at-bats as they ended, kept apart from the record's AB(), which is derived from the
    // plate appearances: the box score is proved against this count. Not part of the record.
    int32_t atBats = 0;
    // The flags sit beside the count, where they fill its padding: the recorder stays within the
    // allocator's small-block sizes.
    bool isChangable = true;
    bool isBaseOfError = false;
    // Held by the other team's recorder.
    PlayerRecorder* opponentPitcher = nullptr;
    PitcherRecord pitcherRecord;
    std::unique_ptr<StreakRecord> streakRecord;
    SeasonRecord seasonRecord;
    TotalRecord totalRecord{0, 0, 0};

private:
    enum class Hit { Single, Double, Triple, Homerun };
    void OnHit(Hit kind);
    // The opposing pitcher's part of a plate appearance: OpponentBat +1 and the given counters,
    // then his Bat_Out and Bat_Strikeout streaks.
    void ChargePitcher(std::initializer_list<PitcherRecord::Type> counters, bool renewOut, bool renewStrikeout);
    void Report(BatterRecord::Type type) const;
    void Report(PitcherRecord::Type type) const;
    void Report(StreakRecord::Type type) const;

    // Where the match keeper held each counter at its last report.
    mutable std::array<GameKeeperPlace, static_cast<size_t>(BatterRecord::Type::RecordMax)> batterPlaces{};
    mutable std::array<GameKeeperPlace, static_cast<size_t>(PitcherRecord::Type::RecordMax)> pitcherPlaces{};
    mutable std::array<GameKeeperPlace, static_cast<size_t>(StreakRecord::Type::RecordMax)> streakPlaces{};
};

} // namespace Match
