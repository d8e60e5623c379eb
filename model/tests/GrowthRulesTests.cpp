// Card growth checks, growth notices, trade rewards, swap rules, team power and averages, and the
// club default lineup queries.
#include "model/ItemManager.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "model/tests/CardTestTables.h"
#include "tables/ItemTBL.h"
#include "tables/ItemUnit.h"
#include "tables/LevelupCostTBL.h"
#include "tables/ManagePowerGradeTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/RankupCostTBL.h"
#include "tables/RankupDefineTBL.h"
#include "tables/TradeKindOptionTBL.h"
#include "tables/TradeOvrOptionTBL.h"
#include "tables/TradeRankOptionTBL.h"
#include "tables/UserTierTBL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using card_test::BatterStats;
using card_test::CardRow;
using card_test::PitcherStats;
using card_test::PlayerList;
using card_test::Rated;
using P = PlayerPosition;
using U = Manage::Utility;

constexpr int kGold = 1;        // the gold item of the shipped item table
constexpr int kXP = 101;        // an experience item
constexpr int kRankItem = 111;  // a rank-up item
constexpr int64_t kTier3 = 1000; // tier points of tier grade 3

// Card ids of the synthetic rows.
enum Tid : int {
    Batter = 1,      // SS, stats 50: batter power 250
    Pitcher = 2,     // SP, pitcher stats 60 (power 300), batter stats 50
    StarBatter = 3,  // SS, star 8
    StarPitcher = 4, // SP, star 8
    LF = 10,
    RF = 11,
    CF = 12,
    SS = 13,
    C = 14,
    DH = 15,
    SP = 16,
    RP = 17,
    Ovr60 = 30,   // overall 60
    NoKind = 31,  // kind 9, title 9: no trade kind row
};

