/*
 * Exercises the two card lists of a roster, the inventory at index 0 and the lineup at index 1, by
 * building, moving, swapping, finding and removing cards. A card carries its own list number, slot
 * and position, so the tests compare the order of unique ids in a list as well as the place
 * written on the card; a move has to change both together. Refused operations must leave both as
 * they were. Roster tests start from fourteen card rows and an empty roster. The last test sets
 * the user's club through the team table.
 */
#include "model/PlayerUtility.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"

#include "engine/core/Log.h"
#include "model/tests/CardTestTables.h"
#include "tables/TeamListTBL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using P = PlayerPosition;
using card_test::CardRow;

// Batter cards 101 to 110, pitcher cards 201 (SP), 202 (SP), 203 (RP), 204 (CP).
class RosterTest : public card_test::CardTablesTest {
protected:
    // The base fixture comes first, then the rows the cards are built from. The log is cleared
    // last, so that messages from loading cannot satisfy a log check in a test.
    void SetUp() override {
        CardTablesTest::SetUp();
        std::vector<CardRow> rows;
        // SS appears twice, as cards 105 and 110, so a spare shortstop is at hand to take a
        // starter's place.
        const P mains[] = {P::C, P::FB, P::SB, P::TB, P::SS, P::LF, P::CF, P::RF, P::DH, P::SS};
        for (int i = 0; i < 10; ++i) rows.push_back(CardRow{.cardTID = 101 + i, .main = mains[i]});
        const P pitchers[] = {P::SP, P::SP, P::RP, P::CP};
        for (int i = 0; i < 4; ++i) rows.push_back(CardRow{.cardTID = 201 + i, .main = pitchers[i]});
        LoadCards(rows);
        engine::Log::Clear();
    }

    std::shared_ptr<PlayerBase> Lineup(int uid, int tid, int slot, P pos) {
        return roster.BuildToLineup(uid, tid, slot, pos);
    }
    // An inventory card has no place on the field: its slot reads -1 and its position Max.
    std::shared_ptr<PlayerBase> Inven(int uid, int tid) { return roster.BuildToInven(uid, tid); }
    static std::vector<int> Uids(const Roster::CardList& cards) { return CardTablesTest::Uids(cards); }
    std::vector<int> LineupUids() const { return Uids(roster.mCardLists[1].cards); }
    std::vector<int> InvenUids() const { return Uids(roster.mCardLists[0].cards); }
    // The number named roster is the list index: 0 for the inventory, 1 for the lineup. The fatal
    // null check leaves this helper alone, not the calling test, and keeps the lines below from
    // reading through a null pointer.
    static void ExpectPlace(const std::shared_ptr<PlayerBase>& card, int roster, int slot, P pos,
                            const std::string& what) {
        ASSERT_NE(card, nullptr) << what;
        EXPECT_EQ(card->rosterNO, roster) << what;
        EXPECT_EQ(card->slotIndex(), slot) << what;
        EXPECT_EQ(card->position(), pos) << what;
    }

    Roster roster;
};

// A refused card keeps list number -1, so it never looks as if it belonged to a list it did not
// enter.
TEST_F(RosterTest, AddCardRefusesNoneAnOtherListAndADuplicateId) {
    auto card = PlayerFactory::BuildNewCard(7, 101);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(roster.AddCard(nullptr, RosterType::Inven));
    EXPECT_FALSE(roster.AddCard(card, RosterType::Max));
    EXPECT_EQ(card->rosterNO, -1);
    EXPECT_TRUE(roster.AddCard(card, RosterType::Lineup));
    EXPECT_EQ(card->rosterNO, 1);
    // The twin comes from another card row but has the same unique id 7. The unique id alone
    // decides what counts as a duplicate.
    auto twin = PlayerFactory::BuildNewCard(7, 102);
    EXPECT_FALSE(roster.AddCard(twin, RosterType::Lineup));
    EXPECT_EQ(twin->rosterNO, -1);
    EXPECT_TRUE(LogContains("[CARD] card is exists! 7, Org(101), New(102)"));
    EXPECT_EQ(roster.lineupCount(), 1);
}

