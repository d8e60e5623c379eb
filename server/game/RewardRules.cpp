/*
 * Computes charges, tiers, daily goods and match rewards from rows and state passed in, without
 * touching the database. Randomness comes from the caller's generator and time from the `now`
 * argument, so equal inputs give equal results. RankingReward combines the point row, StreakBonus
 * and the reward row, and hands a successful bonus roll to DrawBonus. Several lookups stop at the
 * first match, which makes the order of the rows part of the rules.
 */
#include "server/game/RewardRules.h"

#include <algorithm>

namespace Server {

bool ChargeGoldenBalls(GoldenBallState& state, const GoldenBallRule& rule, int64_t now) {
    if (state.balls >= rule.max || rule.chargeSeconds <= 0 || rule.chargeValue <= 0) return false;
    // A clock set back restarts the period here; otherwise the elapsed time would be negative.
    if (now < state.chargeFrom) state.chargeFrom = now;
    const int64_t periods = (now - state.chargeFrom) / rule.chargeSeconds;
    if (periods == 0) return false;
    state.balls = std::min(rule.max, state.balls + periods * rule.chargeValue);
    // Only whole periods are used up, so the remainder counts toward the next charge. With 600
    // seconds per charge, chargeFrom 1000 and now 2300, two periods are paid and chargeFrom
    // becomes 2200.
    state.chargeFrom = state.balls >= rule.max ? now : state.chargeFrom + periods * rule.chargeSeconds;
    return true;
}

int32_t SecondsToNextCharge(const GoldenBallState& state, const GoldenBallRule& rule, int64_t now) {
    if (state.balls >= rule.max || rule.chargeSeconds <= 0) return 0;
    const int64_t left = rule.chargeSeconds - (now - state.chargeFrom) % rule.chargeSeconds;
    // If `now` lies before chargeFrom the remainder is negative and `left` exceeds a full period;
    // the clamp limits it to one.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, rule.chargeSeconds));
}

// Needs the tiers in ascending order of nextTierFrom. Experience equal to a bound already belongs
// to the next tier.
int32_t TierGradeOf(const std::vector<TierRow>& tiers, int64_t exp) {
    for (const TierRow& tier : tiers)
        if (exp < tier.nextTierFrom) return tier.grade;
    return tiers.empty() ? 1 : tiers.back().grade;
}

int32_t BoxItemFor(const GoldenBallRule& rule, const std::vector<TierRow>& tiers, int64_t exp) {
    if (rule.boxItems.empty()) return 0;
    const int32_t grade = std::max(1, TierGradeOf(tiers, exp));
    // With five box items, grade 1 takes index 0 and grade 7 takes index 4.
    return rule.boxItems[std::min(static_cast<size_t>(grade - 1), rule.boxItems.size() - 1)];
}

const FreeGoodsRow* FreeGoodsOfDay(const std::vector<FreeGoodsRow>& rows, int64_t now) {
    int maxDay = 0;
    for (const FreeGoodsRow& row : rows) maxDay = std::max<int>(maxDay, row.day);
    if (maxDay == 0) return nullptr;
    const int64_t cycle = DayOf(now) % maxDay;
    // With a cycle of 7, day number 9 gives 2 and so day 3; day number -1 gives -1, is lifted to 6
    // and means day 7.
    const int day = static_cast<int>(cycle < 0 ? cycle + maxDay : cycle) + 1;
    const FreeGoodsRow* best = nullptr;
    for (const FreeGoodsRow& row : rows)
        if (row.day == day && (!best || row.orderNo < best->orderNo)) best = &row;
    return best;
}

BasicMatchReward BasicReward(const MatchRewardTables& tables, int64_t rankingPoint, int64_t walletBalls,
                             MatchOutcome outcome) {
    const bool win = outcome == MatchOutcome::Win;
    for (const BasicRewardBand& band : tables.basic) {
        // Both bounds are inclusive, and where bands overlap the earlier row wins.
        if (rankingPoint < band.minPoint || (band.maxPoint >= 0 && rankingPoint > band.maxPoint)) continue;
        const int64_t token = win ? band.tokenWin : band.tokenLose;
        return {win ? band.pointWin : band.pointLose,
                static_cast<int32_t>(std::clamp<int64_t>(token, 0, std::max<int64_t>(walletBalls, 0)))};
    }
    return {};
}

namespace {

int32_t StreakBonus(const std::vector<StreakBonusRow>& rows, int32_t streak) {
    int32_t bonus = 0;
    for (const StreakBonusRow& row : rows) {
        // Relies on rows ascending by streakWin: with bonuses at 3 and 5 wins, a streak of 4 gets
        // the one for 3.
        if (row.streakWin > streak) break;
        bonus = row.bonusPoint;
    }
    return bonus;
}

void DrawBonus(const std::vector<BonusItemRow>& group, const ShopTables& shop, engine::RandomGenerator& random,
               Grant& bonus) {
    std::vector<int32_t> weights;
    for (const BonusItemRow& row : group) weights.push_back(row.weight);
    const std::optional<size_t> index = DrawWeighted(weights, random);
    if (!index) return;
    const BonusItemRow& row = group[*index];
    // For 5 to 8 the span is 4, so the draw adds 0 to 3.
    const int64_t span = row.maxValue - row.minValue + 1;
    const int64_t amount = row.minValue + (span > 1 && span <= INT32_MAX ? random.Next(static_cast<int>(span)) : 0);
    GiveEntry(shop, row.kind, row.itemTID, amount, bonus);
}

} // namespace

RankingMatchReward RankingReward(const MatchRewardTables& tables, const ShopTables& shop, int32_t playType,
                                 int32_t grade, int32_t streakBefore, MatchOutcome outcome,
                                 engine::RandomGenerator& random) {
    RankingMatchReward result;
    // The outcome's enum value indexes the reward arrays, so Win, Draw, Lose must stay in the
    // order in which the catalogue fills them.
    const size_t k = static_cast<size_t>(outcome);
    for (const RankingPointRow& row : tables.rankingPoints) {
        if (row.playType == playType && row.grade == grade)
            result.rankPoint = outcome == MatchOutcome::Win ? row.win : outcome == MatchOutcome::Draw ? row.draw : row.lose;
    }
    result.streakWin = outcome == MatchOutcome::Win ? std::max(streakBefore, 0) + 1 : 0;
    result.streakWinBonusPoint = result.streakWin > 0 ? StreakBonus(tables.streakBonus, result.streakWin) : 0;
    for (const RankingMatchRewardRow& row : tables.rankingRewards) {
        if (row.playType != playType || row.grade != grade) continue;
        const RuleEntry& reward = row.reward[k];
        GiveEntry(shop, reward.kind, reward.tid, reward.count, result.reward);
        auto group = tables.bonusGroups.find(row.bonusGroup[k]);
        if (group != tables.bonusGroups.end() && row.bonusRate[k] > 0 &&
            random.Next(10000000) < row.bonusRate[k])
            DrawBonus(group->second, shop, random, result.bonus);
        break;
    }
    return result;
}

} // namespace Server