// Runs each test against the same synthetic cards, a user and an empty roster. The growth and
// trade tables are not loaded by SetUp: a test that needs them puts its rows in place and then
// calls LoadAll. TearDown destroys them in any case, so no test sees the rows of the one before.
class GrowthRulesTest : public card_test::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // Stats left out stay at 50, and with the weights passed to LoadCards the overall is the
        // first of the five stats. That gives RF 70, CF and Ovr60 60, Pitcher 60 and the others
        // 50; the trade, swap order and average tests count on these values.
        std::vector<CardRow> rows = {
            {.cardTID = Batter, .main = P::SS, .ratings = Rated(P::SS)},
            {.cardTID = Pitcher, .main = P::SP, .stats = PitcherStats(60, 60, 60, 60, 60), .ratings = Rated(P::SP)},
            {.cardTID = StarBatter, .main = P::SS, .rankRange = 8, .ratings = Rated(P::SS)},
            {.cardTID = StarPitcher, .main = P::SP, .rankRange = 8, .ratings = Rated(P::SP)},
            {.cardTID = LF, .main = P::LF, .ratings = Rated(P::LF, P::RF, 70)},
            {.cardTID = RF, .main = P::RF, .stats = BatterStats(70, 50, 50, 50, 50), .ratings = Rated(P::RF)},
            {.cardTID = CF, .main = P::CF, .stats = BatterStats(60, 50, 50, 50, 50), .ratings = Rated(P::CF)},
            {.cardTID = SS, .main = P::SS, .ratings = Rated(P::SS, P::TB, 61)},
            {.cardTID = C, .main = P::C, .ratings = Rated(P::C)},
            {.cardTID = DH, .main = P::DH},
            {.cardTID = SP, .main = P::SP, .ratings = Rated(P::SP)},
            {.cardTID = RP, .main = P::RP, .ratings = Rated(P::RP)},
            {.cardTID = Ovr60, .main = P::SS, .stats = BatterStats(60, 50, 50, 50, 50)},
            {.cardTID = NoKind, .main = P::SS, .kind = 9, .title = 9},
        };
        // Overall is the contact stat (the pitchers' control).
        LoadCards(rows, {1, 0, 0, 0, 0});
        for (ITable* table : UserTables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        UserInfo::Initialize();
        ItemManager::Inst().Initialize();
        UserTeamManager::Inst().Initialize();
    }
    void TearDown() override {
        // The day is a static that outlives the fixture. The condition test sets it to 3 and also
        // expects -1 at its start, so it is put back here.
        U::dayOfWeek = -1;
        // Roster, inventory and user go before the tables, the reverse of the order in which SetUp
        // brings them up.
        UserTeamManager::Inst().roster.reset();
        ItemManager::Inst().Destroy();
        UserInfo::Destroy();
        for (ITable* table : UserTables()) table->Destroy();
        for (ITable* table : GrowthTables()) table->Destroy();
        CardTablesTest::TearDown();
    }
    // SetUp and TearDown both walk this list, so a table added here is loaded and destroyed
    // without further changes.
    static std::vector<ITable*> UserTables() {
        return {&ItemTBL::Inst(), &UserTierTBL::Inst(), &PlayerConditionTBL::Inst()};
    }
    // LoadAll and TearDown share this list. A table that a test replaces with PutTable has to be
    // in it, or its rows stay in memory for the next test.
    static std::vector<ITable*> GrowthTables() {
        return {&LevelupCostTBL::Inst(),     &RankupCostTBL::Inst(),     &RankupDefineTBL::Inst(),
                &TradeRankOptionTBL::Inst(), &TradeOvrOptionTBL::Inst(), &TradeKindOptionTBL::Inst(),
                &ManagePowerGradeTBL::Inst()};
    }
    // Growth and trade rows for kind 2, title 2; loaded after PutTable in the tests that need them.
    static void PutGrowthTables() {
        // Level 1 to 2: 500 gold and 2 XP items; 2 to 3: 600 gold only; 3 to 4: 3 XP items and
        // 700 gold. Rank 1 to 2 costs 20000 gold and 2 rank-up items.
        PutTable("LevelupCost", "2,2,1,2,1,500,101,2\n2,2,1,3,1,600,101,0\n2,2,1,4,101,3,1,700\n");
        // A row starts with 2, 2 and the rank being reached, then come pairs of item id and count.
        // The first row prices rank 1 to 2 at 20000 of item 1 and 2 of item 111, the second rank 2
        // to 3 at 30000 and 3. The level-up rows end in the same kind of pairs, after a key whose
        // last number is the level being reached.
        PutTable("RankupCost", "2,2,2,1,20000,111,2\n2,2,3,1,30000,111,3\n");
        // Batter cards reach rank 2 at level 10 and rank 3 at level 15.
        PutTable("RankupDefine", "2,2,1,10,2,2,0,0,0,0,0,0,0,0,0,0,0\n2,2,2,15,2,3,0,0,0,0,0,0,0,0,0,0,0\n");
    }
    // The growth tables, from the files put in place of the shipped ones where a test did.
    static void LoadAll() {
        for (ITable* table : GrowthTables()) {
            // Destroying first empties a table that is already loaded, so the rows read next are
            // the only ones in it.
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
    }
    // Needs a live roster: it is valid after UserTeamManager's Initialize and must not be called
    // once a test has reset the pointer.
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    // The tier points travel with the account data, while the gold is set separately. Leaving
    // tierPoints at 0 means tier grade 1, which already blocks a rank-up from rank 1.
    static void SetWallet(int64_t gold, int64_t tierPoints = 0) {
        UserInfo::Inst().SetAccountInfo(1, "user", 0, 0, tierPoints);
        UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Gold, gold);
    }
    // The UID is derived from the item id (101 gives 1001, 111 gives 1011), so each item id has
    // its own stack, and owning the same item twice without a reset adds to the first stack.
    static void Own(int itemTID, int count) { ItemManager::Inst().AddItem(900 + itemTID, itemTID, count, 0, 0, 0); }
    // Batters and pitchers count their slots separately, so slot 0 can hold a left fielder and a
    // starting pitcher at once. A bench card is placed with P::Max as its position. The card is
    // returned so that a test can go on to change its level.
    static std::shared_ptr<PlayerBase> Lineup(int uid, int tid, int slot, P position) {
        return roster().BuildToLineup(uid, tid, slot, position);
    }

    // The swap tests' roster (SwapRulesTest). Starters: LF 0, RF 1, SS 2, C 3, DH-main at DH 4,
    // SS-main at DH 5. Bench: CF 10, C 11. Pitchers: SP 0, RP 5. Inventory: RF 30, SS 31, SP 32,
    // CF 33.
    static void SwapRoster() {
        // Lineup UIDs rise with the slot, batters before pitchers, which is why the expected lists
        // further down can be read as slot order.
        Lineup(20, LF, 0, P::LF);
        Lineup(21, RF, 1, P::RF);
        Lineup(22, SS, 2, P::SS);
        Lineup(23, C, 3, P::C);
        Lineup(24, DH, 4, P::DH);
        // A shortstop card playing DH: it separates rules that look at the main position from
        // rules that look at the position being played.
        Lineup(25, SS, 5, P::DH);
        Lineup(26, CF, 10, P::Max);
        Lineup(27, C, 11, P::Max);
        Lineup(28, SP, 0, P::SP);
        Lineup(29, RP, 5, P::RP);
        roster().BuildToInven(30, RF);
        roster().BuildToInven(31, SS);
        roster().BuildToInven(32, SP);
        roster().BuildToInven(33, CF);
    }
    // Dereferences the search result directly, so only UIDs that SwapRoster has placed, 20 to 33,
    // may be passed.
    static const PlayerBase& At(int uid) { return *roster().FindCard(uid); }
};

