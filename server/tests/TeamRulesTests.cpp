// The game server's team and profile rules over the shipped tables: a club's starting lineup
// with a few inventory cards, a wallet and items.
#include "server/game/ProfileRules.h"
#include "server/game/TeamRules.h"

#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "tables/ItemUnit.h"
#include "tables/TableManager.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Server::ProfileRules;
using Server::TeamCode;
using Server::TeamRules;
using P = PlayerPosition;

constexpr int kClub = 1;          // the shipped club whose starting lineup is team 202401
constexpr int32_t kXP = 101;      // the level-up item of kind 1 cards
// The material that ranks up kTB2. SetUp gives two of them, exactly what one rank-up takes.
constexpr int32_t kRankItem = 111;
constexpr int64_t kTier3 = 1000;  // tier points of tier grade 3

// Inventory cards: another season's card of the lineup's first starting pitcher, a second base
// man, a designated hitter, a kind 2 third base man (ranks up at level 10).
constexpr int32_t kSameSP = 2501001, kSB = 2401026, kDH = 2401040, kTB2 = 2401027;

// Holds one team in memory, with no database behind it. The rules change the team they are given
// in place, so a test copies it first and uses Diff to show that a refused call left nothing
// behind. Lineup cards have uids 1 to 25, and the four inventory cards have uids above 100.
class TeamRulesTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The lineup and each card built by PlayerFactory come from these tables. A failed ASSERT
        // in SetUp makes gtest skip the test body, so no test runs on a half-filled team.
        ASSERT_TRUE(AppTables::Initialize());
        const auto* lineup = Manage::Utility::GetPlayersByTeamGroupTID(kClub);
        ASSERT_TRUE(lineup && lineup->size() == 25);
        int32_t uid = 1;
        for (const auto& card : *lineup) team.cards.push_back(Row(uid++, card->cardTID(), card->slotIndex(), card->position()));
        // The uid is 100 plus the last two digits of the tid: 2501001 gives 101, 2401026 gives
        // 126, 2401040 gives 140 and 2401027 gives 127. A further card must differ in those
        // digits, and Inven() has to keep the same formula.
        for (int32_t tid : {kSameSP, kSB, kDH, kTB2}) team.cards.push_back(Row(100 + tid % 100, tid));
        team.wallet = {100000, 500, 0};
        // Item row 900 holds five level-up items and row 901 two rank-up items. Tests below check
        // these uids and counts directly.
        team.items = {{900, kXP, 5, 0}, {901, kRankItem, 2, 0}};
        team.invenMax = 100;
    }
    void TearDown() override {
        AppTables::Destroy();
        TableFixture::TearDown();
    }
    // The defaults describe an inventory card: slot -1 with position Max, the same pair a lineup
    // swap leaves on the card it takes out.
    static TeamRules::Card Row(int32_t uid, int32_t tid, int slot = -1, P position = P::Max) {
        TeamRules::Card card;
        card.uid = uid;
        card.tid = tid;
        card.slot = slot;
        card.position = position;
        return card;
    }
    // The uid must be in the team, because the result of FindCard is dereferenced unchecked. For a
    // card that may be gone, call FindCard and test for null.
    const TeamRules::Card& card(int32_t uid) const { return *team.FindCard(uid); }
    // Computes the uid without looking at the team, so it still names a card after that card was
    // released.
    int32_t Inven(int32_t tid) const { return 100 + tid % 100; }
    int32_t UIDOf(int32_t tid) const {
        for (const auto& c : team.cards)
            if (c.tid == tid) return c.uid;
        return 0;
    }
    // The lineup card of that main position and kind of slot (a starter or the bench).
    int32_t LineupUID(P main, bool starter = true) const {
        for (const auto& c : team.cards) {
            auto pb = PlayerFactory::BuildNewCard(c.uid, c.tid);
            // The starter flag counts for batters only; a pitcher matches in any lineup slot. For
            // a batter in slot 3, (3 <= 8) is true and matches starter = true; one in slot 10
            // matches starter = false. The first match in row order wins.
            if (c.slot >= 0 && pb->mainPosition() == main && (pb->isPitcher() || (c.slot <= 8) == starter)) return c.uid;
        }
        return 0;
    }
    TeamRules::Place PlaceOf(int32_t uid) const {
        const auto* c = team.FindCard(uid);
        // An unknown uid gets place 0/0, while an inventory card gets 255/255 on the line below.
        if (!c) return {uid, 0, 0};
        return {uid, static_cast<uint8_t>(c->slot < 0 ? 255 : c->slot), static_cast<uint8_t>(c->slot < 0 ? 255 : static_cast<int>(c->position))};
    }
    // Hands out uids for the item rows that Release may add. Starting at 5000 keeps them clear of
    // the uids SetUp uses, the highest of which is 901.
    int32_t NewUID() { return nextUID++; }

    TeamRules::Team team;
    int32_t nextUID = 5000;
};

