#pragma once
// The ranking battle's calendar on the backend's clock, and the listed entries of its ranking.
// Events follow one another without a gap, each a week from the clock's zero: six days of
// matching, an hour of grace, then the reward period to the week's end. Odd weeks' events are
// played against the computer, even weeks' against users; the event id is the play type, which
// is also the event of the reward rows; the season number counts the weeks from 1.
#include <cstdint>
#include <string>
#include <vector>

namespace Server {

enum class RankingPeriod : uint8_t { Matching, GracePeriod, RewardPeriod };

struct RankingEvent {
    int32_t eventUID = 0;
    int32_t seasonNo = 0;
    uint8_t playType = 0;
    int64_t start = 0;
    int64_t matchEnd = 0;
    int64_t graceEnd = 0;
    int64_t rewardEnd = 0;

    RankingPeriod PeriodAt(int64_t now) const;
    // Seconds from `now` to a bound, 0 once passed.
    static int32_t Left(int64_t bound, int64_t now);
};

constexpr int64_t kRankingWeek = 7 * 86400;
constexpr int64_t kRankingMatching = 6 * 86400;
constexpr int64_t kRankingGrace = 3600;

RankingEvent RankingEventAt(int64_t now);

struct RankingEntry {
    int32_t accountID = 0;
    std::string name;
    uint8_t teamTID = 0;
    uint8_t nationTID = 0;
    int32_t profileUID = 0;
    int32_t rankingPoint = 0;
};

// The user's rank among entries with points: one more than the number with more points; -1
// without points (the client's numbering: 1, 2, 2, 4).
int32_t RankOf(const std::vector<RankingEntry>& all, int32_t accountID);

// The entries listed to a user: the best `limit` by points (ties by account id), the user left
// out, since the client adds its own entry from its account.
std::vector<RankingEntry> ListedEntries(std::vector<RankingEntry> all, int32_t accountID, size_t limit);

} // namespace Server
