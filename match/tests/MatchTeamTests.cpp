/*
 * Checks how one side of a match is described and then built. LineupData entries are compared and
 * swapped on their own. A TeamInfo holds shared cards that carry batting and pitching slots; it
 * answers queries and power sums, is stored by TeamManager, and is turned into Player objects by
 * Team::Initialize. The tests rearrange a side by editing the shared cards, which must happen
 * before that call. The pitch grid test depends on another order: strike zone first, then the
 * grid, then the counting.
 */
#include "engine/core/Log.h"
#include "match/game/GameManager.h"
#include "match/game/MatchUtility.h"
#include "match/team/LineupData.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "match/tests/MatchTestTables.h"
#include "model/Utility.h"

#include <gtest/gtest.h>

namespace {

using match_test::kClubA;
using match_test::kClubB;
using match_test::MatchTablesTest;
using Match::LineupData;

// Each index is followed by its position, batting before pitching. An index of -1 with position
// Max means the entry has no slot of that kind.
LineupData Entry(int card, int bIdx, PlayerPosition bPos, int pIdx, PlayerPosition pPos) {
    LineupData entry;
    entry.cardTID = card;
    entry.batter_idx = bIdx;
    entry.batter_pos = bPos;
    entry.pitcher_idx = pIdx;
    entry.pitcher_pos = pPos;
    return entry;
}

TEST(MatchLineupDataTest, EqualityAndHashIgnoreTheCardId) {
    // a and b differ only in the card, a and c only in the batting position. The hash has to leave
    // out the card as operator== does, because equal entries with different hashes would break a
    // hashed container.
    LineupData a = Entry(1, 3, PlayerPosition::SS, -1, PlayerPosition::Max);
    LineupData b = Entry(2, 3, PlayerPosition::SS, -1, PlayerPosition::Max);
    LineupData c = Entry(1, 3, PlayerPosition::SB, -1, PlayerPosition::Max);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == c);
    EXPECT_NE(a.GetHashCode(), c.GetHashCode());
    // The pointer form accepts null: two nulls are equal, and a null differs from an existing
    // entry.
    EXPECT_TRUE(Match::Equals(nullptr, nullptr));
    EXPECT_FALSE(Match::Equals(&a, nullptr));
    EXPECT_TRUE(Match::Equals(&a, &b));

    // A new entry has -1 and Max for both slots. The card 9 on the other side has no influence on
    // the comparison.
    LineupData fresh;
    EXPECT_TRUE(fresh == Entry(9, -1, PlayerPosition::Max, -1, PlayerPosition::Max));
    EXPECT_FALSE(fresh.IsSubPosition());
    // The batting order takes indices 0 to 8, so 9 is already a substitute. For pitchers the
    // boundary lies between 4 and 5, and an index of -1 does not make an entry a substitute.
    EXPECT_TRUE(Entry(0, 9, PlayerPosition::Max, -1, PlayerPosition::Max).IsSubPosition());
    EXPECT_TRUE(Entry(0, -1, PlayerPosition::Max, 5, PlayerPosition::RP).IsSubPosition());
    EXPECT_FALSE(Entry(0, -1, PlayerPosition::Max, 4, PlayerPosition::SP).IsSubPosition());
    for (PlayerPosition p : {PlayerPosition::P, PlayerPosition::SP, PlayerPosition::RP, PlayerPosition::CP})
        EXPECT_TRUE(Entry(0, -1, PlayerPosition::Max, 0, p).IsPitcherPosition());
    for (PlayerPosition p : {PlayerPosition::DH, PlayerPosition::C, PlayerPosition::Max})
        EXPECT_FALSE(Entry(0, -1, PlayerPosition::Max, 0, p).IsPitcherPosition());
}