TEST_F(RosterTest, BuildPlacesTheCardAndAnUnknownTableIdBuildsNothing) {
    ExpectPlace(Inven(1, 101), 0, -1, P::Max, "inven batter");
    ExpectPlace(Inven(2, 201), 0, -1, P::Max, "inven pitcher");
    ExpectPlace(Lineup(3, 102, 4, P::FB), 1, 4, P::FB, "lineup batter");
    ExpectPlace(Lineup(4, 202, 0, P::SP), 1, 0, P::SP, "lineup pitcher");
    // Table id 999 has no row, so nothing is built and nothing enters the list.
    EXPECT_EQ(Inven(5, 999), nullptr);
    EXPECT_TRUE(LogContains("[CARD] build is failed! (5,999)"));
    // No duplicate test when building.
    EXPECT_NE(Inven(1, 103), nullptr);
    // Cards 1 and 2 and the second card with unique id 1 make three; the failed build adds none.
    // Later tests use this gap to set up clashing ids.
    EXPECT_EQ(roster.invenCount(), 3);
    EXPECT_EQ(roster.lineupCount(), 2);
}

// The lineup holds a batter in batting slot 2 at C and a pitcher in pitcher slot 0. Each refused
// row breaks a single rule and has the rest of its request in order, so a failure points at that
// rule.
TEST_F(RosterTest, MoveToLineupRefusesATakenPlaceAndMovesNothing) {
    Lineup(1, 101, 2, P::C);
    Lineup(2, 201, 0, P::SP);
    Inven(10, 105);
    Inven(11, 202);
    struct Case {
        const char* what;
        int uid;
        RosterType from;
        int slot;
        P pos;
    };
    const std::vector<Case> refused = {
        {"batting slot used", 10, RosterType::Inven, 2, P::SS},
        {"field position used", 10, RosterType::Inven, 3, P::C},
        {"pitcher slot used", 11, RosterType::Inven, 0, P::RP},
        {"not in the source list", 10, RosterType::Lineup, 5, P::SS},
        {"unknown card", 99, RosterType::Inven, 5, P::SS},
        {"no such list", 10, RosterType::Max, 5, P::SS},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(roster.MoveToLineup(c.uid, c.from, c.slot, c.pos), nullptr) << c.what;
        // The lists are compared after each refusal, because a card taken out of its list before
        // the check would be lost here.
        EXPECT_EQ(InvenUids(), (std::vector<int>{10, 11})) << c.what;
        EXPECT_EQ(LineupUids(), (std::vector<int>{1, 2})) << c.what;
        ExpectPlace(roster.FindCard(10), 0, -1, P::Max, c.what);
    }

    // Position Max is never taken; a batter's pitcher slot is not looked at and vice versa.
    ExpectPlace(roster.MoveInvenToLineup(10, 9, P::Max), 1, 9, P::Max, "bench batter");
    // Pitcher slots and batting slots are counted apart, so slot 1 is judged against the other
    // pitchers alone.
    ExpectPlace(roster.MoveInvenToLineup(11, 1, P::RP), 1, 1, P::RP, "relief pitcher");
    EXPECT_TRUE(roster.mCardLists[0].cards.empty());
    EXPECT_EQ(LineupUids(), (std::vector<int>{1, 2, 10, 11}));

    // Already in the lineup: the card comes back and keeps its place.
    ExpectPlace(roster.MoveToLineup(10, RosterType::Lineup, 7, P::LF), 1, 9, P::Max, "already there");
}

