// The backend's shop and reward rules over small rows: goods quotes, draws by their weights,
// what an item gives, the golden balls' charge, tiers and box items, the day's free goods, the
// match rewards and the ranking calendar with its listed entries.
#include "server/game/RankingCalendar.h"
#include "server/game/RewardRules.h"
#include "server/game/ShopRules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Server;

// Builds one small set of shop tables and checks the shop, reward and ranking rules against
// results worked out by hand. Draws take a seeded generator, and rows whose weight is 0 or
// 10,000,000 make most outcomes certain whatever the seed. Times are plain numbers passed in as
// `now`, so no test waits for a clock.
constexpr int32_t kGold = 1, kCash = 2, kCharge = 3, kBall = 4, kExp = 5, kBat = 101;
constexpr int32_t kDraft = 201, kPackage = 301, kBox = 401, kPouch = 501, kTicket = 701;

ShopTables Tables() {
    ShopTables t;
    // The second value of an item selects its rule: kDraft with 1 opens drafts[1], kBox with 1
    // opens itemBoxes[1]. For the Cash effect it selects the purse instead: 1 pays Cash and 2 pays
    // Charge.
    t.items = {{kGold, {ItemEffectType::Gold, 0}},           {kCash, {ItemEffectType::Cash, 1}},
               {kCharge, {ItemEffectType::Cash, 2}},         {kBall, {ItemEffectType::GoldenBall, 0}},
               {kExp, {ItemEffectType::AccountExp, 0}},      {kBat, {ItemEffectType::XPItem, 100}},
               {kDraft, {ItemEffectType::CardDraft, 1}},     {kPackage, {ItemEffectType::Package, 1}},
               {kBox, {ItemEffectType::RandomBox_Item, 1}},  {kPouch, {ItemEffectType::RandomBox_GameMoney, 1}},
               {kTicket, {ItemEffectType::EventTicket, 1}}};
    // The weights go by rank, starting at rank 1: rank 1 has none, so each draw gives rank 2 and
    // one of the three cards.
    t.drafts[1] = {{0, 10000000}, {900, 901, 902}};
    // An entry starting with 1 gives an item and one starting with 2 gives a card, here 950. A
    // package gives all its entries, so their zero weights do not matter, unlike in the boxes
    // below.
    t.packages[1] = {{1, kGold, 300, 0}, {1, kExp, 20, 0}, {1, kBat, 2, 0}, {2, 950, 1, 0}, {1, kCharge, 5, 0}};
    // One entry is drawn: the bat has weight 0, so the box always gives card 960.
    t.itemBoxes[1] = {{1, kBat, 3, 0}, {2, 960, 1, 10000000}};
    // First a band is drawn by weight, then an amount within it; the band 10 to 19 never comes up.
    t.moneyBoxes[1] = {MoneyType::Cash, {{10, 19, 0}, {100, 199, 10000000}}};
    GoodsRow goods;
    goods.shopUID = 7;
    goods.itemTID = kDraft;
    goods.buyMethodType = MoneyType::Cash;
    // The quoted price is the third value, 100 and 50, not the 120 before it. The third option is
    // left at its defaults and counts as not on sale.
    goods.options = {GoodsOption{1, 120, 100, kBat, 2}, GoodsOption{-1, 0, 50, 0, 0}, GoodsOption{}};
    t.goods.push_back(goods);
    return t;
}

TEST(ShopRules, QuotesOnlyAnOptionOnSale) {
    const ShopTables t = Tables();
    struct Case {
        int32_t uid;
        int slot;
        bool sold;
        int64_t price, count;
    };
    // Slot 2 is the blank option, slots 3 and -1 lie outside the three, and goods 8 do not exist;
    // each gives no quote rather than a price of 0.
    for (const Case& c : {Case{7, 0, true, 100, 1}, Case{7, 1, true, 50, 1}, Case{7, 2, false, 0, 0},
                          Case{7, 3, false, 0, 0}, Case{7, -1, false, 0, 0}, Case{8, 0, false, 0, 0}}) {
        const std::optional<Quote> q = QuoteGoods(t, c.uid, c.slot);
        // ASSERT, because the checks below read the quote.
        ASSERT_EQ(q.has_value(), c.sold) << c.uid << " slot " << c.slot;
        if (!q) continue;
        EXPECT_EQ(q->moneyType, MoneyType::Cash);
        EXPECT_EQ(q->price, c.price);
        EXPECT_EQ(q->count, c.count);
        EXPECT_EQ(q->itemTID, kDraft);
    }
    EXPECT_EQ(QuoteGoods(t, 7, 0)->bonusItemTID, kBat);
    EXPECT_EQ(QuoteGoods(t, 7, 0)->bonusItemCount, 2);
}

