// The automatic lineup builder: on every club's default roster of the shipped data, on short
// rosters, and on small rosters that reach its special cases.
#include "model/LineupOptimizer.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "model/tests/CardTestTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using card_test::BatterStats;
using card_test::CardRow;
using card_test::PitcherStats;
using card_test::PlayerList;
using card_test::Rated;
using DataList = LineupOptimizer::DataList;
using P = PlayerPosition;

// Recomputes a batting-order score from the raw stats, so the club test below does not rely on the
// comparers it checks. With power 60 and contact 50, doubling power gives 2 x 60 + 50 = 170. The
// entry must hold a card, as the pointer is dereferenced unchecked.
int Score(const OptimizerData& entry, PlayerStat doubled, PlayerStat single) {
    return 2 * entry.playerBase->GetStat(doubled) + entry.playerBase->GetStat(single);
}

// Keeps the list's order, so comparing two results also compares the slots. A caller that cares
// about membership alone has to sort first.
std::vector<int> EntryUids(const DataList& entries) {
    std::vector<int> uids;
    for (const OptimizerData& entry : entries) uids.push_back(entry.uniqueId());
    return uids;
}

// The entry at a position among the starters (the first nine).
const OptimizerData* StarterAt(const DataList& entries, PlayerPosition position) {
    // The bound is the smaller of nine and the list size, so a short list is not read past its
    // end.
    for (size_t i = 0; i < std::min<size_t>(9, entries.size()); ++i)
        if (entries[i].position == static_cast<int>(position)) return &entries[i];
    // A null result means no starter holds the position. A found pointer points into the caller's
    // list and is valid only as long as that list lives and is not resized.
    return nullptr;
}

// ---- the shipped clubs ----

class ShippedLineupTest : public card_test::CardTablesTest {
protected:
    // The base fixture is set up first, and the shipped cards are loaded on top of it.
    void SetUp() override {
        CardTablesTest::SetUp();
        LoadShippedCards();
    }
    // The user's roster lives in a singleton that outlasts the test, so it is dropped here, before
    // the base fixture is torn down; otherwise the next test would start with this one's cards.
    void TearDown() override {
        UserTeamManager::Inst().roster.reset();
        CardTablesTest::TearDown();
    }
    // Despite the field's name, the copied lists hold card pointers, so the cards themselves are
    // shared with the table. The map sorts by team id, which makes begin() the same club on every
    // run.
    static std::map<int, PlayerList> Clubs() {
        std::map<int, PlayerList> clubs;
        for (const auto& [teamTID, lineup] : TeamCreateLineupTBL::GetDicData()) clubs[teamTID] = lineup.lstPlayerTIDs;
        return clubs;
    }
};

