// The team factory over the shipped tables: a side built from a club's default lineup, with its
// name, ids, uniforms, starter and the starter's used stamina; pitchers in the first slots and
// batters after them in lineup order; the refusals and the bounds.
#include "scenes/TeamFactory.h"

#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/PlayerDefinePositionIdTBL.h"
#include "tables/TableManager.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/UniformListTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using PlayerList = TeamFactory::PlayerList;
using P = PlayerPosition;

// Used both as the team group id that finds the season team and as the key of the default lineup,
// so the shipped tables need rows for it in both.
constexpr int kClub = 1;

class TeamFactoryTest : public testing_support::TableFixture {
protected:
    // The base fixture is set up before the tables load, and the ASSERTs stop a test early when
    // the club has no team row or no lineup. The assignment copies only the list: its shared
    // pointers still lead to the cards the lineup table holds, so a test may reorder or extend
    // lineup freely, but writing to a card would change the table's own card.
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        team = TeamListTBL::GetDataByTeamGroupTID(kClub);
        ASSERT_NE(team, nullptr);
        const PlayerList* shipped = TeamCreateLineupTBL::GetData(kClub);
        ASSERT_NE(shipped, nullptr);
        lineup = *shipped;
    }
    // Undoes SetUp in reverse order, dropping the tables before the fixture beneath them.
    void TearDown() override {
        AppTables::Destroy();
        TableFixture::TearDown();
    }
    // A lineup entry: a card of the table id (0: none) at a position and index.
    static std::shared_ptr<PlayerBase> Entry(int cardTID, P position, int index) {
        auto card = cardTID > 0 ? PlayerFactory::BuildNewCard(cardTID) : std::make_shared<PlayerBase>(0, 0);
        // Pitchers and batters keep their place in separate fields, so the card's kind decides
        // which pair is filled and the other pair keeps its defaults.
        if (card->isPitcher()) {
            card->pitcherPosition = position;
            card->pitcherIndex = index;
        } else {
            card->batterPosition = position;
            card->batterIndex = index;
        }
        return card;
    }
    std::shared_ptr<PlayerBase> FirstOf(bool pitcher) const {
        for (const auto& card : lineup)
            if (card->isPitcher() == pitcher) return card;
        return nullptr;
    }
    // Looks the pitcher up by pitcherIndex, not by place in the list. Null means the lineup has
    // nobody at that index, which the tests turn into an expected count of 0.
    std::shared_ptr<PlayerBase> StarterOf(int index) const {
        for (const auto& card : lineup)
            if (card->isPitcher() && card->pitcherIndex == index) return card;
        return nullptr;
    }

    const TeamListData* team = nullptr;
    PlayerList lineup;
};

TEST_F(TeamFactoryTest, RefusesATeamWithoutItsRowsOrALineup) {
    EXPECT_EQ(TeamFactory::BuildTeam(999999, 0, &lineup, 0, 0), nullptr);
    EXPECT_EQ(TeamFactory::BuildTeam(0, 0, &lineup, 0, 0), nullptr);
    EXPECT_EQ(TeamFactory::BuildTeam(team->teamTID, 0, nullptr, 0, 0), nullptr);
    // A season team whose club the club table lacks.
    PutTable("TeamGroup", "2,7101020,7101021,7101022,7101023,21,22,23,2,1\n");
    // Destroy and Initialize make the club table read the replaced text. The other tables stay
    // loaded, so the team row and lineup are as before and only the club lookup can cause the
    // refusal.
    TeamGroupTBL::Inst().Destroy();
    ASSERT_TRUE(TeamGroupTBL::Inst().Initialize());
    EXPECT_EQ(TeamFactory::BuildTeam(team->teamTID, 0, &lineup, 0, 0), nullptr);
}