TEST(ShopRules, EachItemGivesWhatItsRuleHolds) {
    const ShopTables t = Tables();
    engine::RandomGenerator random(5);

    Grant draft;
    ASSERT_TRUE(OpenItem(t, kDraft, 3, random, draft));
    ASSERT_EQ(draft.cards.size(), 3u);
    for (const Grant::Card& card : draft.cards) {
        EXPECT_EQ(card.rank, 2) << "the only rank with a weight";
        EXPECT_TRUE(card.tid >= 900 && card.tid <= 902) << card.tid;
    }

    Grant package;
    // Two packages double each entry: 2 * 300 gold, 2 * 5 charge, 2 * 20 experience and 2 * 2
    // bats. The bats come as one item entry with count 4, the cards as two entries.
    ASSERT_TRUE(OpenItem(t, kPackage, 2, random, package));
    EXPECT_EQ(package.MoneyOf(MoneyType::Gold), 600);
    EXPECT_EQ(package.MoneyOf(MoneyType::Charge), 10);
    EXPECT_EQ(package.accountExp, 40);
    ASSERT_EQ(package.items.size(), 1u);
    EXPECT_EQ(package.items[0].tid, kBat);
    EXPECT_EQ(package.items[0].count, 4);
    ASSERT_EQ(package.cards.size(), 2u);
    EXPECT_EQ(package.cards[0].tid, 950);

    Grant box;
    ASSERT_TRUE(OpenItem(t, kBox, 1, random, box));
    ASSERT_EQ(box.cards.size(), 1u);
    EXPECT_EQ(box.cards[0].tid, 960);
    EXPECT_TRUE(box.items.empty());

    // Repeated because the amount is random; an upper or lower bound off by a band would show in
    // some of the draws.
    for (int i = 0; i < 50; ++i) {
        Grant pouch;
        ASSERT_TRUE(OpenItem(t, kPouch, 1, random, pouch));
        const int64_t cash = pouch.MoneyOf(MoneyType::Cash);
        EXPECT_TRUE(cash >= 100 && cash <= 199) << cash;
    }

    struct Plain {
        int32_t tid;
        MoneyType money;
        int64_t amount;
    };
    // Max stands here for "no money": the ticket is not spent on opening but stays an item in the
    // grant.
    for (const Plain& p : {Plain{kGold, MoneyType::Gold, 9}, Plain{kCash, MoneyType::Cash, 9},
                           Plain{kBall, MoneyType::GoldenBall, 9}, Plain{kTicket, MoneyType::Max, 9}}) {
        Grant plain;
        ASSERT_TRUE(OpenItem(t, p.tid, 9, random, plain));
        if (p.money == MoneyType::Max) {
            ASSERT_EQ(plain.items.size(), 1u);
            EXPECT_EQ(plain.items[0].count, 9);
        } else {
            EXPECT_EQ(plain.MoneyOf(p.money), p.amount) << p.tid;
        }
    }
}

TEST(ShopRules, AnUnknownItemOrRuleLeavesTheGrantAsItWas) {
    ShopTables t = Tables();
    // Three ways to fail: 12345 is no item, 900 names a draft rule that is not there, and 901
    // names a box whose only entry has weight 0, so nothing can be drawn.
    t.items[900] = {ItemEffectType::CardDraft, 77};
    t.items[901] = {ItemEffectType::RandomBox_Item, 2};
    t.itemBoxes[2] = {{1, kBat, 1, 0}};
    engine::RandomGenerator random(1);
    Grant grant;
    // Put in beforehand so that a failed opening which cleared or changed the caller's grant would
    // be seen.
    grant.AddMoney(MoneyType::Gold, 5);
    for (int32_t tid : {12345, 900, 901}) {
        EXPECT_FALSE(OpenItem(t, tid, 1, random, grant)) << tid;
        EXPECT_EQ(grant.MoneyOf(MoneyType::Gold), 5);
        EXPECT_TRUE(grant.items.empty() && grant.cards.empty());
    }
    // A count of 0 is refused, even for a known item.
    EXPECT_FALSE(OpenItem(t, kGold, 0, random, grant));
}