TEST_F(ShippedLineupTest, EveryClubGetsALegalBattingLineupInBattingOrder) {
    std::map<int, PlayerList> clubs = Clubs();
    // The loop below would pass without checking anything if the table were empty, so the number
    // of clubs is pinned first.
    ASSERT_EQ(clubs.size(), 60u);
    for (const auto& [teamTID, cards] : clubs) {
        SCOPED_TRACE(teamTID);
        std::optional<DataList> lineup = LineupOptimizer::BatterOptimize(cards);
        ASSERT_TRUE(lineup.has_value());
        ASSERT_EQ(lineup->size(), 14u);
        // insert() reports false for a value already present, which is how a repeated position or
        // a card used twice shows up.
        std::set<int> positions, uids;
        for (size_t i = 0; i < lineup->size(); ++i) {
            const OptimizerData& entry = (*lineup)[i];
            ASSERT_NE(entry.playerBase, nullptr);
            EXPECT_FALSE(entry.playerBase->IsPitcher());
            EXPECT_EQ(entry.lineupIndex, static_cast<int>(i));
            EXPECT_TRUE(uids.insert(entry.playerBase->cardUID).second);
            // The fourteen entries are nine starters with distinct positions, then five bench
            // batters who carry the Max position.
            if (i < 9) {
                EXPECT_TRUE(positions.insert(entry.position).second);
                auto position = static_cast<PlayerPosition>(entry.position);
                // The designated hitter does not field and so needs no rating. Any other starter
                // must have a rating above zero at the place given to him, even if it is not his
                // main position.
                if (position != P::DH) {
                    EXPECT_GT(entry.playerBase->GetPositionStat(position), 0) << engine::EnumName(position);
                }
            } else {
                EXPECT_EQ(entry.position, static_cast<int>(P::Max));
            }
        }
        // Together with the distinctness check this proves that each of the nine places is filled
        // once. The value 1 is absent from the set, so no starting batter may carry it.
        EXPECT_EQ(positions, (std::set<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));

        // Batting order: the three best by 2 x power + contact bat 4th, 3rd and 5th, the two
        // fastest of the rest lead off, the strongest remaining bats 6th, the rest by contact.
        const DataList& order = *lineup;
        // Slots count from zero, so slot 3 is the batter who hits fourth.
        auto slugging = [&](size_t slot) { return Score(order[slot], PlayerStat::B_Power, PlayerStat::B_Contact); };
        auto speed = [&](size_t slot) { return Score(order[slot], PlayerStat::B_Running, PlayerStat::B_Contact); };
        auto contact = [&](size_t slot) { return Score(order[slot], PlayerStat::B_Contact, PlayerStat::B_Power); };
        auto power = [&](size_t slot) { return order[slot].playerBase->GetStat(PlayerStat::B_Power); };
        // These checks use "at least" because two batters may have equal scores, and the score
        // comparers then report a tie.
        EXPECT_GE(slugging(3), slugging(2));
        EXPECT_GE(slugging(2), slugging(4));
        // Slot 4 holds the lowest of the three top scores, so comparing the other six starters
        // with it alone also covers slots 2 and 3.
        for (size_t slot : {0, 1, 5, 6, 7, 8}) EXPECT_GE(slugging(4), slugging(slot)) << slot;
        EXPECT_GE(speed(0), speed(1));
        // Slots 2 to 4 are left out on purpose: the sluggers are picked before the leadoff pair,
        // so one of them may well be faster than the batter in slot 1.
        for (size_t slot : {5, 6, 7, 8}) EXPECT_GE(speed(1), speed(slot)) << slot;
        // This pick goes by power alone, without adding contact, from the four starters still
        // unplaced after the sluggers and the leadoff pair.
        for (size_t slot : {6, 7, 8}) EXPECT_GE(power(5), power(slot)) << slot;
        EXPECT_GE(contact(6), contact(7));
        EXPECT_GE(contact(7), contact(8));
    }
}

// The digits in the name are zero-based reliever ranks for slots 5 to 9. The second best reliever
// comes first, in slot 5, and the best sits in slot 9, directly before the closer in slot 10.
TEST_F(ShippedLineupTest, EveryClubGetsAStaffWithRelieversInRankOrder13420) {
    for (const auto& [teamTID, cards] : Clubs()) {
        SCOPED_TRACE(teamTID);
        std::optional<DataList> staff = LineupOptimizer::PitcherOptimize(cards);
        ASSERT_TRUE(staff.has_value());
        ASSERT_EQ(staff->size(), 11u);
        PlayerList starters, relievers;
        for (const auto& card : cards) {
            // Cards are grouped by main position. Batters and the closer match neither test and
            // are skipped.
            if (card->mainPosition() == P::SP) starters.push_back(card);
            if (card->mainPosition() == P::RP) relievers.push_back(card);
        }
        // The comparer answers with a sign, while std::sort wants a strict "goes before", hence
        // the test for below zero. Since the comparer ends on the unique id, different cards do
        // not tie and the unstable sort still gives one fixed order.
        auto best = [](const auto& left, const auto& right) {
            return LineupOptimizer::CompareForPitcher(left, right) < 0;
        };
        std::sort(starters.begin(), starters.end(), best);
        std::sort(relievers.begin(), relievers.end(), best);
        // The expected list below indexes up to element 4 of both groups, so the sizes must be
        // asserted before it is built.
        ASSERT_EQ(starters.size(), 5u);
        ASSERT_EQ(relievers.size(), 5u);
        const std::vector<PlayerBase*> expected = {
            starters[0].get(),  starters[1].get(),  starters[2].get(),  starters[3].get(),
            starters[4].get(),  relievers[1].get(), relievers[3].get(), relievers[4].get(),
            relievers[2].get(), relievers[0].get()};
        for (size_t slot = 0; slot < 11; ++slot) {
            const OptimizerData& entry = (*staff)[slot];
            EXPECT_EQ(entry.lineupIndex, static_cast<int>(slot));
            P position = slot < 5 ? P::SP : (slot < 10 ? P::RP : P::CP);
            EXPECT_EQ(entry.position, static_cast<int>(position)) << slot;
            // The expected list covers slots 0 to 9 only; the closer's slot is checked by main
            // position instead.
            if (slot < 10) {
                // Comparing addresses shows that the proposal refers to the very cards passed in,
                // not to copies.
                EXPECT_EQ(entry.playerBase.get(), expected[slot]) << slot;
            } else {
                EXPECT_EQ(entry.playerBase->mainPosition(), P::CP);
            }
        }
    }
}