TEST_F(RosterTest, MovePlayerNeverMovesOutOfTheLineup) {
    Lineup(1, 101, 0, P::C);
    Inven(2, 102);
    // The lineup is refused as a source, and an unknown card gives null as well.
    EXPECT_EQ(roster.MovePlayer(1, RosterType::Lineup, RosterType::Inven), nullptr);
    EXPECT_EQ(roster.MovePlayer(9, RosterType::Inven, RosterType::Lineup), nullptr);
    // Refused by its own list: returned, still there.
    EXPECT_EQ(roster.MovePlayer(2, RosterType::Inven, RosterType::Inven)->cardUID, 2);
    EXPECT_EQ(InvenUids(), (std::vector<int>{2}));
    // This way into the lineup takes no slot or position, unlike MoveToLineup.
    EXPECT_EQ(roster.MovePlayer(2, RosterType::Inven, RosterType::Lineup)->rosterNO, 1);
    EXPECT_EQ(LineupUids(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(roster.mCardLists[0].cards.empty());
}

// For two starters the two calls split the work: SwapPlayer trades the batting slots and leaves
// the field positions, and SwapPosition does the reverse.
TEST_F(RosterTest, TwoStartersSwapBattingOrderOrFieldPosition) {
    auto ss = Lineup(1, 105, 2, P::SS);
    auto cf = Lineup(2, 107, 5, P::CF);
    ASSERT_TRUE(roster.SwapPlayer(1, RosterType::Lineup, 2, RosterType::Lineup));
    ExpectPlace(ss, 1, 5, P::SS, "SwapPlayer first");
    ExpectPlace(cf, 1, 2, P::CF, "SwapPlayer second");

    // This works on the result of the first swap, so the slots stay at 5 and 2 while SS and CF
    // change hands.
    ASSERT_TRUE(roster.SwapPosition(1, 2));
    ExpectPlace(ss, 1, 5, P::CF, "SwapPosition first");
    ExpectPlace(cf, 1, 2, P::SS, "SwapPosition second");
    // The cards trade places through their own fields; their order in the list does not change.
    EXPECT_EQ(LineupUids(), (std::vector<int>{1, 2}));
}

// Once one of the two sits on the bench, slot and field position are traded together. The starter
// in slot 3 at LF ends in the bench slot with RF, and the bench card takes over slot 3 and LF.
TEST_F(RosterTest, AStarterAndABenchCardSwapSlotAndPosition) {
    // Slot 9 is the first bench slot.
    for (int benchSlot : {9, 10}) {
        // Both rounds use unique ids 1 and 2, and building does not check for duplicates, so the
        // cards of the first round have to go first.
        roster.Cleanup();
        auto starter = Lineup(1, 106, 3, P::LF);
        auto bench = Lineup(2, 108, benchSlot, P::RF);
        ASSERT_TRUE(roster.SwapPlayer(1, RosterType::Lineup, 2, RosterType::Lineup));
        ExpectPlace(bench, 1, 3, P::LF, "bench card from slot " + std::to_string(benchSlot));
        ExpectPlace(starter, 1, benchSlot, P::RF, "starter to slot " + std::to_string(benchSlot));
    }
}

TEST_F(RosterTest, SwapPositionOfAPitcherAndABatterSwapsFieldPositionsOnly) {
    auto sp = Lineup(1, 201, 0, P::SP);
    auto catcher = Lineup(2, 101, 1, P::C);
    // The starting values are read from the cards, not written out, because a pitcher's batter
    // position and a batter's pitcher slot are not set by this test.
    const int pitcherSlot = sp->pitcherIndex, batterSlot = catcher->pitcherIndex;
    const P pitcherField = sp->batterPosition, batterField = catcher->batterPosition;
    ASSERT_TRUE(roster.SwapPosition(1, 2));
    EXPECT_EQ(sp->pitcherIndex, pitcherSlot);
    EXPECT_EQ(catcher->pitcherIndex, batterSlot);
    // With a mixed pair just the batter positions are traded. The pitcher slots checked above
    // stay, so the pitcher keeps his place in the staff.
    EXPECT_EQ(sp->batterPosition, batterField);
    EXPECT_EQ(catcher->batterPosition, pitcherField);
}

// For pitchers SwapPlayer trades slot and position together: the starter goes from slot 0 at SP to
// slot 4 at CP.
TEST_F(RosterTest, LineupPitchersSwapSlotsAndPositions) {
    auto sp = Lineup(1, 201, 0, P::SP);
    auto cp = Lineup(2, 204, 4, P::CP);
    ASSERT_TRUE(roster.SwapPlayer(1, RosterType::Lineup, 2, RosterType::Lineup));
    ExpectPlace(sp, 1, 4, P::CP, "SwapPlayer starter");
    ExpectPlace(cp, 1, 0, P::SP, "SwapPlayer closer");
    // SwapPosition of two pitchers exchanges their slots only.
    ASSERT_TRUE(roster.SwapPosition(1, 2));
    // The first swap left CP on this card. Now the slot goes back to 0 and the position stays,
    // which gives the unusual pair of slot 0 and CP.
    ExpectPlace(sp, 1, 0, P::CP, "SwapPosition starter");
    ExpectPlace(cp, 1, 4, P::SP, "SwapPosition closer");
}

// The spare takes over the starter's slot and position, and the starter loses both on its way to
// the inventory. The batter swap names the inventory card first and the pitcher swap names the
// lineup card first, so both argument orders are covered.
TEST_F(RosterTest, AnInventoryCardSwappedWithALineupCardTakesItsPlace) {
    auto starter = Lineup(1, 105, 4, P::SS);
    auto spare = Inven(2, 110);
    ASSERT_TRUE(roster.SwapPlayer(2, RosterType::Inven, 1, RosterType::Lineup));
    ExpectPlace(spare, 1, 4, P::SS, "from the inventory");
    ExpectPlace(starter, 0, -1, P::Max, "to the inventory");
    EXPECT_EQ(LineupUids(), (std::vector<int>{2}));
    EXPECT_EQ(InvenUids(), (std::vector<int>{1}));

    auto sp = Lineup(3, 201, 0, P::SP);
    auto spareArm = Inven(4, 202);
    ASSERT_TRUE(roster.SwapPlayer(3, RosterType::Lineup, 4, RosterType::Inven));
    ExpectPlace(spareArm, 1, 0, P::SP, "pitcher from the inventory");
    ExpectPlace(sp, 0, -1, P::Max, "pitcher to the inventory");
}

// A swap needs both cards in the lists named for them. The rows miss on the source, the target,
// the source's list and the list type in turn.
TEST_F(RosterTest, SwapsRefuseCardsThatAreNotInTheirLists) {
    auto starter = Lineup(1, 105, 4, P::SS);
    auto spare = Inven(2, 110);
    struct Case {
        const char* what;
        int src;
        RosterType srcType;
        int dst;
        RosterType dstType;
    };
    const std::vector<Case> cases = {
        {"unknown source", 9, RosterType::Inven, 1, RosterType::Lineup},
        {"unknown target", 2, RosterType::Inven, 9, RosterType::Lineup},
        {"source in the other list", 2, RosterType::Lineup, 1, RosterType::Lineup},
        {"no such list", 2, RosterType::Max, 1, RosterType::Lineup},
    };
    for (const Case& c : cases) EXPECT_FALSE(roster.SwapPlayer(c.src, c.srcType, c.dst, c.dstType)) << c.what;
    // SwapPosition takes no list types and works on lineup cards, so the inventory card 2 is
    // refused just like the unknown card 9.
    EXPECT_FALSE(roster.SwapPosition(1, 2));
    EXPECT_FALSE(roster.SwapPosition(1, 9));
    // Checked once after all the refusals: none of them may have left a trace on either card.
    ExpectPlace(starter, 1, 4, P::SS, "starter");
    ExpectPlace(spare, 0, -1, P::Max, "spare");
}

TEST_F(RosterTest, SwappingACardWithItselfOutsideTheLineupKeepsItInPlace) {
    Inven(1, 101);
    Inven(2, 102);
    Inven(3, 103);
    // Source and target are the same card in the same list. The swap reports success, and the card
    // must neither vanish nor move to the end.
    EXPECT_TRUE(roster.SwapPlayer(2, RosterType::Inven, 2, RosterType::Inven));
    EXPECT_EQ(InvenUids(), (std::vector<int>{1, 2, 3}));
    ExpectPlace(roster.FindCard(2), 0, -1, P::Max, "itself");
}

// The swap would bring the starter, unique id 1, into an inventory that already has a card with
// that id. One side of the exchange is refused, so the whole exchange has to be undone.
TEST_F(RosterTest, ACrossSwapRefusedByADuplicateIdLosesNoCard) {
    auto starter = Lineup(1, 105, 4, P::SS);
    auto spare = Inven(2, 110);
    Inven(1, 101); // same unique id as the starter, in the inventory
    EXPECT_FALSE(roster.SwapPlayer(2, RosterType::Inven, 1, RosterType::Lineup));
    EXPECT_TRUE(LogContains("[ROSTER] SwapPlayer : card(2) and card(1) stay, a list refused them"));
    EXPECT_EQ(LineupUids(), (std::vector<int>{1}));
    // The spare is first again, ahead of the clashing card, so undoing the swap restores the order
    // as well as the contents.
    EXPECT_EQ(InvenUids(), (std::vector<int>{2, 1}));
    ExpectPlace(starter, 1, 4, P::SS, "starter");
    ExpectPlace(spare, 0, -1, P::Max, "spare");
}

// The answer is a list of copies, and the roster matches them to its own cards by unique id. It
// takes the batting slot from the copy and keeps the field position of its own card.
TEST_F(RosterTest, BattingOrderAnswerRearrangesTheLineup) {
    Lineup(1, 101, 0, P::C);
    Lineup(2, 102, 1, P::FB);
    Lineup(3, 103, 2, P::SB);
    Lineup(4, 104, 3, P::TB);
    Lineup(5, 201, 0, P::SP);
    // New order 3, 1, 4, 2: copies with the new slots, sorted by slot.
    Roster::CardList answer;
    const int order[] = {3, 1, 4, 2};
    for (int slot = 0; slot < 4; ++slot) {
        auto copy = PlayerFactory::BuildNewCard(order[slot], 100 + order[slot]);
        // The new slot is written straight onto the copy, which is in no list of this roster.
        copy->batterIndex = slot;
        answer.push_back(copy);
    }
    roster.SwapBatterOrderToLineup(answer);
    const P positions[] = {P::C, P::FB, P::SB, P::TB};
    for (int slot = 0; slot < 4; ++slot) {
        // The pitcher also has slot 0; passing false asks for the batter in that slot.
        auto card = roster.FindCardByLineupIndex(slot, false);
        ASSERT_NE(card, nullptr) << slot;
        EXPECT_EQ(card->cardUID, order[slot]) << slot;
        // Unique ids start at 1, so id 3 reads entry 2: the card now batting first still plays SB.
        EXPECT_EQ(card->batterPosition, positions[order[slot] - 1]) << "starters keep their positions";
    }
    ExpectPlace(roster.FindCard(5), 1, 0, P::SP, "pitcher untouched");
}

TEST_F(RosterTest, MoveInvenAllEmptiesTheLineup) {
    Lineup(1, 101, 0, P::C);
    Lineup(2, 201, 0, P::SP);
    Lineup(3, 102, 10, P::Max);
    Inven(4, 103);
    roster.MoveInvenAll();
    EXPECT_TRUE(roster.mCardLists[1].cards.empty());
    // The inventory's own card stays in front, and the others follow in lineup order: batter,
    // pitcher and the bench card in slot 10.
    EXPECT_EQ(InvenUids(), (std::vector<int>{4, 1, 2, 3}));
    for (int uid : {1, 2, 3}) ExpectPlace(roster.FindCard(uid), 0, -1, P::Max, std::to_string(uid));
}

// Card 1 cannot go because of the clash, but cards 2 and 3 behind it still must. The loop over the
// lineup therefore has to step over a card that stays and go on with the next one.
TEST_F(RosterTest, ALineupCardTheInventoryRefusesStaysAndTheMoveGoesOn) {
    Lineup(1, 101, 0, P::C);
    Lineup(2, 102, 1, P::FB);
    Lineup(3, 201, 0, P::SP);
    Inven(1, 110); // the inventory already holds unique id 1
    roster.MoveInvenAll();
    EXPECT_EQ(LineupUids(), (std::vector<int>{1}));
    // Read from the lineup list itself, since a search by unique id 1 would reach the inventory's
    // card first.
    ExpectPlace(roster.mCardLists[1].cards[0], 1, 0, P::C, "refused card");
    EXPECT_EQ(InvenUids(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(LogContains("[ROSTER] MoveInvenAll : card(1) stays in the lineup, the inven refused it"));

    // The same for the kind-selective move.
    Lineup(5, 103, 2, P::SB);
    Lineup(6, 202, 1, P::SP);
    // Card 1 is a batter, so it is tried and refused again while card 5 goes. Pitcher 6 waits for
    // the call with false.
    roster.MoveInven(true); // sends the batter cards
    EXPECT_EQ(LineupUids(), (std::vector<int>{1, 6}));
    EXPECT_TRUE(LogContains("[ROSTER] MoveInven : card(1) stays in the lineup, the inven refused it"));
    roster.MoveInven(false); // sends the pitcher cards
    EXPECT_EQ(LineupUids(), (std::vector<int>{1}));
    // The clashing card, then 2 and 3 from the first move and 5 and 6 from the later two.
    EXPECT_EQ(roster.invenCount(), 5);
}

TEST_F(RosterTest, QueriesListTheInventoryFirst) {
    Lineup(1, 101, 0, P::C);
    Lineup(2, 201, 0, P::SP);
    Inven(3, 202);
    Inven(4, 102);
    using V = std::vector<int>;
    struct Case {
        const char* what;
        Roster::CardList cards;
        V uids;
    };
    // The queries run while this table is built, on a roster that does not change. Searches over
    // both lists give the inventory cards 3 and 4 before the lineup cards 1 and 2. Max names no
    // list: asking for its players gives nothing, and asking for the players outside it gives
    // everyone.
    const std::vector<Case> cases = {
        {"players", roster.GetPlayers(), V{3, 4, 1, 2}},
        {"batters", roster.GetBatters(), V{4, 1}},
        {"pitchers", roster.GetPitchers(), V{3, 2}},
        {"lineup players", roster.GetPlayers(RosterType::Lineup), V{1, 2}},
        {"no such list", roster.GetPlayers(RosterType::Max), V{}},
        {"no such list batters", roster.GetBatters(RosterType::Max), V{}},
        {"main roster batters", roster.GetMainRosterBatters(), V{1}},
        {"main roster pitchers", roster.GetMainRosterPitchers(), V{2}},
        {"main roster players", roster.GetMainRosterPlayers(), V{1, 2}},
        {"inven players", roster.GetInvenPlayers(), V{3, 4}},
        {"inven batters", roster.GetInvenBatters(), V{4}},
        {"inven pitchers", roster.GetInvenPitchers(), V{3}},
        {"outside the lineup", roster.GetNonRosterPlayers(RosterType::Lineup), V{3, 4}},
        {"batters outside the inven", roster.GetNonRosterBatters(RosterType::Inven), V{1}},
        {"pitchers outside the inven", roster.GetNonRosterPitchers(RosterType::Inven), V{2}},
        {"outside no list", roster.GetNonRosterPlayers(RosterType::Max), V{3, 4, 1, 2}},
        {"predicate", roster.GetPlayers([](const auto& c) { return c->cardUID % 2 == 0; }), V{4, 2}},
        {"predicate in a list", roster.GetPlayers(RosterType::Inven, Manage::Player::Utility::IsPitcher), V{3}},
        {"predicate outside a list",
         roster.GetNonRosterPlayers(RosterType::Inven, Manage::Player::Utility::IsBatter), V{1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Uids(c.cards), c.uids) << c.what;
}

// Both cards come from row 101, so the answer shows which list was searched first. Naming a list
// limits the search to it.
TEST_F(RosterTest, FindsLookInTheInventoryFirst) {
    Lineup(1, 101, 0, P::C);
    Inven(2, 101);
    EXPECT_EQ(roster.FindCardByTID(101)->cardUID, 2);
    EXPECT_EQ(roster.FindCardByTID(101, RosterType::Lineup)->cardUID, 1);
    EXPECT_EQ(roster.FindCardByTID(101, RosterType::Max), nullptr);
    EXPECT_TRUE(roster.IsExistPlayerByRosterType(1, RosterType::Lineup));
    EXPECT_FALSE(roster.IsExistPlayerByRosterType(1, RosterType::Inven));
    EXPECT_FALSE(roster.IsExistPlayerByRosterType(1, RosterType::Max));
    EXPECT_TRUE(roster.IsDuplicate(roster.FindCard(1)->playerTID()));
    EXPECT_EQ(roster.RemoveCard(1, RosterType::Max), nullptr);
    // Without a list type the removal looks in both lists and hands the card back. Asking again
    // for a card that is gone gives null.
    EXPECT_EQ(roster.RemoveCard(2)->cardUID, 2);
    EXPECT_EQ(roster.RemoveCard(1)->cardUID, 1);
    EXPECT_EQ(roster.RemoveCard(1), nullptr);
}

// The limits inform callers and stop nobody: 26 cards go into a lineup with a maximum of 25, and
// the remaining count becomes -1.
TEST_F(RosterTest, MaximumCountsAreReportedNotEnforced) {
    EXPECT_EQ(roster.lineupMaxCount(), 25);
    EXPECT_EQ(roster.invenMaxCount(), 0);
    // Valid means there is room for another card. An empty inventory with a maximum of 0 has none;
    // with a maximum of 2, one card is valid and two are not.
    EXPECT_FALSE(roster.isValidInventory());
    // The remainder spreads the 26 unique ids over the ten batter rows 101 to 110, and position
    // Max avoids clashes over a field position.
    for (int uid = 1; uid <= 26; ++uid) Lineup(uid, 101 + uid % 10, uid, P::Max);
    EXPECT_EQ(roster.lineupCount(), 26);
    EXPECT_EQ(roster.GetRemainCount(RosterType::Lineup), -1);
    EXPECT_FALSE(roster.IsValid(RosterType::Lineup));
    EXPECT_FALSE(roster.IsValid(RosterType::Max));
    EXPECT_EQ(roster.GetRemainCount(RosterType::Max), 0);
    roster.ResetInvenMaxCount(2);
    Inven(100, 101);
    EXPECT_TRUE(roster.isValidInventory());
    EXPECT_EQ(roster.remainInvenCount(), 1);
    Inven(101, 102);
    EXPECT_FALSE(roster.isValidInventory());
    roster.Cleanup();
    EXPECT_EQ(roster.lineupCount() + roster.invenCount(), 0);
}

// The loose cards are built but put in no list. The three NonRostet tests accept those alone, so a
// card in the inventory counts as being on the roster.
TEST_F(RosterTest, CardPredicates) {
    auto batter = Inven(1, 101);
    auto pitcher = Inven(2, 201);
    auto loose = PlayerFactory::BuildNewCard(3, 102);
    auto loosePitcher = PlayerFactory::BuildNewCard(4, 203);
    using U = Manage::Player::Utility;
    struct Case {
        const char* what;
        bool (*test)(const std::shared_ptr<PlayerBase>&);
        std::vector<bool> expected; // batter, pitcher, loose batter, loose pitcher
    };
    const std::vector<Case> cases = {
        {"IsPlayer", U::IsPlayer, {true, true, true, true}},
        {"IsBatter", U::IsBatter, {true, false, true, false}},
        {"IsPitcher", U::IsPitcher, {false, true, false, true}},
        {"IsNonRostetPlayer", U::IsNonRostetPlayer, {false, false, true, true}},
        {"IsNonRostetBatter", U::IsNonRostetBatter, {false, false, true, false}},
        {"IsNonRostetPitcher", U::IsNonRostetPitcher, {false, false, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ((std::vector<bool>{c.test(batter), c.test(pitcher), c.test(loose), c.test(loosePitcher)}),
                  c.expected)
            << c.what;
}

// The test loads the team list itself; it is dropped here so that its rows do not stay behind in
// the shared table object.
class UserTeamManagerTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        TeamListTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(UserTeamManagerTest, TheClubIsSetThroughTheShippedTeamList) {
    ASSERT_TRUE(TeamListTBL::Inst().Initialize());
    UserTeamManager& team = UserTeamManager::Inst();
    // The manager is a single shared object, so it is put into its starting state before anything
    // is checked.
    team.Initialize();
    EXPECT_TRUE(team.isTeamCreateState());
    ASSERT_NE(team.roster, nullptr);
    EXPECT_EQ(team.roster->lineupCount() + team.roster->invenCount(), 0);

    // The expected team id is read from the table row, so the test follows the shipped data. For
    // group 3 the last two digits of that id are 3 as well.
    const TeamListData* row = TeamListTBL::GetDataByTeamGroupTID(3);
    ASSERT_NE(row, nullptr);
    team.SetTeamGroupTID(3);
    EXPECT_FALSE(team.isTeamCreateState());
    EXPECT_EQ(team.teamGroupTID, 3);
    EXPECT_EQ(team.teamTID, row->teamTID);
    EXPECT_EQ(team.teamTID % 100, 3);

    // A team id of 0 is ignored, and the club chosen before stays.
    team.SetTeamListTID(0);
    EXPECT_EQ(team.teamGroupTID, 3);
    EXPECT_EQ(team.teamTID, row->teamTID);
    const TeamListData* other = TeamListTBL::GetDataByTeamGroupTID(1);
    ASSERT_NE(other, nullptr);
    // The other way round: setting the team id fills in the group from the table row, so the two
    // ids stay in step whichever one is given.
    team.SetTeamListTID(other->teamTID);
    EXPECT_EQ(team.teamGroupTID, other->teamGroupTID);
    EXPECT_EQ(team.teamTID, other->teamTID);
    EXPECT_EQ(&team.userInfo(), &UserInfo::Inst());

    // Initializing again takes the manager back to the state in which no club is chosen.
    team.Initialize();
    EXPECT_TRUE(team.isTeamCreateState());
}

} // namespace
