#pragma once
// The reward rules over plain rows: the golden balls' charge over time and their reward box, the
// daily free goods, the tiers, and the points and rewards of a finished match. Times are whole
// seconds of the backend's clock.
#include "server/game/ShopRules.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Server {

constexpr int64_t kDaySeconds = 86400;

struct GoldenBallRule {
    int64_t max = 0;
    int64_t chargeValue = 0;
    // Seconds per charge.
    int64_t chargeSeconds = 0;
    // Stored golden balls one opening of the reward box takes.
    int64_t openValue = 0;
    // Box item by tier grade, the lowest first; the last serves every higher grade.
    std::vector<int32_t> boxItems;
};

struct GoldenBallState {
    int64_t balls = 0;
    // When the running charge period began.
    int64_t chargeFrom = 0;
};

// Adds the charges due by `now` up to the maximum; reaching it restarts the period at `now`. At
// the maximum nothing moves (spending from a full count restarts the period, see
// SpendGoldenBalls). True when the count changed.
bool ChargeGoldenBalls(GoldenBallState& state, const GoldenBallRule& rule, int64_t now);
// Seconds to the next charge; 0 at the maximum.
int32_t SecondsToNextCharge(const GoldenBallState& state, const GoldenBallRule& rule, int64_t now);

struct TierRow {
    int32_t grade = 0;
    // Experience at which the next tier begins.
    int64_t nextTierFrom = 0;
};

// The tier grade holding the experience; the last tier's beyond its bound.
int32_t TierGradeOf(const std::vector<TierRow>& tiers, int64_t exp);
// The reward box item of the tier holding the experience; 0 without box items.
int32_t BoxItemFor(const GoldenBallRule& rule, const std::vector<TierRow>& tiers, int64_t exp);

struct FreeGoodsRow {
    int32_t tid = 0;
    uint8_t day = 0;
    uint8_t orderNo = 0;
    int32_t itemTID = 0;
    int64_t itemCount = 0;
};

// Day numbers of the clock: whole days since its zero.
inline int64_t DayOf(int64_t now) { return now >= 0 ? now / kDaySeconds : (now - kDaySeconds + 1) / kDaySeconds; }
inline int32_t SecondsToDayEnd(int64_t now) { return static_cast<int32_t>((DayOf(now) + 1) * kDaySeconds - now); }

// The free goods of the day: the rows' days run in a cycle from the clock's zero (day 1 first),
// the lowest order number of the day's rows; none without rows.
const FreeGoodsRow* FreeGoodsOfDay(const std::vector<FreeGoodsRow>& rows, int64_t now);

enum class MatchOutcome : uint8_t { Win, Draw, Lose };

// A basic-mode band of ranking points: rank points and golden balls moved into the box.
struct BasicRewardBand {
    int64_t minPoint = 0;
    // Below 0: no upper bound.
    int64_t maxPoint = 0;
    int32_t pointWin = 0;
    int32_t pointLose = 0;
    int32_t tokenWin = 0;
    int32_t tokenLose = 0;
};

// A ranking battle's points by play type and tier grade.
struct RankingPointRow {
    int32_t playType = 0;
    int32_t grade = 0;
    int32_t win = 0;
    int32_t draw = 0;
    int32_t lose = 0;
};

struct StreakBonusRow {
    int32_t streakWin = 0;
    int32_t bonusPoint = 0;
};

// A ranking battle's match reward by play type and tier grade: one item per outcome and a bonus
// group drawn at a rate (percent x 100,000).
struct RankingMatchRewardRow {
    int32_t playType = 0;
    int32_t grade = 0;
    std::array<RuleEntry, 3> reward{};
    std::array<int32_t, 3> bonusGroup{};
    std::array<int32_t, 3> bonusRate{};
};

// One bonus item of a group: chosen by its weight, its amount drawn uniformly in [min, max].
struct BonusItemRow {
    uint8_t kind = 1;
    int32_t itemTID = 0;
    int64_t minValue = 0;
    int64_t maxValue = 0;
    int32_t weight = 0;
};

struct MatchRewardTables {
    std::vector<BasicRewardBand> basic;
    std::vector<RankingPointRow> rankingPoints;
    std::vector<StreakBonusRow> streakBonus;
    std::vector<RankingMatchRewardRow> rankingRewards;
    std::map<int32_t, std::vector<BonusItemRow>> bonusGroups;
};

struct BasicMatchReward {
    int32_t rankPoint = 0;
    int32_t goldenBalls = 0;
};

// The basic mode: the band of the user's points gives rank points and the golden balls moved
// from the wallet into the box (at most what the wallet holds); a draw counts as a loss.
BasicMatchReward BasicReward(const MatchRewardTables& tables, int64_t rankingPoint, int64_t walletBalls,
                             MatchOutcome outcome);

struct RankingMatchReward {
    int32_t rankPoint = 0;
    int32_t streakWin = 0;
    int32_t streakWinBonusPoint = 0;
    Grant reward;
    Grant bonus;
};

// A ranking battle: the points of the outcome, the streak (a win adds one, anything else ends
// it) and its bonus points, the outcome's reward and, drawn at its rate, one bonus item.
RankingMatchReward RankingReward(const MatchRewardTables& tables, const ShopTables& shop, int32_t playType,
                                 int32_t grade, int32_t streakBefore, MatchOutcome outcome,
                                 engine::RandomGenerator& random);

} // namespace Server