TEST_F(ShippedLineupTest, AllOptimizeGivesBattersThenPitchersAndChangesNoCard) {
    // The list is copied because Clubs() returns a temporary map; a reference into it would dangle
    // after this line.
    const PlayerList cards = Clubs().begin()->second;
    // The entries share the caller's cards, so a slot or position written during optimizing would
    // show up as a difference between these two snapshots.
    std::vector<std::pair<int, int>> before;
    for (const auto& card : cards) before.emplace_back(card->slotIndex(), static_cast<int>(card->position()));

    std::optional<DataList> all = LineupOptimizer::AllOptimize(cards);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 25u);
    // The split is at 14: entries 0 to 13 are the batters and 14 to 24 the pitchers. Each part
    // must equal what the separate call gives, order included.
    EXPECT_EQ(EntryUids(DataList(all->begin(), all->begin() + 14)), EntryUids(*LineupOptimizer::BatterOptimize(cards)));
    EXPECT_EQ(EntryUids(DataList(all->begin() + 14, all->end())), EntryUids(*LineupOptimizer::PitcherOptimize(cards)));

    std::vector<std::pair<int, int>> after;
    for (const auto& card : cards) after.emplace_back(card->slotIndex(), static_cast<int>(card->position()));
    EXPECT_EQ(after, before);
}

TEST_F(ShippedLineupTest, ShortRostersGiveNoProposal) {
    const PlayerList cards = Clubs().begin()->second;
    // Returns a copy of the roster lacking its first pitcher or its first batter; the captured
    // list itself stays whole for the next call.
    auto without = [&cards](bool pitcher) {
        PlayerList fewer = cards;
        auto kind = [pitcher](const auto& card) { return card->IsPitcher() == pitcher; };
        auto it = std::find_if(fewer.begin(), fewer.end(), kind);
        // Erasing needs a found card, which holds here because the club has both kinds; with end()
        // it would be undefined.
        fewer.erase(it);
        return fewer;
    };
    const PlayerList thirteenBatters = without(false);
    const PlayerList tenPitchers = without(true);
    // The two halves are judged separately: a missing batter leaves the pitching staff available
    // and the reverse, but the whole proposal needs both.
    EXPECT_FALSE(LineupOptimizer::BatterOptimize(thirteenBatters).has_value());
    EXPECT_TRUE(LineupOptimizer::PitcherOptimize(thirteenBatters).has_value());
    EXPECT_FALSE(LineupOptimizer::AllOptimize(thirteenBatters).has_value());
    EXPECT_FALSE(LineupOptimizer::PitcherOptimize(tenPitchers).has_value());
    EXPECT_TRUE(LineupOptimizer::BatterOptimize(tenPitchers).has_value());
    EXPECT_FALSE(LineupOptimizer::AllOptimize(tenPitchers).has_value());
    EXPECT_FALSE(LineupOptimizer::AllOptimize({}).has_value());
}