TEST_F(TeamFactoryTest, NamesTheSideAfterItsClubAndTakesTheTeamsOwnUniformForZero) {
    const TeamGroupData* club = TeamGroupTBL::GetData(kClub);
    const UniformListData* own = UniformListTBL::GetData(team->teamUniform);
    ASSERT_NE(own, nullptr);
    const UniformListData* other = nullptr;
    // Any uniform row other than the team's own will do; it shows that an explicit id wins over
    // the team's default.
    for (const auto& [tid, row] : UniformListTBL::Inst().dicData)
        if (tid != team->teamUniform) {
            other = &row;
            break;
        }
    ASSERT_NE(other, nullptr);
    struct Case {
        // 0 falls back to the team's uniform, while a non-zero id is taken as given, including the
        // team's own id spelled out.
        int uniformSetID;
        const UniformListData* expected;
    } cases[] = {{0, own}, {other->TID, other}, {team->teamUniform, own}};
    for (const Case& c : cases) {
        auto side = TeamFactory::BuildTeam(team->teamTID, 0, &lineup, c.uniformSetID, 0);
        ASSERT_NE(side, nullptr) << c.uniformSetID;
        EXPECT_EQ(side->teamName, Manage::Utility::GetString(club->teamNameFullNo));
        EXPECT_EQ(side->teamTID, team->teamTID);
        EXPECT_EQ(side->teamGroupTID, kClub);
        EXPECT_EQ(side->teamUniformTID, c.expected->TID) << c.uniformSetID;
        EXPECT_EQ(side->awayUniformTID, c.expected->awayTID) << c.uniformSetID;
        EXPECT_EQ(side->homeUniformTID, c.expected->homeTID) << c.uniformSetID;
        EXPECT_EQ(side->players.size(), 25u);
    }
    // A set without a row keeps the uniforms unset.
    auto side = TeamFactory::BuildTeam(team->teamTID, 0, &lineup, 424242, 0);
    ASSERT_NE(side, nullptr);
    // The requested id is stored even though no row matches it; only the away and home ids, which
    // come from the row, stay 0.
    EXPECT_EQ(side->teamUniformTID, 424242);
    EXPECT_EQ(side->awayUniformTID, 0);
    EXPECT_EQ(side->homeUniformTID, 0);
}

// The stored starter is clamped to 0..11, but stamina is matched against the unclamped argument.
// With 40 the side stores 11, yet StarterOf(40) finds nobody, so the pitcher at index 11 must not
// be charged.
TEST_F(TeamFactoryTest, TheStarterIsClampedAndOnlyTheNamedStarterSpendsStamina) {
    const float perPitch = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingDecreaseStamina);
    // Only a pitcher whose index is the starter as given spends: -3 and 40 name nobody.
    struct Case {
        int starter;
        int stored;
    } cases[] = {{-3, 0}, {0, 0}, {2, 2}, {11, 11}, {40, 11}};
    for (const Case& c : cases) {
        auto side = TeamFactory::BuildTeam(team->teamTID, c.starter, &lineup, 0, 37);
        ASSERT_NE(side, nullptr) << c.starter;
        EXPECT_EQ(side->starter, c.stored) << c.starter;
        int spent = 0;
        for (const auto& card : side->players)
            if (card && card->useStamina != 0) {
                ++spent;
                EXPECT_EQ(card->pitcherIndex, c.starter);
                // The product is cut to a whole number, not rounded: if the constant were 0.5, 37
                // pitches would give 18.5 and cost 18.
                EXPECT_EQ(card->useStamina, static_cast<int>(37 * perPitch));
            }
        EXPECT_EQ(spent, StarterOf(c.starter) ? 1 : 0) << c.starter;
    }
}

TEST_F(TeamFactoryTest, PitchersComeFirstAndBattersAfterEachInLineupOrder) {
    // Batters listed before pitchers: the side still starts with the pitchers.
    PlayerList reordered;
    // One pass per kind keeps the relative order inside each group, so this list is all batters,
    // then all pitchers. The expected list below uses the same two passes with pitchers first.
    for (bool pitcher : {false, true})
        for (const auto& card : lineup)
            if (card->isPitcher() == pitcher) reordered.push_back(card);
    auto side = TeamFactory::BuildTeam(team->teamTID, 0, &reordered, 0, 0);
    ASSERT_NE(side, nullptr);
    std::vector<int> expected;
    for (bool pitcher : {true, false})
        for (const auto& card : reordered)
            if (card->isPitcher() == pitcher) expected.push_back(card->cardTID());
    std::vector<int> placed;
    for (const auto& card : side->players)
        if (card) placed.push_back(card->cardTID());
    EXPECT_EQ(placed, expected);
    // Stops at the first empty slot, since placed cards fill the slots from the front without
    // gaps.
    for (size_t i = 0; i < side->players.size() && side->players[i]; ++i) {
        const auto& card = side->players[i];
        // New cards, with the entry's places.
        EXPECT_EQ(card->cardUID, card->cardTID());
        for (const auto& source : reordered)
            if (source->cardTID() == card->cardTID()) {
                // The side must hold its own card objects; sharing them would let a change such as
                // spent stamina reach the lineup's cards.
                EXPECT_NE(card.get(), source.get());
                EXPECT_EQ(card->position(), source->position());
                EXPECT_EQ(card->slotIndex(), source->slotIndex());
            }
    }
}

