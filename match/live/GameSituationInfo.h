#pragma once
// Match::GameSituationInfo: one entry of the situation log. extraValue carries the runs batted in
// for batting results (1 to 4 for a home run) and the error count for E.
#include "match/live/GameSituationType.h"
#include "match/live/InningType.h"
#include "tables/PlayerPosition.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Match {

class GameSituationInfo {
public:
    std::shared_ptr<GameSituationInfo> Clone() const { return std::make_shared<GameSituationInfo>(*this); }
    // "{0} : {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}", the nine fields in order.
    std::string ToString() const;
    // Ascending sequence.
    static int CompareBySequence(const GameSituationInfo& a, const GameSituationInfo& b);

    // From 1 in the order of the match; 0 until numbered.
    int32_t sequence = 0;
    int32_t inning = 0;
    InningType inningType = InningType::Top;
    int32_t cardTID = 0;
    GameSituationType situation = GameSituationType::Max;
    PlayerPosition position = PlayerPosition::Max;
    int32_t index = 0;
    int32_t overall = 0;
    int32_t extraValue = 0;
};

} // namespace Match