TEST_F(ShippedLineupTest, AutoLineupOfTheUsersRosterIsMadeOfPositionedClones) {
    // The club's cards: the first ten in the inventory, the rest in the lineup at their slots.
    const PlayerList cards = Clubs().begin()->second;
    // Initialize() has to run before the next line, which dereferences the singleton's roster.
    UserTeamManager::Inst().Initialize();
    Roster& roster = *UserTeamManager::Inst().roster;
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& card = cards[i];
        if (i < 10)
            roster.BuildToInven(card->cardUID, card->cardTID());
        else
            roster.BuildToLineup(card->cardUID, card->cardTID(), card->slotIndex(), card->position());
    }
    std::optional<PlayerList> all = Manage::Utility::GetAutoLineupAll();
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 25u);
    // The builder over the candidates the server hands it too.
    std::optional<DataList> staff = LineupOptimizer::PitcherOptimize(Manage::Utility::GetAutoLineupCandidates(roster, true));
    // The flag selects which kind of candidates is returned: true for the pitchers above, false
    // for the batters here.
    std::optional<DataList> batters = LineupOptimizer::BatterOptimize(Manage::Utility::GetAutoLineupCandidates(roster, false));
    ASSERT_TRUE(staff && batters);
    DataList expected = *staff;
    // Pitchers come first here, the opposite of AllOptimize. Lineup indexes restart with the
    // batters, so element 11 of the whole list is expected at slot 0, not 11.
    expected.insert(expected.end(), batters->begin(), batters->end());
    for (size_t i = 0; i < all->size(); ++i) {
        SCOPED_TRACE(i);
        const auto& clone = (*all)[i];
        std::shared_ptr<PlayerBase> original = roster.FindCard(clone->cardUID);
        ASSERT_NE(original, nullptr);
        // Same unique id but another object: the proposed slot and position are written on the
        // clone, so asking for a proposal does not move the user's own card.
        EXPECT_NE(clone.get(), original.get());
        EXPECT_EQ(clone->cardUID, expected[i].uniqueId());
        EXPECT_EQ(clone->IsPitcher(), i < 11);
        EXPECT_EQ(static_cast<int>(clone->position()), expected[i].position);
        EXPECT_EQ(clone->slotIndex(), expected[i].lineupIndex);
    }
    // The roster's cards keep their places.
    for (size_t i = 0; i < cards.size(); ++i) {
        std::shared_ptr<PlayerBase> card = roster.FindCard(cards[i]->cardUID);
        // A card in the inventory has no lineup slot and reports -1; the others must still be at
        // the slot they were built with.
        EXPECT_EQ(card->slotIndex(), i < 10 ? -1 : cards[i]->slotIndex());
    }
    EXPECT_EQ(Manage::Utility::GetPitcherAutoLineup()->size(), 11u);
    EXPECT_EQ(Manage::Utility::GetBatterAutoLineup()->size(), 14u);

    // One batter short: no batter proposal and no whole proposal.
    roster.RemoveCard(roster.GetBatters().front()->cardUID);
    // The roster had exactly fourteen batters, so removing one leaves thirteen, below the number a
    // batting proposal needs.
    EXPECT_FALSE(Manage::Utility::GetBatterAutoLineup().has_value());
    EXPECT_FALSE(Manage::Utility::GetAutoLineupAll().has_value());
    EXPECT_TRUE(Manage::Utility::GetPitcherAutoLineup().has_value());
    // From here the local roster reference dangles, so only calls that go through the singleton
    // may follow. Without a roster the answer is an empty result.
    UserTeamManager::Inst().roster.reset();
    EXPECT_FALSE(Manage::Utility::GetAutoLineupAll().has_value());
}

// ---- small rosters ----

class LineupCaseTest : public card_test::CardTablesTest {
protected:
    // One batter per field position (cards 1 to 8, C to RF) and DH cards 11 to 16.
    static std::vector<CardRow> Specialists() {
        std::vector<CardRow> rows;
        int tid = 1;
        // Card ids run in this order from 1, so the row index is the id minus one: rows[0] is the
        // catcher, rows[5] to rows[7] are the left, center and right fielders.
        for (P main : {P::C, P::FB, P::SB, P::TB, P::SS, P::LF, P::CF, P::RF})
            rows.push_back(
                {.cardTID = tid++, .main = main, .stats = BatterStats(60, 60, 60, 60, 60), .ratings = Rated(main)});
        // Six hitters bring the total to the required fourteen. Contact rises from 50 to 55, so
        // card 16 is the strongest of them, and none is given a fielding rating.
        for (int k = 0; k < 6; ++k)
            rows.push_back({.cardTID = 11 + k, .main = P::DH, .stats = BatterStats(50 + k, 50, 50, 50, 50)});
        return rows;
    }
    // The row's id serves as both card id and unique id, so a unique id in an expectation names
    // its row directly. The tests load the rows before building cards from them.
    static PlayerList CardsOf(const std::vector<CardRow>& rows) {
        PlayerList cards;
        for (const CardRow& row : rows) cards.push_back(Card(row.cardTID, row.cardTID));
        return cards;
    }
};

