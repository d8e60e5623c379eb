/*
 * Formats a log entry as text and orders entries by sequence.
 */
#include "match/live/GameSituationInfo.h"

#include "engine/core/Format.h"

namespace Match {

std::string GameSituationInfo::ToString() const {
    return engine::Format("{0} : {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}", sequence, inning, inningType, cardTID,
                          situation, position, index, overall, extraValue);
}

int GameSituationInfo::CompareBySequence(const GameSituationInfo& a, const GameSituationInfo& b) {
    // Compares instead of subtracting, which could overflow for sequences far apart; equal
    // sequences give 0.
    return a.sequence < b.sequence ? -1 : (a.sequence > b.sequence ? 1 : 0);
}

} // namespace Match