TEST_F(TeamRulesTest, TheRosterOfTheRowsHoldsTheLineupAndTheInventory) {
    Roster roster = TeamRules::BuildRoster(team.cards);
    EXPECT_EQ(roster.lineupCount(), 25);
    EXPECT_EQ(roster.invenCount(), 4);
    // The copy already holds the right places, so the comparison shows that ReadPlaces writes back
    // from the roster exactly what BuildRoster took from the rows: 25 lineup places and 4
    // inventory ones.
    std::vector<TeamRules::Card> read = team.cards;
    TeamRules::ReadPlaces(roster, read);
    EXPECT_EQ(read, team.cards);
}

// The request states where the client believes both cards are, and the rule compares that with the
// rows before it moves anything. Refused cases share one team, which works because each must leave
// it unchanged.
TEST_F(TeamRulesTest, LineupSwapTakesTheRosterRulesAndChangesNothingWhenRefused) {
    const int32_t sb = LineupUID(P::SB), sp = LineupUID(P::SP), ss = LineupUID(P::SS);
    ASSERT_TRUE(sb && sp && ss);
    struct Case {
        const char* name;
        TeamRules::Place dest, src;
        TeamCode code;
    };
    // A slot that exists but is not the one this card holds: slot 3 becomes 4, and slot 8 wraps
    // round to 0. The refusal therefore comes from the mismatch and not from the range, which the
    // next place covers with 40.
    const TeamRules::Place stale{sb, static_cast<uint8_t>((card(sb).slot + 1) % 9), static_cast<uint8_t>(card(sb).position)};
    const TeamRules::Place outOfRange{sb, 40, static_cast<uint8_t>(card(sb).position)};
    // The last four cases send true places, so what refuses them is the pairing itself: pitcher
    // against batter, a second base man for the shortstop, or no lineup card at all.
    const Case cases[] = {
        {"another account's card", {7777, 255, 255}, PlaceOf(sb), TeamCode::Refused},
        {"a stale place", PlaceOf(Inven(kSB)), stale, TeamCode::Refused},
        {"a slot out of range", PlaceOf(Inven(kSB)), outOfRange, TeamCode::Refused},
        {"a pitcher for a batter", PlaceOf(Inven(kSameSP)), PlaceOf(ss), TeamCode::Refused},
        {"an infielder for another position", PlaceOf(Inven(kSB)), PlaceOf(ss), TeamCode::Refused},
        {"two inventory cards", PlaceOf(Inven(kSB)), PlaceOf(Inven(kDH)), TeamCode::Refused},
    };
    for (const Case& c : cases) {
        const TeamRules::Team before = team;
        EXPECT_EQ(TeamRules::LineupSwap(team, c.dest, c.src).code, c.code) << c.name;
        EXPECT_TRUE(TeamRules::Diff(before, team).empty()) << c.name;
    }

    // A copy, because the swap rewrites this row and a reference would show the new place in the
    // checks below.
    const TeamRules::Card starter = card(sb);
    const TeamRules::SwapResult swapped = TeamRules::LineupSwap(team, PlaceOf(Inven(kSB)), PlaceOf(sb));
    ASSERT_EQ(swapped.code, TeamCode::OK);
    EXPECT_EQ(card(Inven(kSB)).slot, starter.slot);
    EXPECT_EQ(card(Inven(kSB)).position, starter.position);
    EXPECT_EQ(card(sb).slot, -1);
    EXPECT_EQ(card(sb).position, P::Max);
    // The result reports the places after the swap: dest now has the starter's old slot, and src
    // has 255 for the inventory.
    EXPECT_EQ(swapped.dest.uid, Inven(kSB));
    EXPECT_EQ(swapped.dest.index, starter.slot);
    EXPECT_EQ(swapped.src.index, 255);
}