TEST(MatchLineupDataTest, SwapsMoveSlotsButNeverTheCard) {
    LineupData starter = Entry(10, 8, PlayerPosition::P, 0, PlayerPosition::SP);
    LineupData reliever = Entry(20, -1, PlayerPosition::Max, 6, PlayerPosition::RP);
    // Exchanges the pitching index and the whole batting slot, but each entry keeps its own
    // pitcher_pos: the starter goes from index 0 to 6 and is still SP, the reliever takes index 0
    // and the ninth batting place and is still RP.
    LineupData::SwapPitcher(&starter, &reliever);
    EXPECT_TRUE(starter == Entry(0, -1, PlayerPosition::Max, 6, PlayerPosition::SP));
    EXPECT_TRUE(reliever == Entry(0, 8, PlayerPosition::P, 0, PlayerPosition::RP));
    // Equality ignores the card, so the comparisons above pass with card 0 and the card needs its
    // own check.
    EXPECT_EQ(starter.cardTID, 10);

    // Unlike SwapPitcher, this exchanges pitcher_pos too: the starter gets 8, P, 0 and now also
    // RP.
    LineupData::SwapPlayer(&starter, &reliever);
    EXPECT_TRUE(starter == Entry(0, 8, PlayerPosition::P, 0, PlayerPosition::RP));
    EXPECT_EQ(reliever.cardTID, 20);

    LineupData left = Entry(1, 6, PlayerPosition::LF, -1, PlayerPosition::Max);
    LineupData centre = Entry(2, 2, PlayerPosition::CF, -1, PlayerPosition::Max);
    // Only the batting positions change hands. left keeps its place 6 in the order and moves from
    // LF to CF.
    LineupData::SwapDefensePosition(&left, &centre);
    EXPECT_TRUE(left == Entry(0, 6, PlayerPosition::CF, -1, PlayerPosition::Max));
    // With a null on either side a swap does nothing, so left must still be as it was after the
    // real swap.
    LineupData::SwapDefensePosition(&left, nullptr);
    LineupData::SwapPlayer(nullptr, &left);
    EXPECT_TRUE(left == Entry(0, 6, PlayerPosition::CF, -1, PlayerPosition::Max));
}

class MatchTeamTest : public MatchTablesTest {
protected:
    // Builds a fresh side from a club's cards. The two uniform ids differ so that a test can see
    // which one was picked, and the UIDs start at club * 1000 to keep the cards of different clubs
    // apart.
    std::shared_ptr<Match::TeamInfo> Info(int club, FieldType side, int userCode) {
        auto info = testing_support::ClubTeamInfo(
            club, side,
            {.userCode = userCode, .firstUID = club * 1000, .teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(club)});
        info->starter = 0;
        info->awayUniformTID = 11;
        info->homeUniformTID = 22;
        return info;
    }
};

