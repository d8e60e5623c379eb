/*
 * Computes the ranking event for a clock time and orders its entries, from the arguments alone.
 * RankingEventAt derives every bound from the week number, and PeriodAt and Left read those
 * bounds.
 */
#include "server/game/RankingCalendar.h"

#include <algorithm>

namespace Server {

// Each bound belongs to the period after it: at exactly matchEnd the grace period has begun.
RankingPeriod RankingEvent::PeriodAt(int64_t now) const {
    if (now < matchEnd) return RankingPeriod::Matching;
    if (now < graceEnd) return RankingPeriod::GracePeriod;
    return RankingPeriod::RewardPeriod;
}

int32_t RankingEvent::Left(int64_t bound, int64_t now) {
    return bound > now ? static_cast<int32_t>(std::min<int64_t>(bound - now, INT32_MAX)) : 0;
}

RankingEvent RankingEventAt(int64_t now) {
    // Rounds down below zero too: -1 gives week -1, where plain division would give 0 and a start
    // after `now`.
    const int64_t week = now >= 0 ? now / kRankingWeek : (now - kRankingWeek + 1) / kRankingWeek;
    RankingEvent event;
    // Second 0 is week 0, play type 1, season 1; second 604800 is week 1, play type 2, season 2.
    event.playType = static_cast<uint8_t>(week % 2 == 0 ? 1 : 2);
    event.eventUID = event.playType;
    event.seasonNo = static_cast<int32_t>(std::clamp<int64_t>(week + 1, 1, INT32_MAX));
    event.start = week * kRankingWeek;
    event.matchEnd = event.start + kRankingMatching;
    event.graceEnd = event.matchEnd + kRankingGrace;
    event.rewardEnd = event.start + kRankingWeek;
    return event;
}

int32_t RankOf(const std::vector<RankingEntry>& all, int32_t accountID) {
    auto own = std::find_if(all.begin(), all.end(), [&](const RankingEntry& e) { return e.accountID == accountID; });
    if (own == all.end() || own->rankingPoint <= 0) return -1;
    const auto better = std::count_if(all.begin(), all.end(),
                                      [&](const RankingEntry& e) { return e.rankingPoint > own->rankingPoint; });
    return static_cast<int32_t>(better) + 1;
}

std::vector<RankingEntry> ListedEntries(std::vector<RankingEntry> all, int32_t accountID, size_t limit) {
    std::erase_if(all, [&](const RankingEntry& e) { return e.accountID == accountID || e.rankingPoint <= 0; });
    std::sort(all.begin(), all.end(), [](const RankingEntry& a, const RankingEntry& b) {
        // The account id breaks ties, so the cut at `limit` does not vary between calls.
        return a.rankingPoint != b.rankingPoint ? a.rankingPoint > b.rankingPoint : a.accountID < b.accountID;
    });
    if (all.size() > limit) all.resize(limit);
    return all;
}

} // namespace Server