// Duplicates are judged by player and not by tid: 2501001 and 2401001 are two cards of one man.
// The card about to leave the lineup does not count, so the same inventory card is refused in one
// slot and accepted in another.
TEST_F(TeamRulesTest, AnotherCardOfALineupPlayerIsADuplicate) {
    // The other season's card of the lineup pitcher 2401001 may take his place, not another's.
    const int32_t first = UIDOf(2401001);
    ASSERT_NE(first, 0);
    int32_t anotherSP = 0;
    for (const auto& c : team.cards)
        if (c.slot >= 0 && c.position == P::SP && c.tid != 2401001) anotherSP = c.uid;
    ASSERT_NE(anotherSP, 0);
    const TeamRules::Team before = team;
    // The answer is Duplicate and not Refused, so a caller can tell this case from a wrong place
    // or position.
    EXPECT_EQ(TeamRules::LineupSwap(team, PlaceOf(Inven(kSameSP)), PlaceOf(anotherSP)).code, TeamCode::Duplicate);
    EXPECT_TRUE(TeamRules::Diff(before, team).empty());
    // In the place of that very player's card it is a plain swap.
    EXPECT_EQ(TeamRules::LineupSwap(team, PlaceOf(Inven(kSameSP)), PlaceOf(first)).code, TeamCode::OK);
}

TEST_F(TeamRulesTest, PositionSwapAndBatterOrderKeepTheLineup) {
    const int32_t lf = LineupUID(P::LF), rf = LineupUID(P::RF), ss = LineupUID(P::SS);
    ASSERT_TRUE(lf && rf && ss);
    const TeamRules::Team before = team;
    // A shortstop and a left fielder may not trade positions, and neither may an inventory card
    // with a starter. The two corner outfielders below may.
    EXPECT_EQ(TeamRules::PositionSwap(team, PlaceOf(ss), PlaceOf(lf)).code, TeamCode::Refused);
    EXPECT_EQ(TeamRules::PositionSwap(team, PlaceOf(Inven(kSB)), PlaceOf(lf)).code, TeamCode::Refused);
    EXPECT_TRUE(TeamRules::Diff(before, team).empty());
    ASSERT_EQ(TeamRules::PositionSwap(team, PlaceOf(rf), PlaceOf(lf)).code, TeamCode::OK);
    EXPECT_EQ(card(lf).position, P::RF);
    EXPECT_EQ(card(rf).position, P::LF);
    // The trade moves field positions alone; the batting slot stays with the card.
    EXPECT_EQ(card(lf).slot, before.FindCard(lf)->slot);

    // Two starters trade batting slots; a bench batter, a repeated slot or a new slot is refused.
    const int lfSlot = card(lf).slot, rfSlot = card(rf).slot;
    // Reads the position at the time of the call, so after the swap above an entry for lf carries
    // RF. Only the slot is the caller's wish.
    auto order = [&](int32_t uid, int slot) {
        return TeamRules::Order{uid, card(uid).tid, static_cast<uint8_t>(card(uid).position), static_cast<uint8_t>(slot)};
    };
    // Takes a bench second base man if the club has one and a bench catcher otherwise, so the test
    // does not depend on which of the two sits there.
    const int32_t bench = LineupUID(P::SB, false) ? LineupUID(P::SB, false) : LineupUID(P::C, false);
    ASSERT_NE(bench, 0);
    // A valid order passes the listed starters' own slots round among them. Here the entries name
    // a bench batter, send two cards to one slot, use slot 9 beyond the last batting slot 8, move
    // one starter alone into a slot another holds, and name nobody.
    const std::vector<std::vector<TeamRules::Order>> refused = {
        {order(lf, rfSlot), order(bench, lfSlot)},
        {order(lf, rfSlot), order(rf, rfSlot)},
        {order(lf, 9)},
        {order(lf, lfSlot == 0 ? 1 : 0)},
        {},
    };
    // A new snapshot is needed because the accepted position swap already made the team differ
    // from the earlier one.
    const TeamRules::Team mid = team;
    for (const auto& entries : refused) {
        EXPECT_EQ(TeamRules::BatterOrder(team, entries), TeamCode::Refused);
        EXPECT_TRUE(TeamRules::Diff(mid, team).empty());
    }
    ASSERT_EQ(TeamRules::BatterOrder(team, {order(lf, rfSlot), order(rf, lfSlot)}), TeamCode::OK);
    EXPECT_EQ(card(lf).slot, rfSlot);
    EXPECT_EQ(card(rf).slot, lfSlot);
    EXPECT_EQ(card(lf).position, P::RF);  // the field positions stay with the cards
}

