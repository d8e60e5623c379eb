// Card comparers, the list sort and the card filters.
#include "model/Utility.h"
#include "model/tests/CardTestTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using card_test::CardRow;
using card_test::PlayerList;
using Comparer = int (*)(const PlayerBase&, const PlayerBase&);
using U = Manage::Utility;

// Comparers may return any positive or negative number, so the tests reduce results to -1, 0 or 1
// before comparing them.
int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Loads the same small card table before each test. The expected orders below are worked out from
// these rows, so a changed row or default can shift several tests at once.
class CardSortTest : public card_test::CardTablesTest {
protected:
    // Overall is the contact stat (the pitchers' control).
    void SetUp() override {
        CardTablesTest::SetUp();
        // The weights count the first stat once and the others not at all, so BatterStats(70, 1,
        // 1, 1, 1) has an overall of 70.
        LoadCards(Rows(), {1, 0, 0, 0, 0});
    }
    // Fields a row leaves out keep the CardRow defaults, and tests rely on them: card 101 is found
    // as an SS and has an overall of 50 without either being set here.
    static std::vector<CardRow> Rows() {
        std::vector<CardRow> rows;
        // 101 and 102 differ in every key, 102 holding the larger value.
        rows.push_back({.cardTID = 101, .rankRange = 6, .nameTID = 500001});
        CardRow high{.cardTID = 102, .rankRange = 8, .teamGroupTID = 2, .year = 2025, .nameTID = 500002};
        // Every stat is raised, so each of the single-stat comparers has a difference to find.
        high.stats.fill(60);
        rows.push_back(high);
        // Composite keys: overall (contact), star, and the same name under two clubs.
        rows.push_back({.cardTID = 100, .rankRange = 6, .stats = card_test::BatterStats(70, 1, 1, 1, 1)});
        // Identical to card 100 except for the id, so the card id is what separates the two.
        rows.push_back({.cardTID = 103, .rankRange = 6, .stats = card_test::BatterStats(70, 1, 1, 1, 1)});
        // Ties with 103 on overall but has more stars, which makes star the deciding key.
        rows.push_back({.cardTID = 104, .rankRange = 8, .stats = card_test::BatterStats(70, 1, 1, 1, 1)});
        // Has the best overall and the fewest stars, so sorting by overall and sorting by star put
        // it at opposite ends.
        rows.push_back({.cardTID = 105, .rankRange = 4, .stats = card_test::BatterStats(80, 1, 1, 1, 1)});
        // Cards 110 and 111 share a name under different clubs, and 112 has a lower name id than
        // both.
        rows.push_back({.cardTID = 110, .teamGroupTID = 1, .nameTID = 500001});
        rows.push_back({.cardTID = 111, .teamGroupTID = 2, .nameTID = 500001});
        rows.push_back({.cardTID = 112, .teamGroupTID = 1, .nameTID = 500000});
        rows.push_back({.cardTID = 120, .main = PlayerPosition::SP});
        rows.push_back({.cardTID = 121, .main = PlayerPosition::CF});
        return rows;
    }
    // The list is taken by value, so the caller's order is untouched and the same list can be
    // sorted again for the next comparer.
    static std::vector<int> SortedUids(PlayerList cards, Comparer compare) {
        U::Sort(cards, compare);
        return Uids(cards);
    }
};

