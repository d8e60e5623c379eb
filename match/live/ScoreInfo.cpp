/*
 * Stores runs per inning as a short list searched from the front; writing to an inning without an
 * entry appends one, which keeps entries unique.
 */
#include "match/live/ScoreInfo.h"

#include <algorithm>

namespace Match {

ScoreInfo::ScoreInfo(int capacity) { scores.reserve(static_cast<size_t>(std::max(capacity, 1))); }

void ScoreInfo::SetInningScore(int inning, int score) {
    if (InningScore* entry = FindScoreInfo(inning)) {
        entry->score = score;
        return;
    }
    scores.push_back(InningScore{inning, score});
}

// Adding 2 and then 1 to inning 3 gives 3, where SetInningScore with the same values would leave
// 1.
void ScoreInfo::AddInningScore(int inning, int score) {
    if (InningScore* entry = FindScoreInfo(inning)) {
        entry->score += score;
        return;
    }
    scores.push_back(InningScore{inning, score});
}

int ScoreInfo::GetInningScore(int inning) const {
    const InningScore* entry = FindScoreInfo(inning);
    return entry ? entry->score : 0;
}

int ScoreInfo::GetTotalScore() const {
    int total = 0;
    for (const InningScore& entry : scores) total += entry.score;
    return total;
}

// The pointer goes into the vector, so it must not be kept across a write that may append.
ScoreInfo::InningScore* ScoreInfo::FindScoreInfo(int inning) {
    auto it = std::find_if(scores.begin(), scores.end(), [inning](const InningScore& e) { return e.inning == inning; });
    return it == scores.end() ? nullptr : &*it;
}

const ScoreInfo::InningScore* ScoreInfo::FindScoreInfo(int inning) const {
    // Reuses the non-const search, which changes nothing, and hands the result back as const.
    return const_cast<ScoreInfo*>(this)->FindScoreInfo(inning);
}

} // namespace Match