TEST_F(TeamRulesTest, LevelUpAndRankUpPayTheirPricesOrChangeNothing) {
    const int32_t sb = Inven(kSB);
    // The first step goes from level 1 to 2 for 300 gold and one item of row 900. The result
    // repeats what was paid and grown, while the team itself is already changed; the checks below
    // compare the two.
    TeamRules::Growth up = TeamRules::LevelUp(team, sb);
    ASSERT_EQ(up.code, TeamCode::OK);
    EXPECT_EQ(up.step, 2);
    EXPECT_EQ(card(sb).level, 2);
    EXPECT_EQ(up.gold, 300);
    EXPECT_EQ(team.wallet.gold, 100000 - 300);
    ASSERT_EQ(up.materials.size(), 1u);
    EXPECT_EQ(up.materials[0].uid, 900);
    EXPECT_EQ(up.materials[0].count, 1);
    EXPECT_EQ(up.stats.size(), 5u);
    EXPECT_EQ(card(sb).stats.size(), 5u);

    // Short of gold: nothing paid, nothing grown.
    team.wallet.gold = 10;
    TeamRules::Team before = team;
    // Ten gold does not cover the next level. Level-up items are left in row 900, so the answer
    // comes from the wallet.
    EXPECT_EQ(TeamRules::LevelUp(team, sb).code, TeamCode::NotEnough);
    EXPECT_TRUE(TeamRules::Diff(before, team).empty());
    team.wallet.gold = 100000;

    // At the rank's last level the level-up is over; the rank-up waits for the tier.
    const int32_t tb = Inven(kTB2);
    // The level is written straight into the row to reach the last level of rank 1 without paying
    // for nine level-ups. The snapshot is taken after it, so this edit does not show up in the
    // Diff.
    team.FindCard(tb)->level = 10;
    before = team;
    EXPECT_EQ(TeamRules::LevelUp(team, tb).code, TeamCode::AtLimit);
    // Same code, other reason: the card is ready, but the team's tier points are still below
    // kTier3. Raising tierExp alone makes the later rank-up possible.
    EXPECT_EQ(TeamRules::RankUp(team, tb).code, TeamCode::AtLimit);
    EXPECT_EQ(TeamRules::RankUp(team, 7777).code, TeamCode::Refused);
    EXPECT_TRUE(TeamRules::Diff(before, team).empty());
    team.tierExp = kTier3;
    team.FindCard(tb)->level = 9;
    // The tier is now high enough, so level 9 is what refuses this one.
    EXPECT_EQ(TeamRules::RankUp(team, tb).code, TeamCode::Refused);  // not at the opening level
    team.FindCard(tb)->level = 10;
    TeamRules::Growth rank = TeamRules::RankUp(team, tb);
    ASSERT_EQ(rank.code, TeamCode::OK);
    EXPECT_EQ(rank.step, 2);
    EXPECT_EQ(card(tb).rank, 2);
    // A rank-up starts the card again at level 1 of the new rank.
    EXPECT_EQ(card(tb).level, 1);
    EXPECT_EQ(rank.gold, 20000);
    ASSERT_EQ(rank.materials.size(), 1u);
    EXPECT_EQ(rank.materials[0].count, 2);
    // Both rank-up items were used, and a used-up row is removed from the team instead of staying
    // with count 0.
    EXPECT_EQ(std::count_if(team.items.begin(), team.items.end(), [](const auto& i) { return i.tid == kRankItem; }), 0);
    EXPECT_FALSE(rank.stats.empty());
}