TEST_F(TeamFactoryTest, EntriesWithoutAPlayerRowAreLeftOutAndAtMost25ArePlaced) {
    PlayerList entries = lineup;
    // Blank entries stand at both the front and further back, so skipping them has to work before
    // and after real players have been placed.
    entries.insert(entries.begin(), Entry(0, P::SS, 3));
    auto ghost = std::make_shared<PlayerBase>(0, 0);
    ghost->batterPosition = P::CF;
    entries.push_back(ghost);
    // Ten more batters beyond the 25 slots.
    for (int i = 0; i < 10; ++i) entries.push_back(FirstOf(false));
    auto side = TeamFactory::BuildTeam(team->teamTID, 0, &entries, 0, 0);
    ASSERT_NE(side, nullptr);
    int placed = 0;
    for (const auto& card : side->players) placed += card ? 1 : 0;
    EXPECT_EQ(placed, 25);
    for (const auto& card : side->players) EXPECT_GT(card->cardTID(), 0);
}

TEST_F(TeamFactoryTest, AnEmptyDesignatedPlaceMakesTheStarterBat) {
    PlayerList entries;
    // The real designated hitter is dropped so that the blank entry added below is the only one at
    // that position.
    for (const auto& card : lineup)
        if (card->isPitcher() || card->batterPosition != P::DH) entries.push_back(card);
    const int dhIndex = 7;
    entries.push_back(Entry(0, P::DH, dhIndex));
    // The clamped starter bats: 40 stands for 11.
    for (int starter : {1, 40}) {
        auto side = TeamFactory::BuildTeam(team->teamTID, starter, &entries, 0, 0);
        ASSERT_NE(side, nullptr);
        int hitting = 0;
        for (const auto& card : side->players)
            if (card && card->isPitcher() && card->batterPosition == P::DH) {
                ++hitting;
                // Compared with the stored starter, not the argument: 40 becomes 11, and that
                // pitcher takes over the blank entry's batting index 7. Stamina, by contrast, goes
                // by the unclamped number.
                EXPECT_EQ(card->pitcherIndex, side->starter);
                EXPECT_EQ(card->batterIndex, dhIndex);
            }
        EXPECT_EQ(hitting, StarterOf(side->starter) ? 1 : 0) << starter;
    }
}

TEST_F(TeamFactoryTest, StaminaUsesTheOtherPositionConstantOutOfTheCardsOwnPosition) {
    const auto starterCard = FirstOf(true);
    ASSERT_NE(starterCard, nullptr);
    const float own = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingDecreaseStamina);
    const float other = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingDecreaseStaminaOther);
    const P main = starterCard->mainPosition();
    // Yields a pitching position that differs from the card's main one in every case: RP for a
    // main SP, SP for anything else.
    const P elsewhere = main == P::SP ? P::RP : P::SP;
    struct Case {
        P position;
        int pitches;
        int expected;
    } cases[] = {{main, 0, 0},
                 {main, 33, static_cast<int>(33 * own)},
                 {elsewhere, 33, static_cast<int>(33 * other)},
                 {elsewhere, 1, static_cast<int>(1 * other)}};
    for (const Case& c : cases) {
        // A fresh card for each case keeps stamina spent in one from showing up in the next.
        auto card = PlayerFactory::BuildNewCard(starterCard->cardTID());
        // Must be set before CalcStamina, which picks the constant by whether this position
        // matches the card's main position.
        card->pitcherPosition = c.position;
        TeamFactory::CalcStamina(card, c.pitches);
        EXPECT_EQ(card->useStamina, c.expected) << engine::EnumName(c.position) << " " << c.pitches;
    }
    // A null card has to be ignored; there is no result to check, so getting past the call is the
    // test.
    TeamFactory::CalcStamina(nullptr, 10);
}

// The cases sit on both sides of each boundary: up to 4 is SP, 5 to 9 is RP, and 10 upwards is CP.
// Indexes outside the lineup are not refused, so -1 still gives SP and 30 gives CP.
TEST_F(TeamFactoryTest, PitcherPositionFollowsTheLineupIndex) {
    struct Case {
        int index;
        P expected;
    } cases[] = {{-1, P::SP}, {0, P::SP}, {4, P::SP}, {5, P::RP}, {9, P::RP}, {10, P::CP}, {30, P::CP}};
    for (const Case& c : cases) EXPECT_EQ(TeamFactory::GetPitcherPositionByLineup(c.index), c.expected) << c.index;
}

} // namespace
