#pragma once
// Match::GameScoreboard: the current inning and half, each side's runs per inning and its
// runs/hits/errors/walks line, and the rule that says when the game is over. The live state owns
// it; the team recorders share the two lines.
#include "match/live/BaseRecord.h"
#include "match/live/InningType.h"
#include "match/live/ScoreInfo.h"

#include <cstdint>
#include <memory>

namespace Match {

class GameScoreboard {
public:
    GameScoreboard();

    // Top of startInning, new inning lists and lines at 0.
    void Reset(int startInning, int endInning, int gameMaxInning);
    // Adds runs to the current inning of the side batting in that half (Top: away, else home).
    void AddScore(int value, InningType inningType);
    // Stored only within 1 to inningLimit.
    void SetInning(int value);
    // Stored unless Max.
    void SetInningType(InningType value);
    // Ignored outside 1 to inningLimit or for half Max.
    void SetInningScore(int inning, InningType innType, int score);
    // 0 outside 1 to inningLimit and for half Max.
    int GetInningScore(int inning, InningType innType) const;
    int GetInningScore(int inning, bool away) const;
    // Top to Bottom of the same inning, Bottom to Top of the next.
    void ChangeInning();
    // Regulation, walk-off, extra innings and a draw at the inning limit.
    bool IsGameEnd(int outCount) const;
    // A new, independent scoreboard with the same innings, scores and lines.
    std::shared_ptr<GameScoreboard> Clone() const;

    int32_t inning() const { return inning_; }
    InningType inningType() const { return inningType_; }
    int32_t endInning() const { return endInning_; }
    int32_t inningLimit() const { return inningLimit_; }
    const ScoreInfo& awayInningScore() const { return awayInningScore_; }
    const ScoreInfo& homeInningScore() const { return homeInningScore_; }
    const std::shared_ptr<BaseRecord>& awayRecord() const { return awayRecord_; }
    const std::shared_ptr<BaseRecord>& homeRecord() const { return homeRecord_; }
    int32_t awayScore() const { return awayRecord_->runs; }
    int32_t homeScore() const { return homeRecord_->runs; }
    // Runs of the side batting in the current half inning.
    int32_t inningScore() const { return GetInningScore(inning_, inningType_); }

private:
    bool IsInningInRange(int value) const { return value >= 1 && value <= inningLimit_; }

    int32_t inning_ = 1;
    InningType inningType_ = InningType::Top;
    int32_t endInning_ = 0;
    int32_t inningLimit_ = 0;
    ScoreInfo awayInningScore_;
    ScoreInfo homeInningScore_;
    std::shared_ptr<BaseRecord> awayRecord_;
    std::shared_ptr<BaseRecord> homeRecord_;
};

} // namespace Match