TEST(ShopRules, DrawsFollowTheirWeights) {
    engine::RandomGenerator random(11);
    // With no weight above 0 there is nothing to choose, and the result is empty instead of index
    // 0. A negative weight counts as none.
    EXPECT_FALSE(DrawWeighted({}, random));
    EXPECT_FALSE(DrawWeighted({0, 0, -5}, random));
    // The weights add up to 10,000,000, so the shares are 60, 0, 30 and 10 percent. Over 100,000
    // draws the tolerance is 1000, several times the usual scatter.
    const std::vector<int32_t> weights{6000000, 0, 3000000, 1000000};
    std::map<size_t, int> seen;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++seen[*DrawWeighted(weights, random)];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_NEAR(seen[0], kDraws * 0.6, kDraws * 0.01);
    EXPECT_NEAR(seen[2], kDraws * 0.3, kDraws * 0.01);
    EXPECT_NEAR(seen[3], kDraws * 0.1, kDraws * 0.01);
}

TEST(RewardRules, GoldenBallsChargeByPeriodUpToTheMaximum) {
    // Two balls for each 600 s, up to 10. After 1900 s three periods have passed: 3 + 3 * 2 = 9
    // balls, the start moves to 1800, and 500 s of the running period are left.
    const GoldenBallRule rule{10, 2, 600, 10, {}};
    struct Case {
        int64_t balls, from, now;
        int64_t wantBalls, wantFrom;
        bool changed;
        int32_t next;
    };
    for (const Case& c : {
             Case{3, 0, 599, 3, 0, false, 1},       // within the first period
             Case{3, 0, 600, 5, 600, true, 600},    // one period
             Case{3, 0, 1900, 9, 1800, true, 500},  // three, the rest of the fourth kept
             Case{3, 0, 6000, 10, 6000, true, 0},   // full: the period restarts now
             Case{10, 0, 50, 10, 0, false, 0},      // full already
             Case{12, 0, 50, 12, 0, false, 0},      // above the maximum (a purchase) stays
             Case{3, 900, 100, 3, 100, false, 600}, // a clock behind the period start
         }) {
        GoldenBallState state{c.balls, c.from};
        // The result tells whether the balls changed, not the state: a full purse or a clock
        // behind the start moves chargeFrom and still returns false.
        EXPECT_EQ(ChargeGoldenBalls(state, rule, c.now), c.changed) << c.balls << "@" << c.now;
        EXPECT_EQ(state.balls, c.wantBalls) << c.balls << "@" << c.now;
        EXPECT_EQ(state.chargeFrom, c.wantFrom) << c.balls << "@" << c.now;
        // Reads the state that ChargeGoldenBalls has just moved on; asked before it, the wait
        // would be counted from the old start.
        EXPECT_EQ(SecondsToNextCharge(state, rule, c.now), c.next) << c.balls << "@" << c.now;
    }
}

TEST(RewardRules, TierAndBoxItemFollowTheExperience) {
    // A row's second value is the end of its tier and is not part of it: 299 is still grade 1, 300
    // is grade 2. Experience past the last row keeps the last grade.
    const std::vector<TierRow> tiers{{1, 100}, {1, 300}, {2, 600}, {3, 1000}};
    // Boxes go by grade. Grade 3 has no box of its own and takes the last one, 5002.
    const GoldenBallRule rule{10, 1, 60, 10, {5001, 5002}};
    struct Case {
        int64_t exp;
        int32_t grade, box;
    };
    for (const Case& c : {Case{0, 1, 5001}, Case{299, 1, 5001}, Case{300, 2, 5002}, Case{999, 3, 5002},
                          Case{5000, 3, 5002}}) {
        EXPECT_EQ(TierGradeOf(tiers, c.exp), c.grade) << c.exp;
        EXPECT_EQ(BoxItemFor(rule, tiers, c.exp), c.box) << c.exp;
    }
    // A rule without boxes gives 0 instead of reading an empty list.
    EXPECT_EQ(BoxItemFor(GoldenBallRule{}, tiers, 0), 0);
}

