// Card lists: adding, building, removing, lookups by id and slot, lineup queries and filters.
#include "engine/core/Log.h"
#include "model/PlayerBaseList.h"
#include "model/PlayerFactory.h"
#include "tables/PlayerTBL.h"
#include "testing/TableFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Cards 101 (SS) and 103 (CF) of one real player, 102 (SP) of another.
class PlayerBaseListTest : public testing_support::TableFixture {
protected:
    // The player id fills two columns of the row. The main position is a number: 6, 10 and 8 are
    // SS, SP and CF here, and it decides whether a card built from the row is a batter or a
    // pitcher.
    static std::string PlayerRow(int id, int playerTID, int mainPosition) {
        return engine::Format("{0},1,1,{1},2024,1,202401,{1},1,{2},0,0,1,p,p,0,0,0\n", id, playerTID, mainPosition);
    }
    void SetUp() override {
        TableFixture::SetUp();
        PutTable("Player", PlayerRow(101, 9001, 6) + PlayerRow(102, 9002, 10) + PlayerRow(103, 9001, 8));
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        // Cleared after loading, so that Count sees only lines written by the test itself.
        engine::Log::Clear();
    }
    void TearDown() override {
        PlayerTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // The result of the factory is used without a null test, so tid has to be one of the rows put
    // in SetUp. The roster number is written straight into the card, without going through a list.
    static std::shared_ptr<PlayerBase> Card(int uid, int tid, int roster) {
        auto card = PlayerFactory::BuildNewCard(uid, tid);
        card->rosterNO = roster;
        return card;
    }
    // Whole lines are compared, so the expected text has to match the log to the last character.
    static int Count(const std::string& line) {
        auto lines = engine::Log::Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    static std::vector<int> Uids(const PlayerBaseList::CardList& cards) {
        std::vector<int> uids;
        for (const auto& card : cards) uids.push_back(card->cardUID);
        return uids;
    }
};

TEST_F(PlayerBaseListTest, AddRefusesNoneAndDuplicateUniqueIds) {
    PlayerBaseList list(5);
    // Room for at least 25 cards is reserved although the constructor was given 5.
    EXPECT_GE(list.cards.capacity(), 25u);
    EXPECT_FALSE(list.AddCard(nullptr));
    EXPECT_TRUE(list.AddCard(Card(1, 101, 0)));
    // The unique id alone decides: uid 1 is taken, so a card of another table id is refused and
    // the first one stays. The log names both table ids.
    EXPECT_FALSE(list.AddCard(Card(1, 102, 1)));
    EXPECT_EQ(Count("[CARD] card is exists! 1, Org(101), New(102)"), 1);
    ASSERT_EQ(list.cardCount(), 1);
    EXPECT_EQ(list[0]->cardTID(), 101);
    EXPECT_EQ(list[0]->rosterNO, 0);
    // An index past the end or below zero answers nullptr instead of failing.
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[-1], nullptr);
    // Uids 2 to 39 are 38 more cards, 39 in all. They share table id 101, which is allowed, and
    // they go well past 25, so the reserved size is no limit.
    for (int i = 2; i < 40; ++i) EXPECT_TRUE(list.AddCard(Card(i, 101, -1)));
    EXPECT_EQ(list.cardCount(), 39);
    list.Cleanup();
    EXPECT_EQ(list.cardCount(), 0);
}

TEST_F(PlayerBaseListTest, BuildPlacesTheCardByKindWithoutADuplicateTest) {
    PlayerBaseList list(0);
    auto batter = list.BuildCard(7, 101, 1, 3, PlayerPosition::SS);
    // Uid 7 is used twice on purpose: unlike AddCard, BuildCard accepts it. Slot and position go
    // to the fields of the card's own kind, and the other kind's fields keep -1 and Max.
    auto pitcher = list.BuildCard(7, 102, 1, 0, PlayerPosition::SP);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(list.cardCount(), 2);
    EXPECT_EQ(batter->cardUID, 7);
    EXPECT_EQ(batter->rosterNO, 1);
    EXPECT_EQ(batter->batterIndex, 3);
    EXPECT_EQ(batter->batterPosition, PlayerPosition::SS);
    EXPECT_EQ(batter->pitcherIndex, -1);
    EXPECT_EQ(pitcher->pitcherIndex, 0);
    EXPECT_EQ(pitcher->pitcherPosition, PlayerPosition::SP);
    EXPECT_EQ(pitcher->batterPosition, PlayerPosition::Max);

    engine::Log::Clear();
    // The break counter is compared with its value just before the call, so breaks counted earlier
    // do not matter.
    const int breaks = engine::Log::DebugBreakCount();
    // No row has id 999. The failed build returns nullptr, logs the uid and table id, raises one
    // debug break and leaves the list as it was.
    EXPECT_EQ(list.BuildCard(8, 999, 1, 4, PlayerPosition::C), nullptr);
    EXPECT_EQ(Count("[CARD] build is failed! (8,999)"), 1);
    EXPECT_EQ(engine::Log::DebugBreakCount(), breaks + 1);
    EXPECT_EQ(list.cardCount(), 2);
}

TEST_F(PlayerBaseListTest, RemoveKeepsOrderAndTheRosterNumber) {
    PlayerBaseList list(25);
    for (int uid : {1, 2, 3}) list.AddCard(Card(uid, 101, 1));
    auto removed = list.RemoveCard(2);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(Uids(list.cards), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.RemoveCard(2), nullptr);
    // Removal does not touch the roster number, and neither does adding the card back. The card
    // does lose its place, though: {1, 2, 3} becomes {1, 3} and then {1, 3, 2}.
    EXPECT_EQ(removed->rosterNO, 1);
    EXPECT_TRUE(list.AddCard(removed));
    EXPECT_EQ(Uids(list.cards), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(list.FindCard(2)->rosterNO, 1);
}

TEST_F(PlayerBaseListTest, LookupsByIdsAndSlots) {
    PlayerBaseList list(25);
    list.BuildCard(1, 101, 0, 4, PlayerPosition::SS);
    list.BuildCard(2, 102, 1, 4, PlayerPosition::SP);
    list.BuildCard(3, 103, 1, 2, PlayerPosition::CF);
    EXPECT_EQ(list.FindCard(3)->cardTID(), 103);
    EXPECT_EQ(list.FindCard(4), nullptr);
    EXPECT_EQ(list.FindCardByTID(102)->cardUID, 2);
    EXPECT_EQ(list.FindCardByTID(104), nullptr);
    // Slot 4 is held by a batter (in the inventory) and a pitcher: the kind decides.
    EXPECT_EQ(list.FindCardByLineupIndex(4, false)->cardUID, 1);
    EXPECT_EQ(list.FindCardByLineupIndex(4, true)->cardUID, 2);
    EXPECT_EQ(list.FindCardByLineupIndex(2, true), nullptr);
    // The argument is the id of the real player, not of a card: 9001 is shared by cards 101 and
    // 103.
    EXPECT_TRUE(list.IsDuplicate(9001));
    EXPECT_FALSE(list.IsDuplicate(9003));
}

TEST_F(PlayerBaseListTest, LineupQueriesLookAtLineupCardsOnly) {
    PlayerBaseList list(25);
    list.BuildCard(1, 101, 0, 3, PlayerPosition::SS); // inventory
    list.BuildCard(2, 103, 1, 5, PlayerPosition::CF);
    list.BuildCard(3, 102, 1, 1, PlayerPosition::SP);
    EXPECT_FALSE(list.IsLineup(1));
    EXPECT_TRUE(list.IsLineup(2));
    EXPECT_FALSE(list.IsLineup(9));
    struct Case {
        int idx;
        PlayerPosition pos;
        bool isPitcher;
        bool lineup;
    };
    // Max means that no position is asked for, so the slot of the given kind decides. A given
    // position can match by itself: CF is found although its card sits in slot 5, not 3. SS is
    // not, because its card has roster 0.
    const std::vector<Case> cases = {
        {3, PlayerPosition::Max, false, false}, // slot 3 belongs to the inventory card
        {5, PlayerPosition::Max, false, true},
        {3, PlayerPosition::CF, false, true}, // the position at any slot
        {3, PlayerPosition::SS, false, false},
        {1, PlayerPosition::Max, true, true},
        {1, PlayerPosition::Max, false, false},
        // The kind is not looked at: the pitcher's empty batter slot and the batter's empty
        // pitcher slot answer -1.
        {-1, PlayerPosition::Max, false, true},
        {-1, PlayerPosition::Max, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.IsLineup(c.idx, c.pos, c.isPitcher), c.lineup)
            << c.idx << " " << engine::EnumName(c.pos) << " " << c.isPitcher;
}

TEST_F(PlayerBaseListTest, FiltersAppendOrAnswerNone) {
    PlayerBaseList list(25);
    list.BuildCard(1, 101, 0, 3, PlayerPosition::SS);
    list.BuildCard(2, 102, 1, 1, PlayerPosition::SP);
    list.BuildCard(3, 103, -1, 9, PlayerPosition::Max);
    const PlayerBaseList::CardFilter batters = [](const std::shared_ptr<PlayerBase>& card) { return !card->isPitcher(); };
    // This overload appends to what the caller passes in: card 2 stays in front although the
    // filter would reject it, and batters of every roster number follow in list order.
    PlayerBaseList::CardList result{list.FindCard(2)};
    list.GetPlayers(batters, result);
    EXPECT_EQ(Uids(result), (std::vector<int>{2, 1, 3}));

    // With true the batters on roster 0 are returned (card 1), with false those off it (card 3,
    // roster -1).
    EXPECT_EQ(Uids(*list.GetPlayers(batters, 0, true)), (std::vector<int>{1}));
    EXPECT_EQ(Uids(*list.GetPlayers(batters, 0, false)), (std::vector<int>{3}));
    // No match gives an empty optional, not an empty list, so a caller has to test the result
    // before dereferencing it.
    EXPECT_FALSE(list.GetPlayers(batters, 1, true).has_value());
    // Card 2 is on roster 1, so a null filter is not read as "accept everything".
    EXPECT_FALSE(list.GetPlayers(nullptr, 1, true).has_value());
}

} // namespace