TEST_F(TeamRulesTest, LockAndReleaseTouchOnlyUnlockedInventoryCards) {
    const int32_t sb = Inven(kSB), dh = Inven(kDH);
    EXPECT_EQ(TeamRules::Lock(team, 7777, 1), TeamCode::Refused);
    // The lock value is accepted as 0 or 1; any other number is refused and not read as true.
    EXPECT_EQ(TeamRules::Lock(team, sb, 2), TeamCode::Refused);
    ASSERT_EQ(TeamRules::Lock(team, sb, 1), TeamCode::OK);
    EXPECT_TRUE(card(sb).lock);

    // One bad uid refuses the whole list: a locked card, the same card twice, a lineup card, an
    // unknown uid next to a good one, and an empty list. For {dh, 7777} the card dh must still be
    // there afterwards.
    const std::vector<std::vector<int32_t>> refused = {{sb}, {dh, dh}, {LineupUID(P::SS)}, {dh, 7777}, {}};
    const TeamRules::Team before = team;
    for (const auto& uids : refused) {
        EXPECT_EQ(TeamRules::Release(team, uids, [this] { return NewUID(); }).code, TeamCode::Refused);
        EXPECT_TRUE(TeamRules::Diff(before, team).empty());
    }
    auto dhCard = PlayerFactory::BuildNewCard(dh, kDH);
    auto tbCard = PlayerFactory::BuildNewCard(Inven(kTB2), kTB2);
    // Worked out before the release, from newly built cards of the same two tids. The rule must
    // give the same items in the same order.
    const std::vector<ItemUnit> expected = Manage::Utility::GetTradeXP(Manage::Utility::PlayerList{dhCard, tbCard});
    TeamRules::Trade trade = TeamRules::Release(team, {dh, Inven(kTB2)}, [this] { return NewUID(); });
    ASSERT_EQ(trade.code, TeamCode::OK);
    EXPECT_EQ(trade.released, (std::vector<int32_t>{dh, Inven(kTB2)}));
    EXPECT_EQ(team.FindCard(dh), nullptr);
    ASSERT_EQ(trade.items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(trade.items[i].tid, expected[i].itemTID);
        EXPECT_EQ(trade.items[i].count, expected[i].itemCount);
    }
    // A reward of an item the account owns grows that item.
    if (expected[0].itemTID == kXP) {
        EXPECT_EQ(trade.items[0].uid, 900);
        // Row 900 started with five, and nothing in this test has used any, so it must now hold
        // five plus the reward, with no second row for the same item.
        EXPECT_EQ(team.items[0].count, 5 + expected[0].itemCount);
    }
}