TEST(RewardRules, FreeGoodsCycleThroughTheDays) {
    // Day 1 has two rows, and the one with the lower third value is taken, item 11, although it
    // comes second in the list.
    const std::vector<FreeGoodsRow> rows{{1, 1, 2, 10, 1}, {2, 1, 1, 11, 1}, {3, 2, 1, 12, 1}, {4, 3, 1, 13, 1}};
    struct Case {
        int64_t now;
        int32_t item;
        int32_t toDayEnd;
    };
    // Three days make the cycle, so day 3 gives item 11 again. At -1 the day is rounded down, not
    // towards zero: the last second of the day before, with item 13 and 1 s left.
    for (const Case& c : {Case{0, 11, 86400}, Case{86399, 11, 1}, Case{86400, 12, 86400}, Case{2 * 86400 + 5, 13, 86395},
                          Case{3 * 86400, 11, 86400}, Case{-1, 13, 1}}) {
        const FreeGoodsRow* row = FreeGoodsOfDay(rows, c.now);
        ASSERT_NE(row, nullptr) << c.now;
        EXPECT_EQ(row->itemTID, c.item) << c.now;
        EXPECT_EQ(SecondsToDayEnd(c.now), c.toDayEnd) << c.now;
    }
    EXPECT_EQ(FreeGoodsOfDay({}, 0), nullptr);
}

TEST(RewardRules, BasicRewardByBandOfPoints) {
    MatchRewardTables tables;
    // The upper end of a band belongs to it, and -1 leaves the band open, so 50000 points fall in
    // the second.
    tables.basic = {{0, 999, 20, -5, 30, 10}, {1000, -1, 12, -12, 50, 20}};
    struct Case {
        int64_t points, wallet;
        MatchOutcome outcome;
        int32_t rank, balls;
    };
    // A draw is paid like a loss. The balls are limited by what the wallet holds, 7 instead of 50,
    // and points below the first band give nothing.
    for (const Case& c : {Case{0, 100, MatchOutcome::Win, 20, 30}, Case{999, 100, MatchOutcome::Lose, -5, 10},
                          Case{999, 100, MatchOutcome::Draw, -5, 10}, Case{50000, 100, MatchOutcome::Win, 12, 50},
                          Case{50000, 7, MatchOutcome::Win, 12, 7}, Case{-3, 100, MatchOutcome::Win, 0, 0}}) {
        const BasicMatchReward r = BasicReward(tables, c.points, c.wallet, c.outcome);
        EXPECT_EQ(r.rankPoint, c.rank) << c.points;
        EXPECT_EQ(r.goldenBalls, c.balls) << c.points << " wallet " << c.wallet;
    }
}

TEST(RewardRules, RankingRewardKeepsTheStreakAndDrawsTheBonusAtItsRate) {
    const ShopTables shop = Tables();
    MatchRewardTables tables;
    // The last three values are the points for a win, a draw and a loss.
    tables.rankingPoints = {{1, 1, 30, 5, -10}, {2, 1, 40, 6, -11}};
    // The streak after the match counts, and the highest step reached is paid: a win after 2 makes
    // 3 and gives 10, a win after 6 makes 7 and gives 20. A draw or a loss sets the streak to 0.
    tables.streakBonus = {{3, 10}, {5, 20}};
    RankingMatchRewardRow row;
    row.playType = 1;
    row.grade = 1;
    // In the order win, draw, loss, as are the bonus groups and rates below.
    row.reward = {RuleEntry{1, kGold, 500, 0}, RuleEntry{1, kGold, 200, 0}, RuleEntry{1, kGold, 100, 0}};
    row.bonusGroup = {1, 1, 0};
    // A bonus needs both a group and a rate: the draw has a group with rate 0, the loss a full
    // rate with group 0, so only the win gets one.
    row.bonusRate = {10000000, 0, 10000000};
    tables.rankingRewards = {row};
    tables.bonusGroups[1] = {{1, kBat, 2, 2, 1}};
    engine::RandomGenerator random(3);
    struct Case {
        int32_t streakBefore;
        MatchOutcome outcome;
        int32_t point, streak, bonusPoint;
        int64_t gold;
        bool bonus;
    };
    for (const Case& c : {Case{0, MatchOutcome::Win, 30, 1, 0, 500, true}, Case{2, MatchOutcome::Win, 30, 3, 10, 500, true},
                          Case{6, MatchOutcome::Win, 30, 7, 20, 500, true}, Case{6, MatchOutcome::Draw, 5, 0, 0, 200, false},
                          Case{6, MatchOutcome::Lose, -10, 0, 0, 100, false}}) {
        const RankingMatchReward r = RankingReward(tables, shop, 1, 1, c.streakBefore, c.outcome, random);
        EXPECT_EQ(r.rankPoint, c.point);
        EXPECT_EQ(r.streakWin, c.streak);
        EXPECT_EQ(r.streakWinBonusPoint, c.bonusPoint);
        EXPECT_EQ(r.reward.MoneyOf(MoneyType::Gold), c.gold);
        EXPECT_EQ(r.bonus.items.size(), c.bonus ? 1u : 0u) << c.streakBefore;
    }
    // For 2, 1 there is a row of points but none of rewards: the points are still given, and the
    // reward stays empty.
    EXPECT_EQ(RankingReward(tables, shop, 2, 1, 0, MatchOutcome::Win, random).rankPoint, 40);
    EXPECT_TRUE(RankingReward(tables, shop, 2, 1, 0, MatchOutcome::Win, random).reward.money.empty());
}

