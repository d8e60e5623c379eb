/*
 * Keeps the score and the inning of one match and decides when it is over. Runs are stored per
 * inning, and after each change the side's total is recomputed from that list and written to its
 * record line, which is what IsGameEnd compares. Reset must run before innings can be set or
 * queried by number, since the inning limit starts at 0 and then no inning is in range.
 */
#include "match/live/GameScoreboard.h"

namespace Match {

GameScoreboard::GameScoreboard()
    : awayRecord_(std::make_shared<BaseRecord>()), homeRecord_(std::make_shared<BaseRecord>()) {}

// Both record lines are replaced by new objects rather than zeroed, so a holder of an earlier
// awayRecord() or homeRecord() keeps the old line and has to fetch the new one.
void GameScoreboard::Reset(int startInning, int endInning, int gameMaxInning) {
    inning_ = startInning;
    inningType_ = InningType::Top;
    endInning_ = endInning;
    inningLimit_ = gameMaxInning;
    awayInningScore_ = ScoreInfo(12);
    homeInningScore_ = ScoreInfo(12);
    awayRecord_ = std::make_shared<BaseRecord>();
    homeRecord_ = std::make_shared<BaseRecord>();
}

void GameScoreboard::AddScore(int value, InningType inningType) {
    if (inningType == InningType::Top) {
        awayInningScore_.AddInningScore(inning_, value);
        // The total is summed afresh instead of incremented, so the line cannot drift from the
        // inning list.
        awayRecord_->SetRuns(awayInningScore_.GetTotalScore());
    } else {
        homeInningScore_.AddInningScore(inning_, value);
        homeRecord_->SetRuns(homeInningScore_.GetTotalScore());
    }
}

void GameScoreboard::SetInning(int value) {
    if (IsInningInRange(value)) inning_ = value;
}

void GameScoreboard::SetInningType(InningType value) {
    if (value != InningType::Max) inningType_ = value;
}

void GameScoreboard::SetInningScore(int inning, InningType innType, int score) {
    if (!IsInningInRange(inning)) return;
    if (innType == InningType::Bottom) {
        homeInningScore_.SetInningScore(inning, score);
        homeRecord_->SetRuns(homeInningScore_.GetTotalScore());
    } else if (innType == InningType::Top) {
        awayInningScore_.SetInningScore(inning, score);
        awayRecord_->SetRuns(awayInningScore_.GetTotalScore());
    }
}

int GameScoreboard::GetInningScore(int inning, InningType innType) const {
    if (!IsInningInRange(inning) || innType == InningType::Max) return 0;
    return innType == InningType::Bottom ? homeInningScore_.GetInningScore(inning)
                                         : awayInningScore_.GetInningScore(inning);
}

int GameScoreboard::GetInningScore(int inning, bool away) const {
    if (!IsInningInRange(inning)) return 0;
    return away ? awayInningScore_.GetInningScore(inning) : homeInningScore_.GetInningScore(inning);
}

void GameScoreboard::ChangeInning() {
    if (inningType_ == InningType::Top) {
        inningType_ = InningType::Bottom;
    } else {
        inningType_ = InningType::Top;
        ++inning_;
    }
}

bool GameScoreboard::IsGameEnd(int outCount) const {
    // With endInning 9, nothing ends the game in innings 1 to 8, whatever the score.
    if (inning_ < endInning_) return false;
    const int away = awayScore();
    const int home = homeScore();
    // A home side that leads after the top half needs no bottom half: 4 to 3 with three outs in
    // the top of the ninth is over.
    if (inningType_ == InningType::Top) return outCount >= 3 && home > away;
    // In the bottom half a home lead ends the game at once, without waiting for outs.
    if (home > away) return true;
    if (outCount < 3) return false;
    if (home != away) return true;
    // Tied after three outs: with a limit of 12, the ninth leads to a tenth, while the twelfth
    // ends in a draw.
    return inning_ >= inningLimit_;
}

std::shared_ptr<GameScoreboard> GameScoreboard::Clone() const {
    auto copy = std::make_shared<GameScoreboard>();
    copy->Reset(1, endInning_, inningLimit_);
    copy->inning_ = inning_;
    copy->inningType_ = inningType_;
    copy->awayInningScore_ = awayInningScore_.Clone();
    copy->homeInningScore_ = homeInningScore_.Clone();
    // The lines are copied by value into new objects; sharing the pointers would let later runs in
    // one scoreboard show up in the other.
    copy->awayRecord_ = std::make_shared<BaseRecord>(*awayRecord_);
    copy->homeRecord_ = std::make_shared<BaseRecord>(*homeRecord_);
    return copy;
}

} // namespace Match