TEST_F(TeamRulesTest, InventoryExtensionAndOptimizer) {
    TeamRules::Extend extend = TeamRules::ExtendInventory(team);
    ASSERT_EQ(extend.code, TeamCode::OK);
    // One extension adds ten places to the 100 from SetUp and is paid in cash.
    EXPECT_EQ(extend.newMax, 110);
    EXPECT_EQ(extend.moneyType, MoneyType::Cash);
    EXPECT_EQ(team.wallet.cash, 500 - extend.cost);
    team.wallet.cash = 0;
    TeamRules::Team before = team;
    EXPECT_EQ(TeamRules::ExtendInventory(team).code, TeamCode::NotEnough);
    team.invenMax = 300;
    team.wallet.cash = 100000;
    // At 300 places the inventory cannot grow further. The wallet is filled first so that a lack
    // of cash cannot be the reason.
    EXPECT_EQ(TeamRules::ExtendInventory(team).code, TeamCode::Refused);

    before = team;
    // The mode chooses what is rebuilt: 1 the batters, 0 the pitchers. Any other number, such as
    // 2, is refused.
    EXPECT_EQ(TeamRules::Optimize(team, 2).code, TeamCode::Refused);
    TeamRules::Lineup lineup = TeamRules::Optimize(team, 1);
    ASSERT_EQ(lineup.code, TeamCode::OK);
    EXPECT_EQ(lineup.cards.size(), 25u);
    // The pitchers stay where they were; the batters are the builder's.
    for (const auto& c : team.cards) {
        auto pb = PlayerFactory::BuildNewCard(c.uid, c.tid);
        if (pb->isPitcher()) {
            // Compares the whole row, so a pitcher's level, lock or stats must not change either.
            EXPECT_EQ(c, *before.FindCard(c.uid));
        }
    }
    Roster roster = TeamRules::BuildRoster(team.cards);
    EXPECT_EQ(roster.lineupCount(), 25);
    // 14 of the 25 lineup places are batters, which leaves 11 for the pitchers.
    EXPECT_EQ(roster.GetMainRosterBatters().size(), 14u);

    // The pitchers: the other season's card of a lineup pitcher never joins him.
    ASSERT_EQ(TeamRules::Optimize(team, 0).code, TeamCode::OK);
    std::set<int> players;
    // insert() reports false for a player already seen. The inventory holds kSameSP, a second card
    // of a lineup pitcher, so choosing by strength without regard to the player could seat the man
    // twice.
    for (const auto& card : TeamRules::BuildRoster(team.cards).GetMainRosterPlayers())
        EXPECT_TRUE(players.insert(card->playerTID()).second) << card->cardTID();
    EXPECT_EQ(players.size(), 25u);
}

// What a rule could read of a roster: each list's cards in order with their places, lock, level
// and rank.
std::string RosterText(const Roster& roster) {
    std::string text;
    for (const PlayerBaseList& list : roster.mCardLists) {
        for (const auto& c : list.cards)
            text += std::to_string(c->cardUID) + ":" + std::to_string(c->rosterNO) + "," + std::to_string(c->batterIndex) + "," +
                    std::to_string(c->pitcherIndex) + "," + std::to_string(static_cast<int>(c->batterPosition)) + "," +
                    std::to_string(static_cast<int>(c->pitcherPosition)) + "," + std::to_string(c->isLock) + "," +
                    std::to_string(c->playerLevel()) + "," + std::to_string(c->playerRank()) + " ";
        // Marks the end of each list. Without it a card that moved from the end of one list to the
        // start of the next would give the same text.
        text += "| ";
    }
    return text;
}

