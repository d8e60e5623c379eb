/*
 * Adds up one batting or pitching field over a side's recorders, the enum type choosing the
 * overload, and counts log entries of given situations; empty lists give 0.
 */
#pragma once
// Totals over a side's player records and counts over the play-by-play log, for box-score checks.
#include "match/GameSituation.h"
#include "match/PlayerRecorder.h"
#include "match/TeamRecorder.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"

#include <initializer_list>

namespace match_test {

inline int Sum(const Match::TeamRecorder& team, BatterRecord::Type type) {
    int total = 0;
    for (const auto& r : team.playerRecorders) total += r->batterRecord.GetRecord(type);
    return total;
}

inline int Sum(const Match::TeamRecorder& team, PitcherRecord::Type type) {
    int total = 0;
    for (const auto& r : team.playerRecorders) total += r->pitcherRecord.GetRecord(type);
    return total;
}

// An entry counts once for each listed type it equals, so a type named twice in the list counts
// its entries twice.
inline int CountIn(const Match::GameSituation& log, std::initializer_list<Match::GameSituationType> types) {
    int count = 0;
    for (const auto& entry : log.lstInfo)
        for (Match::GameSituationType t : types) count += entry->situation == t ? 1 : 0;
    return count;
}

} // namespace match_test