TEST_F(LineupCaseTest, SoleCatcherCatchesEvenWhenAnotherCardRatesHigherThere) {
    std::vector<CardRow> rows = Specialists();
    rows[0].stats = BatterStats(30, 30, 30, 30, 30); // the only catcher, and a weak one
    rows.push_back({.cardTID = 20, .main = P::FB, .rankRange = 9, .stats = BatterStats(99, 99, 99, 99, 99),
                    .ratings = Rated(P::FB, P::C, 99)});
    LoadCards(rows);
    std::optional<DataList> lineup = LineupOptimizer::BatterOptimize(CardsOf(rows));
    ASSERT_TRUE(lineup.has_value());
    ASSERT_NE(StarterAt(*lineup, P::C), nullptr);
    // Card 20 beats card 1 on every stat and is rated 99 behind the plate, yet the one real
    // catcher keeps the job. Card 20 then wins first base from card 2 by its higher rank.
    EXPECT_EQ(StarterAt(*lineup, P::C)->uniqueId(), 1);
    EXPECT_EQ(StarterAt(*lineup, P::FB)->uniqueId(), 20);
}

TEST_F(LineupCaseTest, SoleOutfielderPlaysLeftAndTheOtherOutfieldSpotsComeFromRatingsThenTheBest) {
    // Cards 1 to 5: C to SS; 6: the one outfielder (a center fielder); 7: a second shortstop
    // rated in center; 11 to 17: DH cards, 17 the strongest (listed after 11).
    std::vector<CardRow> rows = Specialists();
    // The end of the range is exclusive, so this removes rows 5, 6 and 7, the three outfielders.
    // Eleven rows remain, and the three added below restore fourteen.
    rows.erase(rows.begin() + 5, rows.begin() + 8);
    rows.push_back({.cardTID = 6, .main = P::CF, .stats = BatterStats(40, 40, 40, 40, 40), .ratings = Rated(P::CF)});
    // With 45 in each stat this card loses shortstop to card 5, which has 60, and is therefore
    // still free when center field is filled by rating.
    rows.push_back(
        {.cardTID = 7, .main = P::SS, .stats = BatterStats(45, 45, 45, 45, 45), .ratings = Rated(P::SS, P::CF)});
    rows.push_back({.cardTID = 17, .main = P::DH, .rankRange = 8, .stats = BatterStats(70, 70, 70, 70, 70)});
    LoadCards(rows);
    std::optional<DataList> lineup = LineupOptimizer::BatterOptimize(CardsOf(rows));
    ASSERT_TRUE(lineup.has_value());
    struct Expect {
        P position;
        int uid;
    };
    // DH: the first card left in list order (11), before the open right field takes the best.
    for (const Expect& e : std::vector<Expect>{{P::LF, 6}, {P::CF, 7}, {P::SS, 5}, {P::DH, 11}, {P::RF, 17}}) {
        SCOPED_TRACE(engine::EnumName(e.position));
        // The pointer is null when the position is empty, so this stops the test before the
        // dereference below.
        ASSERT_NE(StarterAt(*lineup, e.position), nullptr);
        EXPECT_EQ(StarterAt(*lineup, e.position)->uniqueId(), e.uid);
    }
}

TEST_F(LineupCaseTest, OutfieldersGoLeftCenterRightByRankWhateverTheirOwnPosition) {
    // Three outfielders, the best a right fielder and the weakest a left fielder.
    std::vector<CardRow> rows = Specialists();
    // The three share the same stats, so rank alone orders them: 9, 8, 6 is card 8, card 7, card
    // 6, and the spots left, center, right are handed out in that order.
    rows[5].rankRange = 6; // LF
    rows[6].rankRange = 8; // CF
    rows[7].rankRange = 9; // RF
    LoadCards(rows);
    std::optional<DataList> lineup = LineupOptimizer::BatterOptimize(CardsOf(rows));
    ASSERT_TRUE(lineup.has_value());
    struct Expect {
        P position;
        int uid;
    };
    for (const Expect& e : std::vector<Expect>{{P::LF, 8}, {P::CF, 7}, {P::RF, 6}}) {
        SCOPED_TRACE(engine::EnumName(e.position));
        ASSERT_NE(StarterAt(*lineup, e.position), nullptr);
        EXPECT_EQ(StarterAt(*lineup, e.position)->uniqueId(), e.uid);
    }
}