// A CardPool keeps built cards between calls, so it can fall behind the rows. Each step is played
// twice, once with a pool that lives through the whole test and once without any, and codes, rows
// and rosters must agree after each step.
TEST_F(TeamRulesTest, APooledRosterIsTheRosterOfTheRowsAfterEveryMove) {
    const int32_t sb = LineupUID(P::SB), lf = LineupUID(P::LF), rf = LineupUID(P::RF), ss = LineupUID(P::SS);
    const int32_t sp = UIDOf(2401001);
    ASSERT_TRUE(sb && lf && rf && ss && sp);
    // Each step runs on the rows with the pool and on a copy without it.
    struct Step {
        const char* name;
        std::function<TeamCode(TeamRules::Team&, TeamRules::CardPool*)> run;
    };
    auto swap = [this](int32_t dest, int32_t src) {
        return [this, dest, src](TeamRules::Team& t, TeamRules::CardPool* pool) {
            // PlaceOf reads the fixture's team, not t. Without this copy the request would carry
            // the places of an earlier step and be refused as stale.
            team = t;  // the places as these rows hold them
            return TeamRules::LineupSwap(t, PlaceOf(dest), PlaceOf(src), pool).code;
        };
    };
    auto positions = [this](int32_t dest, int32_t src) {
        return [this, dest, src](TeamRules::Team& t, TeamRules::CardPool* pool) {
            team = t;
            return TeamRules::PositionSwap(t, PlaceOf(dest), PlaceOf(src), pool).code;
        };
    };
    auto order = [](int32_t a, int32_t b) {
        return [a, b](TeamRules::Team& t, TeamRules::CardPool* pool) {
            // Reads the rows it is given directly, so unlike the two helpers above it needs no
            // copy into the fixture's team. Each card is sent with its own position and the
            // other's slot.
            const TeamRules::Card &x = *t.FindCard(a), &y = *t.FindCard(b);
            const std::vector<TeamRules::Order> entries = {
                {a, x.tid, static_cast<uint8_t>(x.position), static_cast<uint8_t>(y.slot)},
                {b, y.tid, static_cast<uint8_t>(y.position), static_cast<uint8_t>(x.slot)}};
            return TeamRules::BatterOrder(t, entries, pool);
        };
    };
    // Changes the rows and ignores the pool, which therefore gets no notice. The next BuildRoster
    // with the pool has to find the difference from the rows alone.
    auto edit = [](std::function<void(TeamRules::Team&)> change) {
        return [change](TeamRules::Team& t, TeamRules::CardPool*) {
            change(t);
            return TeamCode::OK;
        };
    };
    // The order matters. The starter goes back before the rows are edited, and the last step
    // relies on rf having been moved to the inventory, so its place is sent as 255/255.
    const Step steps[] = {
        {"the bench second base man in", swap(Inven(kSB), sb)},
        {"a refused swap of an infielder", swap(Inven(kDH), ss)},
        {"the corner outfielders' positions", positions(rf, lf)},
        {"two batting slots", order(lf, rf)},
        {"the starter back", swap(sb, Inven(kSB))},
        {"a level and a lock changed in the rows", edit([&](TeamRules::Team& t) {
             t.FindCard(Inven(kSB))->level = 3;
             t.FindCard(sb)->lock = true;
         })},
        {"the other season's pitcher in", swap(Inven(kSameSP), sp)},
        {"a starter moved to the inventory in the rows", edit([&](TeamRules::Team& t) {
             t.FindCard(rf)->slot = -1;
             t.FindCard(rf)->position = P::Max;
         })},
        {"a card released from the rows", edit([&](TeamRules::Team& t) { std::erase_if(t.cards, [&](const auto& c) { return c.uid == Inven(kDH); }); })},
        {"a refused position swap with the moved card", positions(lf, rf)},
    };
    TeamRules::Team pooled = team, fresh = team;
    TeamRules::CardPool pool;
    for (const Step& step : steps) {
        const TeamCode withPool = step.run(pooled, &pool);
        const TeamCode without = step.run(fresh, nullptr);
        EXPECT_EQ(withPool, without) << step.name;
        EXPECT_EQ(pooled.cards, fresh.cards) << step.name;
        // Rebuilding with the pool after each step also brings it up to date with edits made
        // directly in the rows, which a check at the end alone would not exercise.
        EXPECT_EQ(RosterText(TeamRules::BuildRoster(pooled.cards, pool)), RosterText(TeamRules::BuildRoster(fresh.cards)))
            << step.name;
    }
    // The team began with 29 cards and one was released, so 28 must be left in the pool as well. A
    // larger number would mean the released card is still held.
    EXPECT_EQ(pool.size(), fresh.cards.size());
}