// ---- growth costs ----

TEST_F(GrowthRulesTest, LevelUpCostIsPaidFromTheWalletAndTheInventoryAndNamesTheCostExaminedLast) {
    // The rows have to be in place before LoadAll, because that is when the tables are read.
    PutGrowthTables();
    LoadAll();
    // The level is the card's current one, so the price comes from the row for the next level.
    // needTID is the item the call leaves in its second argument, on success as well as on
    // failure.
    struct Case {
        const char* name;
        int level;
        int64_t gold;
        int xpOwned;
        int goldItemOwned;
        bool possible;
        int needTID; // 0: none
    };
    // Costs are examined in row order and the check stops at the first one that is short. With 499
    // gold at level 1 the gold fails first and is named, although 5 XP items are there; with 500
    // gold and 1 XP item the check gets to the items and names those. At level 2 the second cost
    // has count 0, so gold stays the named item. The row for level 3 lists the XP items first,
    // which turns the order round.
    const std::vector<Case> cases = {
        {"both paid", 1, 500, 2, 0, true, kXP},
        {"gold short", 1, 499, 5, 0, false, kGold},
        {"items short", 1, 500, 1, 0, false, kXP},
        {"second cost of 0 not charged", 2, 600, 0, 0, true, kGold},
        {"gold item in the inventory does not pay", 2, 0, 0, 1000, false, kGold},
        {"inventory item first, then gold", 3, 700, 3, 0, true, kGold},
        {"inventory item first and short", 3, 700, 2, 0, false, kXP},
        {"no cost row", 9, 100000, 100, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty inventory. Without it the stacks would add up: 2, 5 and 1
        // XP items make 8, and the "items short" case would pass the check.
        ItemManager::Inst().Initialize();
        SetWallet(c.gold);
        if (c.xpOwned > 0) Own(kXP, c.xpOwned);
        // Gold is paid from the wallet only: 1000 gold items in the inventory do not help an empty
        // wallet.
        if (c.goldItemOwned > 0) Own(kGold, c.goldItemOwned);
        auto card = Card(1, Batter, 1, c.level);
        // Starts as a unit that no row contains, so a null pointer afterwards proves that the call
        // cleared it, and an id from the row proves that the call replaced it.
        std::shared_ptr<ItemUnit> need = std::make_shared<ItemUnit>(555, 5);
        EXPECT_EQ(U::IsPossibleLevelUpByUserCost(*card, need), c.possible);
        if (c.needTID == 0) {
            EXPECT_EQ(need, nullptr);
        } else {
            ASSERT_NE(need, nullptr);
            EXPECT_EQ(need->itemTID, c.needTID);
        }
    }
}

TEST_F(GrowthRulesTest, CostInfoGivesCopiesOfTheRowOrLeavesTheArgumentsWithoutARow) {
    PutGrowthTables();
    LoadAll();
    auto card = Card(1, Batter, 1, 1);
    // One argument starts out null and the other filled, to show that a found row overwrites both
    // whatever they held.
    std::shared_ptr<ItemUnit> first, second = std::make_shared<ItemUnit>(7, 7);
    ASSERT_TRUE(U::GetLevelUpCostInfo(*card, first, second));
    EXPECT_EQ(first->itemTID, kGold);
    EXPECT_EQ(first->itemCount, 500);
    EXPECT_EQ(second->itemTID, kXP);
    EXPECT_EQ(second->itemCount, 2);
    second->itemCount = 99; // a copy: the row keeps its price
    EXPECT_EQ(LevelupCostTBL::GetData(2, 2, 1, 2)->needItems[1].itemCount, 2);

    // The same pointers are passed again, so the 500 gold of the level-up must give way to the
    // 20000 of the rank-up.
    ASSERT_TRUE(U::GetRankUpCostInfo(*card, first, second));
    EXPECT_EQ(first->itemCount, 20000);
    EXPECT_EQ(second->itemTID, kRankItem);

    // Rank 9 and level 9 have no row in either table. Both calls then return false and leave a
    // filled and a null argument alone, unlike IsPossibleLevelUpByUserCost, which sets its
    // argument to null.
    auto top = Card(2, Batter, 9, 9);
    std::shared_ptr<ItemUnit> kept = std::make_shared<ItemUnit>(7, 7);
    std::shared_ptr<ItemUnit> none;
    EXPECT_FALSE(U::GetLevelUpCostInfo(*top, kept, none));
    EXPECT_FALSE(U::GetRankUpCostInfo(*top, kept, none));
    EXPECT_EQ(kept->itemTID, 7);
    EXPECT_EQ(none, nullptr);
}

TEST_F(GrowthRulesTest, RankUpNeedsTheExactLevelARankBelowTheTierAndThePrice) {
    PutGrowthTables();
    LoadAll();
    // The last four fields are the expected answers of the four calls in the loop. The terms hold
    // only when level, tier and price are all met and the rank is not at its maximum.
    struct Case {
        const char* name;
        int rank, level;
        int64_t tierPoints, gold;
        int rankItems;
        bool byLevel, byTier, maxState, terms;
    };
    // Rank range 6: rank 4 and above is capped. Tier grade 3 at 1000 points, 1 at 0.
    const std::vector<Case> cases = {
        {"all met", 1, 10, kTier3, 20000, 2, true, true, false, true},
        {"one level above", 1, 11, kTier3, 20000, 2, false, true, false, false},
        {"one level below", 1, 9, kTier3, 20000, 2, false, true, false, false},
        {"price short", 1, 10, kTier3, 20000, 1, true, true, false, false},
        {"rank equal to the tier grade", 1, 10, 0, 20000, 2, true, false, true, false},
        {"second rank row", 2, 15, kTier3, 30000, 3, true, true, false, true},
        {"rank 3 equals tier 3", 3, 15, kTier3, 99999, 9, false, false, true, false},
        {"rank capped by its range", 4, 1, 8000, 99999, 9, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the rank-up items of earlier cases would remain, and the "price
        // short" case with its single item would find enough.
        ItemManager::Inst().Initialize();
        SetWallet(c.gold, c.tierPoints);
        Own(kRankItem, c.rankItems);
        auto card = Card(1, Batter, c.rank, c.level);
        EXPECT_EQ(U::IsPossibleRankupByPlayerLv(*card), c.byLevel);
        EXPECT_EQ(U::IsPossibleRankupByUserTier(*card), c.byTier);
        EXPECT_EQ(U::IsRankUpMaxState(*card), c.maxState);
        EXPECT_EQ(U::ChechRankupTerms(*card), c.terms);
    }
}

TEST_F(GrowthRulesTest, NoticePointsToTheBestLineupBatterElseTheBestLineupPitcher) {
    PutGrowthTables();
    LoadAll();
    // Gold, items and tier are ample for every case, so the card levels alone decide who is
    // picked.
    SetWallet(100000, kTier3);
    Own(kXP, 100);
    Own(kRankItem, 100);
    // Level-up rows exist for levels 1 to 3 only; the rank-up row of rank 1 opens at level 10.
    struct Case {
        const char* name;
        int starBatterLevel, batterLevel, pitcherLevel;
        int levelupUid, rankupUid; // 0: none
    };
    // In the second case the star batter is at level 9, which has no level-up row. The other
    // batter at level 1 could level up, but only the best batter is asked, so the choice moves on
    // to the star pitcher, UID 3. At level 10 the star batter meets the rank-up row, while the
    // level-up notice still goes to the pitcher. The two notices are therefore chosen
    // independently.
    const std::vector<Case> cases = {
        {"best batter", 1, 1, 1, 1, 0},
        {"the best batter only counts", 9, 1, 1, 3, 0},
        {"rank-up of the best batter", 10, 10, 1, 3, 1},
        {"nobody", 9, 9, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh roster, since the cards are built again under the same UIDs.
        UserTeamManager::Inst().Initialize();
        Lineup(1, StarBatter, 0, P::SS)->playerUpgrade->SetCardLevel(static_cast<uint8_t>(c.starBatterLevel));
        Lineup(2, Batter, 1, P::TB)->playerUpgrade->SetCardLevel(static_cast<uint8_t>(c.batterLevel));
        Lineup(3, StarPitcher, 0, P::SP)->playerUpgrade->SetCardLevel(static_cast<uint8_t>(c.pitcherLevel));
        roster().BuildToInven(4, StarBatter); // the inventory never counts
        auto levelup = U::GetLevelupPlayerForNotice();
        auto rankup = U::GetRankupPlayerForNotice();
        EXPECT_EQ(levelup ? levelup->cardUID : 0, c.levelupUid);
        EXPECT_EQ(rankup ? rankup->cardUID : 0, c.rankupUid);
    }
    // Without a roster there is no one to point to, and the query answers null.
    UserTeamManager::Inst().roster.reset();
    EXPECT_EQ(U::GetLevelupPlayerForNotice(), nullptr);
}

// ---- trade rewards ----

TEST_F(GrowthRulesTest, TradeRewardMultipliesRankOverallAndKindWeights) {
    // Only ranks 1 and 2 get a row, which leaves rank 5 for the case without one. The overall
    // bands meet between 59 and 60, so the cards with overall 50 and 60 fall on different sides.
    PutTable("TradeRankOption", "1,1\n2,1.5\n");
    PutTable("TradeOvrOption", "0,59,0.5\n60,100,2\n");
    PutTable("TradeKindOption", "2,2,1.5,101,1\n");
    LoadAll();
    struct Case {
        const char* name;
        int tid, rank;
        int itemTID;
        int64_t count;
    };
    // A missing row does not mean the same in each table. Without a rank row the factor is 0 and
    // the reward is 0 of item 101. Without a kind row the weight is 1 and the item id 0: 1 x 50 x
    // 0.5 x 1 = 25. Fractions are cut off, so 37.5 becomes 37.
    const std::vector<Case> cases = {
        {"rank 1, overall 50", Batter, 1, kXP, 37},   // 1 x 50 x 0.5 x 1.5 = 37.5
        {"rank 2, overall 60", Ovr60, 2, kXP, 270},   // 1.5 x 60 x 2 x 1.5
        {"rank without a row", Batter, 5, kXP, 0},
        {"kind without a row", NoKind, 1, 0, 25},     // item 0, weight 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemUnit reward = U::GetTradeXP(*Card(1, c.tid, c.rank, 1));
        EXPECT_EQ(reward.itemTID, c.itemTID);
        EXPECT_EQ(reward.itemCount, c.count);
    }

    // Worth 270 on its own, so the total shows at once whether a locked card has been counted.
    auto locked = Card(1, Ovr60, 2, 1);
    locked->isLock = true;
    PlayerList traded = {Card(2, Batter), locked, Card(3, NoKind), Card(4, Ovr60, 2, 1), Card(5, Batter, 5, 1)};
    // Rewards are added up per item id. Cards 2, 4 and 5 give 37, 270 and 0 of item 101, and card
    // 3 gives 25 of item 0, which makes two entries. The locked card adds nothing, and a list with
    // only locked cards gives no entry at all.
    std::vector<ItemUnit> rewards = U::GetTradeXP(traded);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].itemTID, kXP);
    EXPECT_EQ(rewards[0].itemCount, 37 + 270);
    EXPECT_EQ(rewards[1].itemTID, 0);
    EXPECT_EQ(rewards[1].itemCount, 25);
    EXPECT_TRUE(U::GetTradeXP(PlayerList{locked}).empty());
}

// ---- swap rules ----

using SwapRulesTest = GrowthRulesTest;

TEST_F(SwapRulesTest, PlayerSwapKeepsKindsAndPositionsApart) {
    SwapRoster();
    // Built but placed neither in the lineup nor in the inventory. Such a card is refused on
    // either side of the swap, even though its main position matches card 22.
    auto stranger = Card(99, SS);
    struct Case {
        const char* name;
        int src, dest;
        bool possible;
    };
    // The three outfield positions count as one group, whatever the ratings say: the right and
    // center field cards have no rating at left field and may still swap with it. At DH the rule
    // depends on the partner. Any batter who is not a starter fits, but a starter must play the DH
    // card's own main position, so card 25 (SS-main) may swap with the shortstop 22, and card 24
    // (DH-main) may not.
    const std::vector<Case> cases = {
        {"pitcher with batter", 28, 22, false},
        {"starter with inventory pitcher of its main position", 28, 32, true},
        {"pitchers of other main positions", 28, 29, false},
        {"DH-main at DH with a bench batter", 24, 26, true},
        {"DH-main at DH with an inventory batter", 24, 31, true},
        {"DH-main at DH with a starter", 24, 22, false},
        {"left fielder with a right fielder", 20, 21, true},
        {"left fielder with an inventory center fielder", 20, 33, true},
        {"left fielder with a shortstop", 20, 31, false},
        {"shortstop with an inventory shortstop", 22, 31, true},
        {"shortstop with a catcher", 22, 27, false},
        {"SS-main at DH with any non-starter", 25, 27, true},
        {"SS-main at DH with a starting shortstop", 25, 22, true},
        {"SS-main at DH with a starting catcher", 25, 23, false},
        {"bench center fielder with a starting left fielder", 26, 20, true},
        {"bench catcher with a starting shortstop", 27, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(U::IsPossibleSwapPlayer(At(c.src), At(c.dest)), c.possible);
    }
    EXPECT_FALSE(U::IsPossibleSwapPlayer(*stranger, At(22)));
    EXPECT_FALSE(U::IsPossibleSwapPlayer(At(22), *stranger));
}

TEST_F(SwapRulesTest, SlotSwapKeepsToTheLineupAndItsPositions) {
    SwapRoster();
    struct Case {
        const char* name;
        int src, dest;
        bool possible;
    };
    // Cards 22 and 31 are both shortstops and pass IsPossibleSwapPlayer, yet they are refused here
    // because 31 has no lineup slot. Two bench cards hold no field position, so a center fielder
    // and a catcher may trade places.
    const std::vector<Case> cases = {
        {"inventory card", 22, 31, false},
        {"two bench batters of any position", 26, 27, true},
        {"DH with a bench batter", 24, 27, true},
        {"left fielder with a right fielder", 20, 21, true},
        {"left fielder with a shortstop", 20, 22, false},
        {"catcher with a bench catcher", 23, 27, true},
        {"shortstop with a catcher", 22, 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(U::IsPossibleSwapPlayerByPosition(At(c.src), At(c.dest)), c.possible);
    }
}

TEST_F(SwapRulesTest, SwapCandidatesListTheInventoryByOverallThenTheLineupBySlot) {
    SwapRoster();
    // The left fielder: inventory outfielders (RF 30 overall 70 before CF 33 overall 60), then
    // the lineup's right fielder and bench center fielder.
    auto leftFielder = roster().FindCard(20);
    // The shortstop and the pitcher in the inventory are left out, and so is card 20 itself. In
    // the lineup part, slot 1 comes before bench slot 10.
    EXPECT_EQ(Uids(U::GetSwapPlayerList(leftFielder, true)), (std::vector<int>{30, 33, 21, 26}));
    EXPECT_EQ(Uids(U::GetSwapPlayerList(leftFielder, false)), (std::vector<int>{21, 26}));
    // The starting pitcher: the inventory starter only.
    EXPECT_EQ(Uids(U::GetSwapPlayerList(roster().FindCard(28), true)), (std::vector<int>{32}));
    // A null card gives an empty list.
    EXPECT_TRUE(U::GetSwapPlayerList(nullptr, true).empty());
}

TEST_F(SwapRulesTest, RosterQueriesReadTheLineup) {
    SwapRoster();
    EXPECT_EQ(U::GetLineupPlayerUIDs(), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    // The query takes a card id, not a UID. Ovr60 has a table row but was never built into this
    // roster, so a row alone is not enough.
    EXPECT_TRUE(U::IsExistPlayerinRoster(roster().FindCard(22)->playerTID()));
    EXPECT_FALSE(U::IsExistPlayerinRoster(Ovr60));
}

// ---- team power and averages ----

TEST_F(GrowthRulesTest, PowerSumsBatterPowerForBattersAndPitcherPowerForPitchers) {
    auto batter = Card(1, Batter);
    auto pitcher = Card(2, Pitcher);
    // These three values are the basis for the sums below: 5 x 50 for batter stats and 5 x 60 for
    // the pitcher's own. The argument of GetPower selects the pitcher stats when true.
    ASSERT_EQ(batter->GetPower(false), 250);
    ASSERT_EQ(pitcher->GetPower(true), 300);
    ASSERT_EQ(pitcher->GetPower(false), 250);
    EXPECT_EQ(U::GetBatterPower(PlayerList{batter, batter}), 500);
    EXPECT_EQ(U::GetPitcherPower(PlayerList{pitcher, pitcher}), 600);
    // Each card adds the power of its own kind, 250 + 300, and the null entry is skipped. Using
    // batter power for both would give 500.
    EXPECT_EQ(U::GetTeamPower(PlayerList{batter, pitcher, nullptr}), 550);

    Lineup(1, Batter, 0, P::SS);
    Lineup(2, Pitcher, 0, P::SP);
    // The calls without a list read the lineup only. If this inventory pitcher counted, the
    // pitcher power would be 600.
    roster().BuildToInven(3, Pitcher);
    EXPECT_EQ(U::GetBatterPower(), 250);
    EXPECT_EQ(U::GetPitcherPower(), 300);
    EXPECT_EQ(U::GetTeamPower(), 550);
    // The team sum of one stat takes in every lineup card, so the batter adds his pitcher control
    // of 50. The pitcher-only sum below leaves him out.
    EXPECT_EQ(U::GetTeamPowerByStat(PlayerStat::P_Control), 50 + 60);
    EXPECT_EQ(U::GetBatterPowerByStat(PlayerStat::B_Contact), 50);
    EXPECT_EQ(U::GetPitcherPowerByStat(PlayerStat::P_Control), 60);

    UserTeamManager::Inst().roster.reset();
    EXPECT_EQ(U::GetTeamPower(), 0);
    EXPECT_EQ(U::GetTeamPowerByStat(PlayerStat::B_Contact), 0);
}

TEST_F(GrowthRulesTest, PowerGradeLettersFollowTheGradeTable) {
    LoadAll(); // the shipped bands: 90+ is grade 1, then bands of 5 down to 50, 0-49 grade 10
    struct Case {
        PowerGradeType type;
        int power;
        const char* letter;
    };
    // The lower edge belongs to the band: 85 is still S and 84 is already A+. Powers outside all
    // bands, such as -5 and 500, get the letter of the lowest grade.
    const std::vector<Case> cases = {
        {PowerGradeType::All, 95, "S+"},    {PowerGradeType::All, 85, "S"},    {PowerGradeType::All, 84, "A+"},
        {PowerGradeType::Batter, 75, "A"},  {PowerGradeType::Batter, 70, "B+"}, {PowerGradeType::Batter, 69, "B"},
        {PowerGradeType::Pitcher, 60, "C+"}, {PowerGradeType::Pitcher, 55, "C"}, {PowerGradeType::Pitcher, 54, "D+"},
        {PowerGradeType::All, 10, "D"},     {PowerGradeType::All, -5, "D"},    {PowerGradeType::Pitcher, 500, "D"},
    };
    for (const Case& c : cases) EXPECT_EQ(U::GetString_PowerGrade(c.type, c.power), c.letter) << c.power;
    // An empty table has no band to find, so the same fallback letter must come back.
    ManagePowerGradeTBL::Inst().Destroy();
    EXPECT_EQ(U::GetString_PowerGrade(PowerGradeType::All, 0), "D");
}

TEST_F(GrowthRulesTest, AveragesTruncateAndFormationDefenceCountsOnlyFielders) {
    auto rightFielder = Card(1, RF); // contact 70, rated RF 90
    auto leftFielder = Card(2, LF);  // contact 50, rated LF 90 and RF 70
    auto shortstop = Card(3, SS);    // rated SS 90, TB 61
    auto pitcher = Card(4, Pitcher);
    auto hitter = Card(5, DH);
    // These cards are in no roster, so their positions are set by hand. The left fielder plays RF
    // and the shortstop TB, which makes their secondary ratings of 70 and 61 count instead of the
    // 90 of their main positions.
    rightFielder->SetPosition(P::RF);
    leftFielder->SetPosition(P::RF);
    shortstop->SetPosition(P::TB);
    pitcher->SetPosition(P::SP);
    hitter->SetPosition(P::DH);

    // 70 + 50 + 50 = 170, and a third of that is cut down to 56. The empty list below answers 0,
    // without a division by its size.
    EXPECT_EQ(U::GetRosterAverageStat(PlayerList{rightFielder, leftFielder, shortstop}, PlayerStat::B_Contact), 56);
    EXPECT_EQ(U::GetRosterAverageStat(PlayerList{}, PlayerStat::B_Contact), 0);
    // The last argument picks the group: false averages pitchers, true batters. Had both cards
    // counted, control would average 55 and contact 60.
    EXPECT_EQ(U::GetRosterAverageStat(PlayerList{rightFielder, pitcher}, PlayerStat::P_Control, false), 60);
    EXPECT_EQ(U::GetRosterAverageStat(PlayerList{rightFielder, pitcher}, PlayerStat::B_Contact, true), 70);
    EXPECT_EQ(U::GetAVGOverall(PlayerList{rightFielder, leftFielder}), 60);
    EXPECT_EQ(U::GetAVGOverall(PlayerList{}), 0);
    EXPECT_EQ(U::GetAVGOverall(PlayerList{rightFielder, leftFielder}, PlayerStat::B_Contact), 60);

    // RF 90, RF 70, TB 61: 221 / 3.
    PlayerList fielders = {rightFielder, leftFielder, shortstop, pitcher, hitter};
    // The pitcher and the DH are left out of the divisor as well as the sum: 221 / 3 is cut to 73,
    // while dividing by all five would give 44.
    EXPECT_EQ(U::GetFormationDefence(&fielders), 73);
    PlayerList noFielders = {pitcher, hitter};
    EXPECT_EQ(U::GetFormationDefence(&noFielders), 0);
    // A missing list answers -1, which keeps it apart from a list without fielders, which answers
    // 0.
    EXPECT_EQ(U::GetFormationDefence(nullptr), -1);
    EXPECT_EQ(U::GetPlayerDefence(nullptr, P::SS), 0);
    EXPECT_EQ(U::GetPlayerDefence(shortstop, P::Max), 0);

    // Unlike the power sums, these averages include the inventory: contact is (70 + 50) / 2 = 60,
    // where the lineup batter alone would give 70. The flag still keeps the pitcher out of the
    // batter average.
    Lineup(6, RF, 0, P::RF);
    roster().BuildToInven(7, LF);
    Lineup(8, Pitcher, 0, P::SP);
    EXPECT_EQ(U::GetRosterAverageStat(PlayerStat::B_Contact, true), 60);
    EXPECT_EQ(U::GetRosterAverageStat(PlayerStat::P_Control, false), 60);
}

TEST_F(GrowthRulesTest, PositionClassesOfTheFormation) {
    struct Case {
        P position;
        bool ignored, pitcher;
    };
    // The two answers are independent of each other. P counts as a pitcher and is part of the
    // formation, SP, RP and CP are pitchers but ignored, and DH and Max are ignored without being
    // pitchers.
    const std::vector<Case> cases = {
        {P::DH, true, false}, {P::P, false, true},  {P::C, false, false}, {P::RF, false, false},
        {P::SP, true, true},  {P::RP, true, true},  {P::CP, true, true},  {P::Max, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.position));
        EXPECT_EQ(U::IsFormationIgnorePosition(c.position), c.ignored);
        EXPECT_EQ(U::IsPitcherPosition(c.position), c.pitcher);
    }
}

// ---- money, condition, club lineups ----

TEST_F(GrowthRulesTest, MoneyIsEnoughFromTheNeededAmountOn) {
    SetWallet(100);
    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Cash, 5);
    EXPECT_TRUE(U::IsEnoughMoneyByType(MoneyType::Gold, 100));
    EXPECT_FALSE(U::IsEnoughMoneyByType(MoneyType::Gold, 101));
    EXPECT_TRUE(U::IsEnoughMoneyByType(MoneyType::Cash, 5));
    // Golden balls were never set, so their balance is 0 and even 1 is too much.
    EXPECT_FALSE(U::IsEnoughMoneyByType(MoneyType::GoldenBall, 1));
}

TEST_F(GrowthRulesTest, ConditionIsAppliedWithTheServersDayOrLoggedWithoutACard) {
    EXPECT_EQ(U::today(), -1);
    U::dayOfWeek = 3;
    EXPECT_EQ(U::today(), 3);
    auto card = Card(1, Batter);
    // Takes whichever row comes first in the shipped table, so the test depends on no particular
    // condition id, only on the table not being empty.
    int conditionTID = PlayerConditionTBL::Inst().dicData.begin()->first;
    U::SetPlayerBaseCondition(card, conditionTID);
    EXPECT_EQ(card->condition->dayOfWeek, 3);
    EXPECT_NE(card->condition->conditionData, nullptr);

    // Clears what setup and the first half may have logged, so that exactly one line can be
    // expected from the call with a null card.
    engine::Log::Clear();
    U::SetPlayerBaseCondition(nullptr, conditionTID);
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_TRUE(LogContains("[ManageUtility] PlayerBase is Null "));
}

// Works on the shipped tables instead of synthetic rows and needs neither user nor managers. The
// base class destroys what is loaded here.
class ClubLineupTest : public card_test::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        LoadShippedCards();
    }
};

TEST_F(ClubLineupTest, ClubLineupsSplitIntoPitchersAndBatters) {
    // The whole lineup comes back as a pointer, which is null for an unknown club; the two
    // filtered queries return lists by value and answer the same case with an empty list. The
    // split loses no card: 11 + 14 = 25.
    const PlayerList* players = U::GetPlayersByTeamGroupTID(1);
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->size(), 25u);
    PlayerList pitchers = U::GetPitchersByTeamGroupTID(1);
    PlayerList batters = U::GetBattersByTeamGroupTID(1);
    EXPECT_EQ(pitchers.size(), 11u);
    EXPECT_EQ(batters.size(), 14u);
    for (const auto& card : pitchers) EXPECT_TRUE(card->isPitcher());
    for (const auto& card : batters) EXPECT_FALSE(card->isPitcher());

    EXPECT_EQ(U::GetPlayersByTeamGroupTID(250), nullptr);
    EXPECT_TRUE(U::GetPitchersByTeamGroupTID(250).empty());
    EXPECT_TRUE(U::GetBattersByTeamGroupTID(250).empty());
}

} // namespace