TEST_F(MatchTeamTest, TeamInfoQueriesOverTheClubsCards) {
    auto info = Info(kClubA, FieldType::Away, 5);
    // An empty entry in the middle of the list: the queries below have to step over it instead of
    // reading through it.
    info->players.insert(info->players.begin() + 3, nullptr);
    EXPECT_EQ(info->uniformTID(), 11);
    // The uniform is chosen from fieldType at each call, so changing the side afterwards changes
    // the answer from 11 to 22.
    info->fieldType = FieldType::Home;
    EXPECT_EQ(info->uniformTID(), 22);

    std::shared_ptr<PlayerBase> starter = info->startPitcher();
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->pitcherIndex, 0);
    EXPECT_EQ(info->startPitcherUID(), starter->cardUID);
    EXPECT_EQ(info->GetLineupBatter(13)->batterIndex, 13);
    // The club's cards fill batting indices 0 to 13. Index 14 is a valid slot without a card,
    // which is why GetLineupBatters below returns 15 entries with a null at the end.
    EXPECT_EQ(info->GetLineupBatter(14), nullptr);
    EXPECT_EQ(info->FindPlayer(starter->cardTID()), starter);
    EXPECT_EQ(info->FindPlayer(77), nullptr);

    Match::TeamInfo::PlayerList pitchers = info->GetLineupPitchers();
    Match::TeamInfo::PlayerList batters = info->GetLineupBatters();
    ASSERT_EQ(pitchers.size(), 11u);
    ASSERT_EQ(batters.size(), 15u);
    EXPECT_EQ(batters[14], nullptr);
    int sum = 0;
    for (const auto& card : pitchers) sum += card->overall();
    // The average is an integer division, so the fraction is dropped. The combined value averages
    // the two already truncated halves, which can differ from truncating once over all the cards.
    EXPECT_EQ(info->GetLineupTotalOverall(true), sum / 11);
    EXPECT_EQ(info->GetLineupTotalOverall(), (info->GetLineupTotalOverall(true) + info->GetLineupTotalOverall(false)) / 2);

    // One placed pitcher of a known overall; no pitcher at all gives 0.
    Match::TeamInfo single;
    // With a single pitcher the result is his own overall, so the divisor is the number of
    // pitchers found and not the 11 slots.
    single.players = {starter};
    EXPECT_EQ(single.GetLineupTotalOverall(true), starter->overall());
    // Without cards there is nothing to divide by; both queries must answer 0.
    Match::TeamInfo empty;
    EXPECT_EQ(empty.GetLineupTotalOverall(true), 0);
    EXPECT_EQ(empty.GetTeamPower(UnitEnum::TeamPowerType::ALL), 0);
}

TEST_F(MatchTeamTest, TeamPowerOfASetUpCountsTheStarterOnlyInAVacantBattingPlace) {
    auto info = Info(kClubA, FieldType::Away, 5);
    int batters = 0;
    int pitchers = 0;
    for (const auto& card : info->players) {
        // The two tests are separate and not an else branch: a card with both indices set counts
        // once as a batter and once as a pitcher, each time with the power of that role.
        if (card->batterIndex >= 0) batters += card->GetPower(false);
        if (card->pitcherIndex >= 0) pitchers += card->GetPower(true);
    }
    EXPECT_EQ(info->GetTeamPower(UnitEnum::TeamPowerType::Batter), batters);
    EXPECT_EQ(info->GetTeamPower(UnitEnum::TeamPowerType::Pitcher), pitchers);
    EXPECT_EQ(info->GetTeamPower(UnitEnum::TeamPowerType::ALL), batters + pitchers);
    EXPECT_EQ(info->GetTeamPower(static_cast<UnitEnum::TeamPowerType>(3)), 0);
    // The cast gives the null a type, so the call takes a TeamInfo pointer. A missing side has
    // power 0.
    EXPECT_EQ(Manage::Utility::GetTeamPower(static_cast<const Match::TeamInfo*>(nullptr)), 0);

    // Without the ninth batter the starting pitcher bats there; an empty bench adds nothing.
    std::shared_ptr<PlayerBase> ninth = Find(info->players, false, 8);
    std::shared_ptr<PlayerBase> bench = Find(info->players, false, 13);
    // The cards are shared with info->players, so this edits the side itself. Both lookups come
    // first because Find searches by the very index that is cleared here.
    ninth->batterIndex = -1;
    bench->batterIndex = -1;
    // Two batters drop out but only one replacement comes in: the starter's batting power fills
    // place 8, while place 13 stays empty and adds nothing.
    const int expected = batters - ninth->GetPower(false) - bench->GetPower(false) + info->startPitcher()->GetPower(false);
    EXPECT_EQ(Manage::Utility::GetBatterPower(info.get()), expected);
}