TEST_F(LineupCaseTest, ComparersTakeTheirKeysInOrderAndEndOnTheUniqueId) {
    // Weights of .25 each: overall = floor(1.25 x the mean of the five stats).
    const std::vector<CardRow> rows = {
        {.cardTID = 1, .main = P::SS, .stats = BatterStats(50, 50, 50, 50, 50)},
        {.cardTID = 2, .main = P::SS, .rankRange = 7, .stats = BatterStats(10, 10, 10, 10, 10)},
        {.cardTID = 3, .main = P::SS, .stats = BatterStats(10, 90, 90, 90, 90)},
        {.cardTID = 4, .main = P::SS, .stats = BatterStats(60, 40, 50, 50, 50)},
        {.cardTID = 5, .main = P::SS, .stats = BatterStats(50, 60, 40, 50, 50)},
        {.cardTID = 6, .main = P::SS, .stats = BatterStats(50, 50, 60, 40, 50)},
        {.cardTID = 7, .main = P::SS, .stats = BatterStats(50, 50, 50, 60, 40)},
        {.cardTID = 8, .main = P::SS, .stats = BatterStats(50, 50, 50, 50, 51)}, // overall still 62
        {.cardTID = 11, .main = P::SP, .stats = PitcherStats(50, 50, 50, 50, 50)},
        {.cardTID = 12, .main = P::SP, .rankRange = 7, .stats = PitcherStats(10, 10, 10, 10, 10)},
        {.cardTID = 13, .main = P::SP, .stats = PitcherStats(10, 90, 90, 90, 90)},
        {.cardTID = 14, .main = P::SP, .stats = PitcherStats(60, 40, 50, 50, 50)},
        {.cardTID = 15, .main = P::SP, .stats = PitcherStats(50, 60, 40, 50, 50)},
        {.cardTID = 16, .main = P::SP, .stats = PitcherStats(50, 50, 60, 40, 50)},
        {.cardTID = 17, .main = P::SP, .stats = PitcherStats(50, 50, 50, 60, 40)},
        {.cardTID = 18, .main = P::SP, .stats = PitcherStats(50, 50, 50, 50, 51)},
    };
    // Cards 1 and 8 show the rounding: 1.25 x 50 = 62.5 and 1.25 x 50.2 = 62.75 both floor to 62,
    // so card 8 has to win on its last stat. Card 3 averages 74, giving 92, and wins on the
    // overall value despite its contact of 10.
    LoadCards(rows, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
    struct Case {
        const char* key;
        int leftTID, rightTID; // the left card goes first
    };
    // Each left card wins on its key although it loses on every later one.
    const std::vector<Case> batters = {{"star", 2, 1},   {"overall", 3, 1}, {"contact", 4, 1}, {"power", 5, 1},
                                       {"running", 6, 1}, {"defence", 7, 1}, {"throw", 8, 1}};
    for (const Case& c : batters) {
        SCOPED_TRACE(c.key);
        // The left card gets the lower unique id. Batters put the higher id first on a full tie,
        // so the left batter cannot win here through the id and must win on its stats.
        auto left = Card(100 + c.leftTID, c.leftTID), right = Card(200 + c.rightTID, c.rightTID);
        EXPECT_EQ(LineupOptimizer::CompareForBatterPosition(left, right), -1);
        // Swapping the arguments must flip the sign, or sorting with this comparer would be
        // undefined.
        EXPECT_EQ(LineupOptimizer::CompareForBatterPosition(right, left), 1);
    }
    // The keys follow the argument order of PitcherStats, after rank and overall value.
    const std::vector<Case> pitchers = {{"star", 12, 11},    {"overall", 13, 11},  {"control", 14, 11},
                                        {"stuff", 15, 11},   {"movement", 16, 11}, {"physical", 17, 11},
                                        {"mental", 18, 11}};
    for (const Case& c : pitchers) {
        SCOPED_TRACE(c.key);
        auto left = Card(100 + c.leftTID, c.leftTID), right = Card(200 + c.rightTID, c.rightTID);
        EXPECT_EQ(LineupOptimizer::CompareForPitcher(left, right), -1);
        // The overload for entries must agree with the one for cards. Both sides carry the same
        // position, so the position cannot decide the outcome.
        EXPECT_EQ(LineupOptimizer::CompareForPitcher(OptimizerData(right, 10), OptimizerData(left, 10)), 1);
    }
    // Equal cards: batters put the higher unique id first, pitchers the lower.
    EXPECT_EQ(LineupOptimizer::CompareForBatterPosition(Card(4, 1), Card(3, 1)), -1);
    EXPECT_EQ(LineupOptimizer::CompareForPitcher(Card(3, 11), Card(4, 11)), -1);
    // A missing card sorts behind a real one from either side, so neither call may read a stat
    // through the null pointer.
    EXPECT_EQ(LineupOptimizer::CompareForBatterPosition(nullptr, Card(3, 1)), 1);
    EXPECT_EQ(LineupOptimizer::CompareForBatterPosition(Card(3, 1), nullptr), -1);

    // Batting-order scores: equal scores tie, an entry without a card goes last.
    const OptimizerData plain(Card(1, 1), 6), none(nullptr, 6);
    const OptimizerData power(Card(5, 5), 6);   // 2 x 60 + 50 = 170 against 150
    const OptimizerData contact(Card(4, 4), 6); // 2 x 60 + 40 = 160 against 150
    // Unique ids 1 and 9 differ but the result is still 0: unlike the position comparer, the
    // batting-order scores do not fall back on the id.
    EXPECT_EQ(LineupOptimizer::ComparePowerX2Contact(plain, OptimizerData(Card(9, 1), 6)), 0);
    EXPECT_EQ(LineupOptimizer::ComparePowerX2Contact(power, plain), -1);
    EXPECT_EQ(LineupOptimizer::ComparePowerX2Contact(contact, plain), 1); // 2 x 40 + 60 = 140
    EXPECT_EQ(LineupOptimizer::CompareContactX2Power(contact, plain), -1);
    // Card 6 has running 60 and contact 50: 2 x 60 + 50 = 170 against 150.
    EXPECT_EQ(LineupOptimizer::CompareSpeedX2Contact(OptimizerData(Card(6, 6), 6), plain), -1);
    EXPECT_EQ(LineupOptimizer::ComparePower(power, plain), -1);
    EXPECT_EQ(LineupOptimizer::ComparePower(contact, plain), 1);
    // The four comparers share one signature, which lets a single list hold them and check the
    // rule for missing cards on each.
    for (auto compare : {LineupOptimizer::ComparePowerX2Contact, LineupOptimizer::CompareContactX2Power,
                         LineupOptimizer::CompareSpeedX2Contact, LineupOptimizer::ComparePower}) {
        EXPECT_EQ(compare(none, plain), 1);
        EXPECT_EQ(compare(plain, none), -1);
    }
}

TEST_F(LineupCaseTest, ACardListedTwiceIsPlacedOnce) {
    std::vector<CardRow> rows = Specialists();
    LoadCards(rows);
    PlayerList cards = CardsOf(rows);
    // A separate list over the same card objects; the first one stays unchanged for the
    // thirteen-card case at the end.
    PlayerList doubled = cards;
    // A second object for unique id 16, listed early: it is the DH; the original, met again on
    // the bench, is dropped.
    doubled.insert(doubled.begin() + 3, Card(16, 16));
    std::optional<DataList> lineup = LineupOptimizer::BatterOptimize(doubled);
    ASSERT_TRUE(lineup.has_value());
    std::vector<int> uids = EntryUids(*lineup);
    // Only membership matters here, so the batting order is sorted away.
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(uids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16}));
    // Both objects carry unique id 16, so only the address tells which was used. The copy stands
    // at index 3, ahead of card 11, and is therefore the first designated hitter met.
    EXPECT_EQ(StarterAt(*lineup, P::DH)->playerBase.get(), doubled[3].get());

    // Thirteen distinct cards and a copy are not fourteen.
    PlayerList short13(cards.begin(), cards.end() - 1);
    // Dropping card 16 and adding a second card 1 gives a list of size fourteen with thirteen
    // distinct ids, so the count must be taken over ids, not entries.
    short13.push_back(Card(1, 1));
    EXPECT_FALSE(LineupOptimizer::BatterOptimize(short13).has_value());
}