TEST_F(CardSortTest, SingleKeyComparersOrderByTheirKeyAndTieOnEqualKeys) {
    // low: card 101, rank 1, level 1, unlocked, SS, slots 2; high: card 102, rank 3, level 10,
    // locked, CF, slots 5; twin: card 101 like low under another unique id.
    auto low = Card(1, 101, 1, 1);
    auto high = Card(2, 102, 3, 10);
    // Has the higher unique id of the two cards built from 101, so comparers that use that id must
    // not report a tie.
    auto twin = Card(3, 101, 1, 1);
    // Low and twin get the same position and slots, which keeps them equal in everything but the
    // unique id.
    for (auto* card : {low.get(), twin.get()}) {
        card->SetPosition(PlayerPosition::SS);
        card->batterIndex = card->pitcherIndex = 2;
    }
    high->SetPosition(PlayerPosition::CF);
    // Both slot numbers are set, so the batter and pitcher index comparers each see 2 against 5.
    high->batterIndex = high->pitcherIndex = 5;
    high->isLock = true;

    // One comparer with its expected direction. Setting uniqueKey marks comparers whose key is the
    // unique id, for which low and twin don't tie.
    struct Case {
        const char* name;
        Comparer compare;
        int lowFirst; // sign of compare(low, high): -1 when the smaller key sorts first
        bool uniqueKey;
    };
    // A 1 means the larger value goes first: levels 1 and 10 give a positive result, so level 10
    // leads. CompareByLocked has -1 because the unlocked card goes first.
    const std::vector<Case> cases = {
        {"CompareByOverRall", U::CompareByOverRall, 1, false},
        {"ComparePlayerHighOverall", U::ComparePlayerHighOverall, 1, false},
        {"CompareByOverRall_Down", U::CompareByOverRall_Down, -1, false},
        {"CompareByStar", U::CompareByStar, 1, false},
        {"CompareByRank", U::CompareByRank, 1, false},
        {"CompareByLevel", U::CompareByLevel, 1, false},
        {"CompareByCardTID", U::CompareByCardTID, -1, false},
        {"CompareByUniqueID", U::CompareByUniqueID, -1, true},
        {"ComparePlayerLatest", U::ComparePlayerLatest, 1, true},
        {"CompareByTeam", U::CompareByTeam, -1, false},
        {"CompareByYear", U::CompareByYear, -1, false},
        {"CompareByPosition", U::CompareByPosition, -1, false},
        {"CompareByName", U::CompareByName, -1, false},
        {"DesCompareByName", U::DesCompareByName, 1, false},
        {"CompareByLocked", U::CompareByLocked, -1, false},
        {"CompareToBatterIndex", U::CompareToBatterIndex, -1, false},
        {"CompareToPitcherIndex", U::CompareToPitcherIndex, -1, false},
        {"CompareBatterContact", U::CompareBatterContact, 1, false},
        {"CompareBatterPower", U::CompareBatterPower, 1, false},
        {"CompareBatterSpeed", U::CompareBatterSpeed, 1, false},
        {"CompareBatterDefense", U::CompareBatterDefense, 1, false},
        {"CompareBatterThrow", U::CompareBatterThrow, 1, false},
        {"ComparePitcherControl", U::ComparePitcherControl, 1, false},
        {"ComparePitcherStuff", U::ComparePitcherStuff, 1, false},
        {"ComparePitcherMovement", U::ComparePitcherMovement, 1, false},
        {"ComparePitcherPhysical", U::ComparePitcherPhysical, 1, false},
        {"ComparePitcherMental", U::ComparePitcherMental, 1, false},
    };
    for (const Case& c : cases) {
        // All cases run through the same checks, so the name is added to a failure to show which
        // comparer it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sign(c.compare(*low, *high)), c.lowFirst);
        // Swapping the arguments must flip the sign, or a sort could not rely on the comparer.
        EXPECT_EQ(Sign(c.compare(*high, *low)), -c.lowFirst);
        EXPECT_EQ(c.compare(*low, *low), 0);
        // Twin's id 3 is above low's id 1, just as high's id 2 is, so the same sign is expected
        // for both pairs.
        if (c.uniqueKey)
            EXPECT_EQ(Sign(c.compare(*low, *twin)), c.lowFirst);
        else
            EXPECT_EQ(c.compare(*low, *twin), 0);
    }
}

TEST_F(CardSortTest, TwoLockedCardsTie) {
    auto first = Card(1, 101);
    auto second = Card(2, 102);
    first->isLock = second->isLock = true;
    // The two cards differ in name, club, year, stars and stats, so 0 shows that the lock alone is
    // compared.
    EXPECT_EQ(U::CompareByLocked(*first, *second), 0);
}