TEST_F(MatchTeamTest, TeamManagerKeepsTwoComputerSidesOfTheSameUserCode) {
    Match::TeamManager manager;
    manager.AddTeam(nullptr);
    EXPECT_EQ(manager.teamCount(), 0);
    // Both sides have user code 0, as when two computer teams meet, so the manager must tell them
    // apart by fieldType as well.
    auto away = Info(kClubA, FieldType::Away, 0);
    auto home = Info(kClubB, FieldType::Home, 0);
    manager.AddTeam(away);
    manager.AddTeam(home);
    ASSERT_EQ(manager.teamCount(), 2);
    EXPECT_EQ(manager.awayTeam(), away);
    EXPECT_EQ(manager.homeTeam(), home);
    EXPECT_EQ(manager.awayTeamTID(), away->teamTID);
    EXPECT_EQ(manager.homeTeamTID(), home->teamTID);

    // The same side of the same user is replaced.
    auto again = Info(kClubB, FieldType::Away, 0);
    manager.AddTeam(again);
    EXPECT_EQ(manager.teamCount(), 2);
    EXPECT_EQ(manager.awayTeam(), again);

    EXPECT_EQ(manager.GetUserTeam(), nullptr);
    // The manager hands back the same object it was given, so a flag set after AddTeam is seen at
    // once. Both sides are club B by now and share a team id; myTeam is what separates GetUserTeam
    // from GetAITeam.
    again->myTeam = true;
    EXPECT_EQ(manager.GetUserTeam(), again);
    EXPECT_EQ(manager.GetAITeam(), home);
    EXPECT_TRUE(manager.IsUserTeam(again->teamTID));
    EXPECT_FALSE(manager.IsUserTeam(12345));
    // Removal goes by user code, and both sides carry 0, so a single call empties the manager. The
    // id getters then answer 0 instead of failing.
    manager.RemoveTeam(0);
    EXPECT_EQ(manager.teamCount(), 0);
    EXPECT_EQ(manager.awayTeamTID(), 0);
}