TEST(RankingCalendar, PeriodsFollowTheWeek) {
    struct Case {
        int64_t now;
        int32_t season;
        uint8_t playType;
        RankingPeriod period;
    };
    constexpr int64_t W = kRankingWeek, M = kRankingMatching, G = kRankingGrace;
    // Each period begins on its boundary: M - 1 is still matching, M is grace. Week 0 is season 1,
    // and the play type alternates, so W gives season 2 with type 2 and the third week has type 1
    // again.
    for (const Case& c : {Case{0, 1, 1, RankingPeriod::Matching}, Case{M - 1, 1, 1, RankingPeriod::Matching},
                          Case{M, 1, 1, RankingPeriod::GracePeriod}, Case{M + G, 1, 1, RankingPeriod::RewardPeriod},
                          Case{W - 1, 1, 1, RankingPeriod::RewardPeriod}, Case{W, 2, 2, RankingPeriod::Matching},
                          Case{2 * W + M + 5, 3, 1, RankingPeriod::GracePeriod}}) {
        const RankingEvent e = RankingEventAt(c.now);
        EXPECT_EQ(e.seasonNo, c.season) << c.now;
        EXPECT_EQ(e.playType, c.playType) << c.now;
        EXPECT_EQ(e.eventUID, c.playType) << c.now;
        EXPECT_EQ(e.PeriodAt(c.now), c.period) << c.now;
        // The reward period ends where the next week starts, so there is no gap between seasons.
        EXPECT_EQ(RankingEvent::Left(e.rewardEnd, c.now), e.start + W - c.now) << c.now;
    }
    // An end already past gives 0, not a negative time.
    EXPECT_EQ(RankingEvent::Left(10, 20), 0);
}

TEST(RankingCalendar, ListedEntriesLeaveTheUserOut) {
    // The last value is the score. By score the order is 6, 1, 2, 3, 4, with 2 and 3 level at 300.
    const std::vector<RankingEntry> all{{1, "a", 1, 1, 1, 500}, {2, "b", 1, 1, 1, 300}, {3, "c", 1, 1, 1, 300},
                                        {4, "d", 1, 1, 1, 200}, {5, "e", 1, 1, 1, 0},   {6, "f", 1, 1, 1, 900}};
    struct Case {
        int32_t user;
        int32_t rank;
        std::vector<int32_t> listed;
    };
    // A rank is one more than the number of users with a higher score, so user 3 is third beside
    // user 2, and user 4 is fifth. A score of 0 or an unknown user has rank -1. The list is filled
    // up to three after the user is left out: user 1 sees 6, 2, 3.
    for (const Case& c : {Case{1, 2, {6, 2, 3}}, Case{3, 3, {6, 1, 2}}, Case{4, 5, {6, 1, 2}}, Case{5, -1, {6, 1, 2}},
                          Case{99, -1, {6, 1, 2}}}) {
        EXPECT_EQ(RankOf(all, c.user), c.rank) << c.user;
        std::vector<int32_t> ids;
        for (const RankingEntry& e : ListedEntries(all, c.user, 3)) ids.push_back(e.accountID);
        EXPECT_EQ(ids, c.listed) << c.user;
    }
}

} // namespace