TEST_F(CardSortTest, CompositeComparersUseEachKeyOnlyWhenTheKeysBeforeItTie) {
    // uid: card, rank, level. Overall 70 unless noted.
    //   1: 103 star 6             2: 104 star 8            3: 105 star 4, overall 80
    //   4: 103 star 6, rank 3     5: 103 star 6, level 5   6: 100 star 6 (a lower card id than 1)
    PlayerList cards = {Card(1, 103), Card(2, 104), Card(3, 105), Card(4, 103, 3, 1), Card(5, 103, 1, 5), Card(6, 100)};
    struct Case {
        const char* name;
        Comparer compare;
        std::vector<int> order;
    };
    // Each order has its own first key, and the others follow as overall, star, rank, level and
    // lowest card id. By overall: 3 leads with 80, 2 has 8 stars, 4 has rank 3, 5 has level 5, and
    // 6 beats 1 with card 100 against 103.
    const std::vector<Case> cases = {
        {"MultiSortPlayerByOverall", U::MultiSortPlayerByOverall, {3, 2, 4, 5, 6, 1}},
        {"MultiSortPlayerByStar", U::MultiSortPlayerByStar, {2, 4, 5, 6, 1, 3}},
        {"MultiSortPlayerByRank", U::MultiSortPlayerByRank, {4, 3, 2, 5, 6, 1}},
        {"MultiSortPlayerByLevel", U::MultiSortPlayerByLevel, {5, 3, 2, 4, 6, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SortedUids(cards, c.compare), c.order);
        // Every input order gives the same result: the keys end on the card id.
        PlayerList reversed(cards.rbegin(), cards.rend());
        // Cards 1, 4 and 5 share card id 103 but differ in rank or level, so no pair ties on every
        // key and the input order can't show through.
        EXPECT_EQ(SortedUids(reversed, c.compare), c.order);
    }
}

// The first list runs from oldest to newest and is expected fully reversed, so a sort that merely
// kept tied cards in place would fail.
TEST_F(CardSortTest, NameCompositesBreakTiesByClubPositionAndNewestCard) {
    // GetMultiCompare: overall, name, newest first. Card 101 is named 500001, 110 and 111 too,
    // 102 is 500002 with the higher overall.
    PlayerList named = {Card(10, 101), Card(11, 110), Card(12, 111), Card(13, 102)};
    // Cards 101, 110 and 111 share name and overall (50): the newest goes first.
    EXPECT_EQ(SortedUids(named, U::GetMultiCompare), (std::vector<int>{13, 12, 11, 10}));

    // GetAuctionCompare: name ascending, club higher, position higher, newest first.
    auto first = Card(1, 110);   // club 1
    auto second = Card(2, 111);  // club 2, SS
    auto third = Card(3, 111);   // club 2, CF
    auto fourth = Card(4, 111);  // club 2, CF
    auto earliest = Card(5, 112); // name 500000
    second->SetPosition(PlayerPosition::SS);
    third->SetPosition(PlayerPosition::CF);
    fourth->SetPosition(PlayerPosition::CF);
    // Listed in exactly the reverse of the expected order, so each key has to move a card.
    PlayerList auction = {first, second, third, fourth, earliest};
    // Card 5 leads with the lowest name. Club 2 then goes before club 1, CF before SS within it,
    // and of the two equal CF cards the newer 4 goes before 3.
    EXPECT_EQ(SortedUids(auction, U::GetAuctionCompare), (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(CardSortTest, SwapOrderFollowsTheLeftCardsKind) {
    auto pitcher = Card(1, 120);
    auto batter = Card(2, 121);
    pitcher->pitcherIndex = 3;
    batter->batterIndex = 1;
    // A pitcher on the left compares pitcher slots (3 against the batter's -1), a batter on the
    // left batter slots (1 against the pitcher's -1): each puts the other card first.
    EXPECT_GT(U::MultiSortPlayerForSwap(*pitcher, *batter), 0);
    // Both directions are positive, which no single order can satisfy, so this comparer suits
    // lists holding one kind of card.
    EXPECT_GT(U::MultiSortPlayerForSwap(*batter, *pitcher), 0);

    // Batters alone are sorted here. Slots 9, 0 and 4 must come out ascending as 0, 4, 9, which is
    // the order 4, 5, 3 by unique id.
    PlayerList batters = {Card(3, 121), Card(4, 121), Card(5, 121)};
    batters[0]->batterIndex = 9;
    batters[1]->batterIndex = 0;
    batters[2]->batterIndex = 4;
    EXPECT_EQ(SortedUids(batters, U::MultiSortPlayerForSwap), (std::vector<int>{4, 5, 3}));
}

TEST_F(CardSortTest, SortKeepsTiesTogetherAndPutsMissingCardsLast) {
    // Stars 6, 8, 6, 4 and a missing card.
    PlayerList cards = {Card(1, 101), Card(2, 102), nullptr, Card(3, 101), Card(4, 105)};
    U::Sort(cards, U::CompareByStar);
    // A hard stop, because the checks after it index up to the fifth entry.
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[0]->cardUID, 2);
    std::vector<int> tied = {cards[1]->cardUID, cards[2]->cardUID};
    // The order of the two 6-star cards isn't part of the contract, so their ids are sorted before
    // the comparison.
    std::sort(tied.begin(), tied.end());
    EXPECT_EQ(tied, (std::vector<int>{1, 3}));
    EXPECT_EQ(cards[3]->cardUID, 4);
    // Comparers take references, so the sort has to place a null entry itself without passing it
    // to one.
    EXPECT_EQ(cards[4], nullptr);
}

TEST_F(CardSortTest, FiltersKeepListOrderAndGiveEmptyListsWithoutAList) {
    // The null entry must not be taken for a batter, although it isn't a pitcher either.
    PlayerList cards = {Card(1, 121), Card(2, 120), Card(3, 101), Card(4, 121), nullptr};
    struct Case {
        const char* name;
        PlayerList found;
        std::vector<int> uids;
    };
    // A position nobody plays and a null list both give an empty list here, while Filter in the
    // next test gives no value.
    const std::vector<Case> cases = {
        {"CF", U::GetFilterPlayers(&cards, PlayerPosition::CF), {1, 4}},
        {"SS", U::GetFilterPlayers(&cards, PlayerPosition::SS), {3}},
        {"C", U::GetFilterPlayers(&cards, PlayerPosition::C), {}},
        {"pitchers", U::GetFilterPlayers(&cards, true), {2}},
        {"batters", U::GetFilterPlayers(&cards, false), {1, 3, 4}},
        {"no list, position", U::GetFilterPlayers(nullptr, PlayerPosition::CF), {}},
        {"no list, kind", U::GetFilterPlayers(nullptr, true), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Uids(c.found), c.uids);
    }
}

TEST_F(CardSortTest, FilterGivesNoListWhenNothingPasses) {
    // Holds no null entry, because the predicate below uses each card without a check.
    PlayerList cards = {Card(1, 121), Card(2, 120), Card(3, 101), Card(4, 120)};
    const Manage::Filtering<std::shared_ptr<PlayerBase>> pitchers = [](const std::shared_ptr<PlayerBase>& card) {
        return card->isPitcher();
    };
    const Manage::Filtering<std::shared_ptr<PlayerBase>> none = [](const std::shared_ptr<PlayerBase>&) {
        return false;
    };
    struct Case {
        const char* name;
        std::optional<PlayerList> found;
        // No value means that no list at all is expected, which differs from an expected empty
        // list.
        std::optional<std::vector<int>> uids;
    };
    const PlayerList empty;
    const std::vector<Case> cases = {
        {"some pass, in list order", U::Filter(&cards, pitchers), std::vector<int>{2, 4}},
        {"nothing passes", U::Filter(&cards, none), std::nullopt},
        {"empty list", U::Filter(&empty, pitchers), std::nullopt},
        {"no list", U::Filter<std::shared_ptr<PlayerBase>>(nullptr, pitchers), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must stop the test on a mismatch, because the comparison below reads the expected ids
        // whenever a list was found.
        ASSERT_EQ(c.found.has_value(), c.uids.has_value());
        if (c.found) {
            EXPECT_EQ(Uids(*c.found), *c.uids);
        }
    }
}

} // namespace