TEST_F(MatchTeamTest, ASideHoldsItsBattingOrderBenchStaffAndPositions) {
    auto info = Info(kClubA, FieldType::Home, 9);
    // No designated hitter: the starting pitcher bats ninth at P, the designated hitter sits.
    std::shared_ptr<PlayerBase> starterCard = info->startPitcher();
    std::shared_ptr<PlayerBase> dh = nullptr;
    for (const auto& card : info->players)
        if (card->batterIndex >= 0 && card->batterIndex <= 8 && card->batterPosition == PlayerPosition::DH) dh = card;
    ASSERT_NE(dh, nullptr);
    std::shared_ptr<PlayerBase> ninth = Find(info->players, false, 8);
    // The order of these lines matters: the ninth batter takes the hitter's place before that
    // index is overwritten with 14. If the hitter already bats ninth, both pointers are the same
    // card and the result is still right.
    ninth->batterIndex = dh->batterIndex;
    dh->batterIndex = 14;
    dh->batterPosition = PlayerPosition::Max;
    starterCard->batterIndex = 8;
    starterCard->batterPosition = PlayerPosition::P;

    Match::Team team(nullptr);
    // Empties the log so that the message checked below can only come from this Initialize. That
    // message about P does not stop the set-up, which still returns true.
    engine::Log::Clear();
    ASSERT_TRUE(team.Initialize(info));
    EXPECT_TRUE(LogContains("[Team] : Exist Position : PlayerPosition.P"));
    EXPECT_EQ(team.userCode, 9);
    EXPECT_EQ(team.fieldType(), FieldType::Home);
    EXPECT_EQ(team.controlType, Match::ControlType::Player);
    EXPECT_EQ(team.matchPlayerState, Match::MatchPlayerStatus::Init);

    // One object bats ninth and pitches.
    std::shared_ptr<Match::Player> pitcher = team.pitcher();
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(pitcher, team.FindBatterByIndex(8));
    EXPECT_EQ(pitcher, team.pitchers[0]);
    EXPECT_TRUE(pitcher->isHomeTeam);
    EXPECT_EQ(pitcher->uniformTID, 22);
    EXPECT_EQ(team.FindPlayer(starterCard->cardTID()), pitcher);
    // The bench is in the batter array but not on the field.
    std::shared_ptr<Match::Player> sitting = team.FindBatterByIndex(14);
    ASSERT_NE(sitting, nullptr);
    EXPECT_EQ(sitting->cardTID(), dh->cardTID());
    // The designated hitter now sits with position Max, so nobody holds DH and the lookup gives
    // null.
    EXPECT_EQ(team.GetDefender(PlayerPosition::DH), nullptr);
    // Walks the fielding positions by number, which relies on C to RF being consecutive in the
    // enum. The index check keeps bench players, who start at 9, off the field.
    for (int p = static_cast<int>(PlayerPosition::C); p <= static_cast<int>(PlayerPosition::RF); ++p) {
        std::shared_ptr<Match::Player> fielder = team.GetDefender(static_cast<PlayerPosition>(p));
        ASSERT_NE(fielder, nullptr) << p;
        EXPECT_EQ(fielder->batterPos(), static_cast<PlayerPosition>(p));
        EXPECT_LE(fielder->batterIdx(), 8);
    }
    EXPECT_EQ(team.catcher(), team.GetDefender(PlayerPosition::C));
    for (int slot = 0; slot < 11; ++slot) ASSERT_NE(team.pitchers[static_cast<size_t>(slot)], nullptr);
    EXPECT_EQ(team.pitchers[10]->pitcherPos(), PlayerPosition::CP);
    // Indices outside the array on either side give null, so callers may probe without checking
    // the range first.
    EXPECT_EQ(team.FindBatterByIndex(15), nullptr);
    EXPECT_EQ(team.FindBatterByIndex(-1), nullptr);
    EXPECT_EQ(team.FindPitcher(dh->cardTID()), nullptr);
    EXPECT_EQ(team.Overall(), static_cast<float>(info->GetLineupTotalOverall()));

    // Batting order never leaves 0..8.
    EXPECT_EQ(team.curBatter(), team.FindBatterByIndex(0));
    struct Case {
        int set, expected;
    };
    // An order past 8 goes back to the leadoff place and is not wrapped by remainder: 12 gives 0,
    // where 12 % 9 would give 3.
    for (const Case& c : {Case{3, 3}, Case{8, 8}, Case{9, 0}, Case{12, 0}}) {
        team.SetBattingOrder(c.set);
        EXPECT_EQ(team.curBattingOrder, c.expected);
    }
    team.SetBattingOrder(8);
    team.IncBattingOrder();
    EXPECT_EQ(team.curBattingOrder, 0);
    team.IncBattingOrder();
    EXPECT_EQ(team.curBattingOrder, 1);

    team.Destroy();
    EXPECT_TRUE(team.batters.empty());
    EXPECT_EQ(team.pitcher(), nullptr);
    // Destroy also clears the Player objects. The local pointer keeps this one alive, but its card
    // is gone, unlike in the next test, where the side is simply released.
    EXPECT_EQ(pitcher->cardTID(), 0);
}

// A player still held once his side is gone keeps his card and slots, whichever of the side's
// players is held and whether his side-mates went first or last.
TEST_F(MatchTeamTest, APlayerHeldPastHisSideStaysWhole) {
    for (const bool pitcher : {false, true}) {
        for (const size_t slot : {size_t{0}, size_t{4}, size_t{8}}) {
            SCOPED_TRACE(testing::Message() << (pitcher ? "pitcher " : "batter ") << slot);
            auto team = std::make_unique<Match::Team>(nullptr);
            ASSERT_TRUE(team->Initialize(Info(kClubA, FieldType::Away, 5)));
            // This reference points into the team and is dead after team.reset(). What is needed
            // later is copied first: the shared pointer, the card and the index.
            const Match::Team::PlayerArray& array = pitcher ? team->pitchers : team->batters;
            ASSERT_LT(slot, array.size());
            std::shared_ptr<Match::Player> kept = array[slot];
            ASSERT_NE(kept, nullptr);
            const int card = kept->cardTID();
            const int index = pitcher ? kept->pitcherIdx() : kept->batterIdx();
            team.reset();
            EXPECT_EQ(kept->cardTID(), card);
            EXPECT_EQ(pitcher ? kept->pitcherIdx() : kept->batterIdx(), index);
            ASSERT_NE(kept->playerAttribute, std::nullopt);
            // The sum is rebuilt from the base card and the condition value, so it only matches if
            // the held player still has both his card and his attributes.
            EXPECT_EQ(kept->playerAttribute->GetStat(PlayerStat::B_Contact),
                      static_cast<float>(kept->playerBase->GetStat(PlayerStat::B_Contact)) +
                          kept->playerAttribute->GetConditionStatValue());
        }
    }
}