TEST_F(TeamRulesTest, ProfileChangesAreFreeWhileTheFreeChangesLastAndRefuseTheCurrentValue) {
    ProfileRules::Profile profile;
    profile.name = "First";
    profile.nation = 1;
    profile.picture = 1;
    profile.club = kClub;
    // One free name change and exactly 300 cash allow two changes in all: a free one, a paid one,
    // and then NotEnough.
    profile.nameChanges = 1;
    profile.wallet = {0, 300, 0};

    EXPECT_EQ(ProfileRules::ChangeName(profile, "Second", true), TeamCode::OK);
    EXPECT_EQ(profile.nameChanges, 0);
    EXPECT_EQ(profile.wallet.cash, 300);
    // The current name is refused before any price is taken, so the 300 cash is still there for
    // the next change.
    EXPECT_EQ(ProfileRules::ChangeName(profile, "Second", true), TeamCode::Refused);
    EXPECT_EQ(ProfileRules::ChangeName(profile, "Third", false), TeamCode::Refused);
    EXPECT_EQ(ProfileRules::ChangeName(profile, "Third", true), TeamCode::OK);  // paid: 300 cash
    EXPECT_EQ(profile.wallet.cash, 0);
    const ProfileRules::Profile broke = profile;
    EXPECT_EQ(ProfileRules::ChangeName(profile, "Fourth", true), TeamCode::NotEnough);
    EXPECT_EQ(profile.name, broke.name);

    struct Case {
        const char* name;
        // The nation, picture and club rules share one signature, so the table can hold them as
        // plain function pointers.
        TeamCode (*change)(ProfileRules::Profile&, uint8_t);
        uint8_t value;
        TeamCode code;
    };
    // The cases run on one profile in sequence. The current picture is tried while it is still 1,
    // before the accepted change makes it 2. Both gold and cash are 0 by now, so a paid change
    // ends in NotEnough. The current club answers AtLimit, where nation and picture answer
    // Refused.
    const Case cases[] = {
        {"the current nation", ProfileRules::ChangeNation, 1, TeamCode::Refused},
        {"an unknown nation", ProfileRules::ChangeNation, 250, TeamCode::Refused},
        {"a paid nation without gold", ProfileRules::ChangeNation, 2, TeamCode::NotEnough},
        {"the current picture", ProfileRules::ChangePicture, 1, TeamCode::Refused},
        {"an unknown picture", ProfileRules::ChangePicture, 250, TeamCode::Refused},
        {"another basic picture", ProfileRules::ChangePicture, 2, TeamCode::OK},
        {"the current club", ProfileRules::ChangeClub, kClub, TeamCode::AtLimit},
        {"an unknown club", ProfileRules::ChangeClub, 250, TeamCode::Refused},
        {"a paid club without cash", ProfileRules::ChangeClub, 2, TeamCode::NotEnough},
    };
    for (const Case& c : cases) {
        const ProfileRules::Profile was = profile;
        EXPECT_EQ(c.change(profile, c.value), c.code) << c.name;
        if (c.code != TeamCode::OK) {
            EXPECT_EQ(profile.wallet, was.wallet) << c.name;
        }
    }
    profile.wallet.gold = 10000;
    EXPECT_EQ(ProfileRules::ChangeNation(profile, 2), TeamCode::OK);
    // 10000 gold is the exact price of a nation change, so having just enough is accepted and
    // leaves 0.
    EXPECT_EQ(profile.wallet.gold, 0);
    EXPECT_EQ(profile.nation, 2);

    // A club can be created only while the profile has none, which club = 0 stands for. The same
    // call with club 2 is refused here and accepted once the field is cleared.
    EXPECT_EQ(ProfileRules::CreateClub(profile, 2, 1), TeamCode::Refused);
    profile.club = 0;
    EXPECT_EQ(ProfileRules::CreateClub(profile, 250, 1), TeamCode::Refused);
    EXPECT_EQ(ProfileRules::CreateClub(profile, 2, 1), TeamCode::OK);
}

} // namespace