TEST_F(LineupCaseTest, OpenStarterSlotsTakeRatedCardsThenTheBestLeft) {
    // Four starters (1 to 4), relievers 5 to 9 and a closer 10; then either a sixth reliever rated
    // as a starter (11) or an unrated P card (12) is left for slot 4.
    std::vector<CardRow> rows;
    // Only control differs between the cards built here, so within a role the higher control ranks
    // first: starters 80 to 77 are cards 1 to 4, relievers 70 to 66 are cards 5 to 9.
    auto pitcher = [](int tid, P main, int control, std::array<int, 13> ratings) {
        CardRow row{.cardTID = tid, .main = main, .stats = PitcherStats(control, 50, 50, 50, 50)};
        row.ratings = ratings;
        return row;
    };
    for (int k = 0; k < 4; ++k) rows.push_back(pitcher(1 + k, P::SP, 80 - k, Rated(P::SP)));
    for (int k = 0; k < 5; ++k) rows.push_back(pitcher(5 + k, P::RP, 70 - k, Rated(P::RP)));
    rows.push_back(pitcher(10, P::CP, 75, Rated(P::CP)));
    // Control 40 makes this the weakest reliever, so it cannot push one of cards 5 to 9 out of the
    // bullpen.
    rows.push_back(pitcher(11, P::RP, 40, Rated(P::RP, P::SP)));
    rows.push_back({.cardTID = 12, .main = P::P, .stats = PitcherStats(99, 99, 99, 99, 99)});
    LoadCards(rows);
    struct Case {
        const char* name;
        int extra;
    };
    for (const Case& c : std::vector<Case>{{"rated reliever", 11}, {"unrated P card", 12}}) {
        SCOPED_TRACE(c.name);
        PlayerList cards;
        // Ten cards are common to both cases; the extra one makes the eleven that a staff needs.
        for (int tid = 1; tid <= 10; ++tid) cards.push_back(Card(tid, tid));
        cards.push_back(Card(c.extra, c.extra));
        std::optional<DataList> staff = LineupOptimizer::PitcherOptimize(cards);
        ASSERT_TRUE(staff.has_value());
        // Relievers ranked 5, 6, 7, 8, 9 and taken by ranks 1, 3, 4, 2, 0 give 6, 8, 9, 7, 5,
        // followed by closer 10. The extra card goes to slot 4 even when its stats are the best of
        // all, as with card 12.
        EXPECT_EQ(EntryUids(*staff), (std::vector<int>{1, 2, 3, 4, c.extra, 6, 8, 9, 7, 5, 10}));
        // The entry carries the role it fills, not the card's main position, which is reliever or
        // P here.
        EXPECT_EQ((*staff)[4].position, static_cast<int>(P::SP));
    }
}