TEST_F(MatchTeamTest, PitchLocationGridCountsByCellAndPitch) {
    Match::MatchUtility::CalcStrikeZone(); // 0.6 x 0.9 from 0.5 up: ninths of 0.2 x 0.3
    Match::Team team(nullptr);
    team.IncPitchAnalysisData(engine::Vector3(0, 1, 0), PitchType::Pitch01); // no grid yet
    team.RefreshPitchAnalysisZone();
    ASSERT_EQ(team.pitchAnalysisZone.size(), 25u);
    // The grid is 5 x 5, counted by rows from the top left, with the nine zone cells in its
    // middle. Cell 12 is the centre one: x from -0.3 + 0.2 = -0.1, y from 0.5 + 0.3 = 0.8.
    EXPECT_NEAR(team.pitchAnalysisZone[12].x, -0.1f, 1e-5f);
    EXPECT_NEAR(team.pitchAnalysisZone[12].y, 0.8f, 1e-5f);
    EXPECT_NEAR(team.pitchAnalysisZone[12].width, 0.2f, 1e-5f);
    // The outer ring reaches 10 m further out than one cell. Cell 0 starts at -0.3 - 0.2 - 10 on
    // the left and ends at 1.4 + 0.3 + 10 on top, so a ball at height 6.4 is still counted and one
    // at 21.4 is not.
    EXPECT_NEAR(team.pitchAnalysisZone[0].XMin(), -0.5f - 10.0f, 1e-5f);
    EXPECT_NEAR(team.pitchAnalysisZone[0].YMax(), 1.7f + 10.0f, 1e-5f);

    struct Case {
        engine::Vector3 point;
        PitchType pitch;
        int cell; // -1: not counted
    };
    const Case cases[] = {
        {{0.0f, 0.95f, 0.0f}, PitchType::Pitch02, 12},  // the middle
        {{0.0f, 1.4f + 5.0f, 0.0f}, PitchType::Pitch03, 2}, // 5 m above the zone: top row
        {{-0.25f, 0.3f, 0.0f}, PitchType::Pitch01, 21},  // low and away, lower ring
        {{0.0f, 1.4f + 20.0f, 0.0f}, PitchType::Pitch01, -1},
        {{0.0f, 0.95f, 0.0f}, PitchType::Max, -1},
    };
    int counted = 0;
    for (const Case& c : cases) {
        team.IncPitchAnalysisData(c.point, c.pitch);
        // Rejected pitches stop here, before -1 could be cast to an index. For the counted ones,
        // (-0.25, 0.3) shows the numbering: column 1 of row 4, so 4 * 5 + 1 = 21.
        if (c.cell < 0) continue;
        ++counted;
        EXPECT_EQ(team.pitchAnalysis[static_cast<size_t>(c.cell)], 1) << c.cell;
        EXPECT_GE(team.pitchTypeAnalysis[static_cast<size_t>(c.pitch)], 1);
    }
    // The sum over the cells shows that the rejected pitches were not counted in some other cell.
    int total = 0;
    for (int n : team.pitchAnalysis) total += n;
    EXPECT_EQ(total, counted);
}

} // namespace