TEST_F(LineupCaseTest, StepsRefuseListsOfTheWrongSize) {
    std::vector<CardRow> rows = Specialists();
    LoadCards(rows);
    PlayerList cards = CardsOf(rows);
    // Builds entries from the first cards of the list, all marked as designated hitter. The count
    // must not exceed the fourteen cards, since the index is unchecked.
    auto entries = [&cards](size_t count) {
        DataList list;
        for (size_t i = 0; i < count; ++i) list.emplace_back(cards[i], static_cast<int>(P::DH));
        return list;
    };
    LineupOptimizer builder;
    EXPECT_FALSE(builder.BatterOrderOptimize(entries(8)).has_value());
    EXPECT_FALSE(builder.BatterOrderOptimize(entries(10)).has_value());
    // Nine entries are accepted although all carry the same position: this step orders the batters
    // and leaves distinct positions to the step that assigned them.
    EXPECT_EQ(builder.BatterOrderOptimize(entries(9))->size(), 9u);
    EXPECT_FALSE(builder.PitcherOrderOptimize(entries(10)).has_value());
    // Eleven entries without five relievers.
    EXPECT_FALSE(builder.PitcherOrderOptimize(entries(11)).has_value());

    DataList order = entries(9);
    // Four cards cannot fill the five bench places that follow nine starters.
    PlayerList four(cards.begin(), cards.begin() + 4);
    EXPECT_FALSE(builder.SubBatterOptimize(nullptr, &order));
    EXPECT_FALSE(builder.SubBatterOptimize(&four, &order));
    EXPECT_FALSE(builder.SubBatterOptimize(&cards, nullptr));
    // A refused call must not leave a half-filled bench behind, so the order still has its nine
    // starters.
    EXPECT_EQ(order.size(), 9u);
    // Max marks bench entries and is no place on the field, so the filter gives no list at all,
    // which differs from a list with no cards in it.
    EXPECT_FALSE(LineupOptimizer::FilterByAvailablePosition(cards, P::Max).has_value());
}

} // namespace
