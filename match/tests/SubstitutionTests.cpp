/*
 * Tests substitutions at two levels on a match held in the top of the third. ChangeManager decides
 * whether a change may start, lists the candidates and previews a swap on its own copies, while
 * Team::ChangePlayer alters the real lineup and logs the change in the game act. The fixture
 * builds both teams, gives their players recorders and actors and publishes the game manager
 * through Match::Instance, which ties the tests to that global. GoogleTest builds a new fixture
 * for each test, so edits to slots, flags and records do not carry over. The last test reads pitch
 * texts and records through the same global.
 */
#include "engine/core/Log.h"
#include "match/acts/GameAct.h"
#include "match/changes/ChangeManager.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/team/Team.h"
#include "match/tests/MatchTestTables.h"
#include "model/RecordUtility.h"
#include "model/Utility.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using match_test::kClubA;
using match_test::kClubB;
using match_test::MatchTablesTest;
using Code = Match::ChangeManager::ReturnCode;
using Match::ChangeInfo;

// Club A bats in the top of the third against club B. Club A's order: 0 DH, 1 FB, 2 RF, 3 TB,
// 4 CF, 5 C, 6 LF, 7 SB, 8 SS; its bench (slots 9-13) has main positions C, RF, DH, SS, LF.
// Everyone in the lineup has entered the match; the fielders and the batter have actors.
class SubstitutionTest : public MatchTablesTest {
protected:
    // The base SetUp runs first, and Bat comes last because it reads gm.awayTeam. Slot 6 puts a
    // left fielder at the plate, which the candidate and swap tests rely on.
    void SetUp() override {
        MatchTablesTest::SetUp();
        Match::Instance::gameMgr = &gm;
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.gameInfo->SetInning(3);
        gm.awayTeam = MakeTeam(kClubA, FieldType::Away);
        gm.homeTeam = MakeTeam(kClubB, FieldType::Home);
        Bat(6);
    }
    void TearDown() override {
        // gm lives inside the fixture and dies with it, so the global must not keep its address
        // for the next test.
        Match::Instance::gameMgr = nullptr;
        MatchTablesTest::TearDown();
    }

    // Builds one club's side and gives its players what the change rules read: a recorder each,
    // and, for the home team in the field, an actor at each defensive position.
    std::unique_ptr<Match::Team> MakeTeam(int club, FieldType side) {
        auto info = testing_support::ClubTeamInfo(
            club, side, {.firstUID = club * 1000, .teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(club)});
        auto team = std::make_unique<Match::Team>(&gm);
        EXPECT_TRUE(team->Initialize(info));
        for (auto* array : {&team->batters, &team->pitchers}) {
            for (const auto& player : *array) {
                // Skips empty entries, and keeps the first recorder of a player who is already
                // equipped.
                if (!player || player->recorder) continue;
                recorders.push_back(std::make_unique<Match::PlayerRecorder>());
                player->recorder = recorders.back().get();
                // A player may still come in only if he is neither in batting slots 0-8 nor the
                // pitcher on the mound. A batter in slot 13 gets true, one in slot 6 false, and a
                // pitcher waiting in the bullpen true.
                player->recorder->isChangable = !(player->batterIdx() >= 0 && player->batterIdx() <= 8) &&
                                                team->GetDefender(PlayerPosition::P) != player;
            }
        }
        // Only the home side fields in this half inning. The DH has no place on the field and so
        // gets no actor.
        for (const auto& [position, player] : team->defender)
            if (side == FieldType::Home && position != PlayerPosition::DH)
                player->Initialize(false, Actor(Match::MatchUtility::ConvertPositionType(position)), true);
        return team;
    }
    // The away batter in that slot comes up.
    void Bat(int slot) {
        // Order matters: the outgoing batter's actor is set to ePP_NONE before the batting order
        // moves, because curBatter() then answers with somebody else. A batter who already has an
        // actor keeps it and is only moved to the plate.
        Match::Team& away = *gm.awayTeam;
        if (auto current = away.curBatter(); current && current->actor) current->SetActorPosition(E_PLAYER_POSITION::ePP_NONE);
        away.SetBattingOrder(slot);
        std::shared_ptr<Match::Player> batter = away.curBatter();
        if (batter->actor) batter->SetActorPosition(E_PLAYER_POSITION::ePP_BATTER);
        else batter->Initialize(false, Actor(E_PLAYER_POSITION::ePP_BATTER), true);
    }
    // Keeps the order of the list, so callers can check the ranking as well as the content.
    static std::vector<int> Cards(const std::vector<std::shared_ptr<Match::PlayerChangeData>>& list) {
        std::vector<int> cards;
        for (const auto& data : list) cards.push_back(data->cardTID());
        return cards;
    }
    Match::Team& away() { return *gm.awayTeam; }
    Match::Team& home() { return *gm.homeTeam; }

    Match::GameManager gm;
    // Owns the recorders; players receive only the raw address. Growth of the vector moves the
    // unique_ptrs and not the recorders, so those addresses stay valid.
    std::vector<std::unique_ptr<Match::PlayerRecorder>> recorders;
};

// Start(true) works on the batting team and rebuilds subPlayers on each call, so one manager can
// be started again after the lineup or the flags change.
TEST_F(SubstitutionTest, PinchHitterCandidatesFollowTheBattersPosition) {
    Match::ChangeManager manager;
    ASSERT_EQ(manager.Start(true), Code::Start);
    EXPECT_TRUE(manager.isStart);
    EXPECT_EQ(manager.changeTeam, &away());
    EXPECT_EQ(manager.mainPlayer->player, away().curBatter());
    // A left fielder: the bench right and left fielders, not the catcher, shortstop or hitter.
    std::vector<int> outfielders = Cards(manager.subPlayers);
    ASSERT_EQ(outfielders.size(), 2u);
    for (int card : outfielders) {
        PlayerPosition main = Manage::Utility::GetPlayerMainPosition(card);
        EXPECT_TRUE(main == PlayerPosition::RF || main == PlayerPosition::LF) << card;
    }
    // Highest game overall first.
    EXPECT_GE(manager.subPlayers[0]->player->gameOverall(), manager.subPlayers[1]->player->gameOverall());

    // For the designated hitter the whole bench; a used bench player never again.
    Bat(0);
    ASSERT_EQ(manager.Start(true), Code::Start);
    EXPECT_EQ(manager.subPlayers.size(), 5u);
    // One of the five bench players is now used, so the next Start finds four. Its return code is
    // not checked there because the size is what matters.
    away().FindBatterByIndex(12)->recorder->isChangable = false;
    manager.Start(true);
    EXPECT_EQ(manager.subPlayers.size(), 4u);
    // With the whole bench used, Start fails and also drops isStart, which the earlier successful
    // calls had set.
    for (int slot = 9; slot <= 13; ++slot) away().FindBatterByIndex(slot)->recorder->isChangable = false;
    EXPECT_EQ(manager.Start(true), Code::Fail_A_Not_Exist_Sub_Player);
    EXPECT_FALSE(manager.isStart);
}

TEST_F(SubstitutionTest, ReliefCandidatesAreUnusedRelieversInSlotOrder) {
    Match::ChangeManager manager;
    // The expected slots are 5 to 10: index 0 of the result must be slot 5, index 5 slot 10.
    std::vector<std::shared_ptr<Match::PlayerChangeData>> relievers = manager.GetChangeableSubPitchers(&home());
    ASSERT_EQ(relievers.size(), 6u);
    for (size_t i = 0; i < relievers.size(); ++i) EXPECT_EQ(relievers[i]->slotIndex(), static_cast<int>(i) + 5);
    home().pitchers[6]->recorder->isChangable = false;
    EXPECT_EQ(manager.GetChangeableSubPitchers(&home()).size(), 5u);
    // In an all-star game every pitcher who has not entered, starters too.
    gm.gameInfo->isAllStar = true;
    // Eleven pitchers less the one on the mound and the used slot 6 leave nine: starters 1-4 and
    // relievers 5 and 7-10.
    EXPECT_EQ(manager.GetChangeableSubPitchers(&home()).size(), 9u);
    EXPECT_TRUE(manager.GetChangeableSubPitchers(nullptr).empty());
}

// Start(false) asks about the fielding team's pitcher. The match stands in inning 3, so a pitcher
// who entered in the third with 2 batters faced is refused, with 3 he may go, and one who entered
// in the second may go with 0.
TEST_F(SubstitutionTest, APitcherIsReplacedOnlyAfterThreeBattersOrInALaterInning) {
    // The reference points into the recorder's record, so each case edits what the manager will
    // read.
    PitcherRecord& record = *home().pitcher()->pitcherRec();
    struct Case {
        int enterInning, batters;
        Code code;
    };
    const Case cases[] = {
        {3, 2, Code::Fail_P_Change_Condition},
        {3, 3, Code::Start},
        {2, 0, Code::Start},
        {4, 5, Code::Start},
    };
    Match::ChangeManager manager;
    for (const Case& c : cases) {
        record.Set_EnterInning(static_cast<uint8_t>(c.enterInning));
        record.SetRecord(PitcherRecord::Type::OpponentBat, c.batters);
        EXPECT_EQ(manager.Start(false), c.code) << c.enterInning << "/" << c.batters;
    }
    // No recorder: the rule cannot be read.
    home().pitcher()->recorder = nullptr;
    EXPECT_EQ(manager.Start(false), Code::UnknownError);
}

TEST_F(SubstitutionTest, APitcherAtBatNeedsALaterHalfAndAReliever) {
    // Club A without the designated hitter: its starter bats ninth.
    std::shared_ptr<Match::Player> starter = away().pitcher();
    std::shared_ptr<Match::Player> ninth = away().FindBatterByIndex(8);
    starter->batterIdx(8);
    starter->batterPos(PlayerPosition::P);
    away().batters[8] = starter;
    ninth->batterIdx(-1);
    ninth->batterPos(PlayerPosition::Max);
    Bat(8);

    Match::ChangeManager manager;
    // The same batter is refused in inning 1 and accepted in inning 2, so only the inning decides
    // here.
    gm.gameInfo->SetInning(1);
    EXPECT_EQ(manager.Start(true), Code::Fail_P_Change_Condition);
    gm.gameInfo->SetInning(2);
    EXPECT_EQ(manager.Start(true), Code::Start);
    EXPECT_EQ(manager.subPlayers.size(), 5u); // batting for P: every bench batter
    // Five bench hitters are still free, yet the start fails: removing a pitcher for a hitter also
    // requires someone to pitch afterwards. The code differs from the one for an empty bench.
    for (const auto& pitcher : away().pitchers) pitcher->recorder->isChangable = false;
    EXPECT_EQ(manager.Start(true), Code::Fail_B_Not_Exist_Sub_Pitcher);

    // Without a batting team there is nothing to choose from, and Start reports an error instead
    // of a rule code.
    gm.awayTeam.reset();
    EXPECT_EQ(manager.Start(true), Code::UnknownError);
}

// Follows one preview from Start through Change to ChangeComplete and Clear. Change takes the
// incoming card first and the outgoing card second, the reverse of Team::ChangePlayer.
TEST_F(SubstitutionTest, APreviewedSwapChangesOnlyThePrivateCopies) {
    Match::ChangeManager manager;
    ASSERT_EQ(manager.Start(true), Code::Start);
    std::shared_ptr<Match::Player> batter = away().curBatter();
    std::shared_ptr<Match::Player> bench = manager.subPlayers[0]->player;
    const int benchSlot = bench->batterIdx();

    EXPECT_FALSE(manager.Change(bench->cardTID(), 12345));        // not the main player
    EXPECT_FALSE(manager.Change(1, batter->cardTID()));                  // not a candidate
    std::vector<Match::ChangeData> list;
    // Nothing has been swapped yet, since both calls above were refused, so there is no change to
    // report and the list stays as it was.
    EXPECT_FALSE(manager.ChangeComplete(3, list));
    EXPECT_TRUE(list.empty());

    ASSERT_TRUE(manager.Change(bench->cardTID(), batter->cardTID()));
    // After the swap the main entry holds the bench player with slot 6 and LF, while the hitter
    // moves into the candidate list with the bench slot and Max, the value for no position.
    EXPECT_EQ(manager.mainPlayer->player, bench);
    EXPECT_EQ(manager.mainPlayer->lineupData->batter_idx, 6);
    EXPECT_EQ(manager.mainPlayer->lineupData->batter_pos, PlayerPosition::LF);
    std::shared_ptr<Match::PlayerChangeData> sitting = manager.FindSubPlayer(batter->cardTID());
    ASSERT_NE(sitting, nullptr);
    EXPECT_EQ(sitting->lineupData->batter_idx, benchSlot);
    EXPECT_EQ(sitting->lineupData->batter_pos, PlayerPosition::Max);
    // The real entries are untouched.
    EXPECT_EQ(batter->batterIdx(), 6);
    EXPECT_EQ(bench->batterIdx(), benchSlot);

    // Completion turns the preview into data, one entry with inning, incoming and outgoing card.
    // It still does not touch the team.
    ASSERT_TRUE(manager.ChangeComplete(3, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].inning, 3);
    EXPECT_EQ(list[0].inCardTID, bench->cardTID());
    EXPECT_EQ(list[0].outCardTID, batter->cardTID());
    manager.Clear();
    EXPECT_EQ(manager.mainPlayer, nullptr);
    EXPECT_FALSE(manager.isStart);
}

// Applies a change to the real team. ChangePlayer takes the inning, the outgoing card and then the
// incoming card, and must keep the slot array, the defender map, the players' own indexes and the
// actors in step.
TEST_F(SubstitutionTest, APinchHitterTakesTheSlotPositionAndIsRecorded) {
    std::shared_ptr<Match::Player> batter = away().curBatter();
    std::shared_ptr<Match::Player> bench = away().FindBatterByIndex(13);
    ASSERT_TRUE(bench->isChangable());
    ASSERT_TRUE(away().ChangePlayer(3, batter->cardTID(), bench->cardTID()));

    EXPECT_EQ(away().FindBatterByIndex(6), bench);
    EXPECT_EQ(away().FindBatterByIndex(13), batter);
    EXPECT_EQ(away().GetDefender(PlayerPosition::LF), bench);
    EXPECT_EQ(bench->batterIdx(), 6);
    EXPECT_EQ(bench->batterPos(), PlayerPosition::LF);
    EXPECT_EQ(batter->batterIdx(), 13);
    EXPECT_EQ(batter->batterPos(), PlayerPosition::Max);
    EXPECT_EQ(bench->lineupData->cardTID, bench->cardTID());
    EXPECT_EQ(batter->actorPosition(), E_PLAYER_POSITION::ePP_NONE);
    // Coming in uses up his eligibility, so he cannot be picked as a substitute again.
    EXPECT_FALSE(bench->isChangable());

    // The away team is batting, so the change lands in the offense list and the defense list stays
    // empty.
    const auto& offense = gm.gameAct->change->offenseTeamChangeList;
    ASSERT_EQ(offense.size(), 1u);
    EXPECT_EQ(offense[0]->inPlayer, bench);
    EXPECT_EQ(offense[0]->outPlayer, batter);
    EXPECT_EQ(offense[0]->changeType, ChangeInfo::ChangeType::PlayerChange);
    EXPECT_TRUE(gm.gameAct->change->defenseTeamChangeList.empty());

    // The player who left is now a bench player and cannot go out again.
    engine::Log::Clear();
    EXPECT_FALSE(away().ChangePlayer(3, batter->cardTID(), away().FindBatterByIndex(12)->cardTID()));
    EXPECT_TRUE(LogContains("out는 후보여서는 안됨!! in이 후보여야함!!"));
    EXPECT_FALSE(away().ChangePlayer(3, 1, bench->cardTID()));
    EXPECT_FALSE(away().ChangePlayer(3, bench->cardTID(), bench->cardTID())); // equal entries
}

TEST_F(SubstitutionTest, AReliefPitcherTakesTheMound) {
    std::shared_ptr<Match::Player> starter = home().pitcher();
    std::shared_ptr<Match::Player> reliever = home().pitchers[7];
    // The two pitchers trade slots 0 and 7, and the mound follows slot 0. The inning passed in
    // becomes the reliever's enterInning, which the three-batter rule later compares with the
    // current inning.
    ASSERT_TRUE(home().ChangePlayer(3, starter->cardTID(), reliever->cardTID()));

    EXPECT_EQ(home().pitcher(), reliever);
    EXPECT_EQ(reliever->pitcherIdx(), 0);
    EXPECT_EQ(reliever->pitcherPos(), PlayerPosition::RP); // keeps his own position value
    EXPECT_EQ(starter->pitcherIdx(), 7);
    EXPECT_TRUE(home().isPitcherChange);
    EXPECT_EQ(starter->actorPosition(), E_PLAYER_POSITION::ePP_NONE);
    EXPECT_FALSE(reliever->isChangable());
    EXPECT_EQ(reliever->pitcherRec()->enterInning, 3);
    const auto& defense = gm.gameAct->change->defenseTeamChangeList;
    ASSERT_EQ(defense.size(), 1u);
    EXPECT_EQ(defense[0]->inPlayer, reliever);
    EXPECT_EQ(ChangeInfo::SortDefense(*defense[0], *defense[0]), -1);
}

TEST_F(SubstitutionTest, WithoutTheHitterTheRelieverAlsoTakesThePitchersBattingSlot) {
    // With no DH the pitcher also holds a batting slot, so one change has to update both the
    // pitching and the batting side. The starter is first put into slot 8 as P to set that up.
    gm.gameInfo->isWithDH = false;
    std::shared_ptr<Match::Player> starter = home().pitcher();
    starter->batterIdx(8);
    starter->batterPos(PlayerPosition::P);
    home().batters[8] = starter;
    std::shared_ptr<Match::Player> reliever = home().pitchers[9];
    ASSERT_TRUE(home().ChangePlayer(5, starter->cardTID(), reliever->cardTID()));
    EXPECT_EQ(home().FindBatterByIndex(8), reliever);
    EXPECT_EQ(reliever->batterIdx(), 8);
    EXPECT_EQ(reliever->batterPos(), PlayerPosition::P);
    EXPECT_EQ(reliever->pitcherPos(), PlayerPosition::RP);
    EXPECT_EQ(home().pitcher(), reliever);
    // The value is the 5 passed to ChangePlayer, although the match itself stands in inning 3.
    EXPECT_EQ(reliever->pitcherRec()->enterInning, 5);
    EXPECT_TRUE(home().isPitcherChange);
}

// Both players are already in the field, so ChangePlayer reads the call as a trade of positions.
// Batting slots stay put, both actors stay on the field at their new places, and a single
// PositionChange entry covers the pair.
TEST_F(SubstitutionTest, ADefensiveChangeSwapsOnlyPositions) {
    std::shared_ptr<Match::Player> left = home().GetDefender(PlayerPosition::LF);
    std::shared_ptr<Match::Player> centre = home().GetDefender(PlayerPosition::CF);
    const int leftSlot = left->batterIdx();
    const int centreSlot = centre->batterIdx();
    ASSERT_TRUE(home().ChangePlayer(3, left->cardTID(), centre->cardTID()));
    EXPECT_EQ(home().GetDefender(PlayerPosition::LF), centre);
    EXPECT_EQ(home().GetDefender(PlayerPosition::CF), left);
    EXPECT_EQ(left->batterPos(), PlayerPosition::CF);
    EXPECT_EQ(centre->batterPos(), PlayerPosition::LF);
    EXPECT_EQ(left->batterIdx(), leftSlot);
    EXPECT_EQ(centre->batterIdx(), centreSlot);
    EXPECT_EQ(left->actorPosition(), E_PLAYER_POSITION::ePP_CF);
    EXPECT_EQ(centre->actorPosition(), E_PLAYER_POSITION::ePP_LF);
    const auto& defense = gm.gameAct->change->defenseTeamChangeList;
    ASSERT_EQ(defense.size(), 1u);
    EXPECT_EQ(defense[0]->changeType, ChangeInfo::ChangeType::PositionChange);
    EXPECT_EQ(ChangeInfo::SortDefense(*defense[0], *defense[0]), 1);
}

} // namespace

namespace {

// The incoming pitcher is not a bench player by isLineupSubPlayer, yet the all-star flag lets him
// in, and the entry must be a PlayerChange and not a PositionChange.
TEST_F(SubstitutionTest, InAnAllStarGameALineupPitcherComesInAsAPlayerChange) {
    gm.gameInfo->isAllStar = true;
    std::shared_ptr<Match::Player> starter = home().pitcher();
    std::shared_ptr<Match::Player> other = home().pitchers[3]; // another starter, not on the bench
    ASSERT_FALSE(other->isLineupSubPlayer());
    ASSERT_TRUE(home().ChangePlayer(4, starter->cardTID(), other->cardTID()));
    EXPECT_EQ(home().pitcher(), other);
    EXPECT_EQ(other->pitcherIdx(), 0);
    EXPECT_EQ(starter->pitcherIdx(), 3);
    EXPECT_TRUE(home().isPitcherChange);
    ASSERT_EQ(gm.gameAct->change->defenseTeamChangeList.size(), 1u);
    EXPECT_EQ(gm.gameAct->change->defenseTeamChangeList[0]->changeType, ChangeInfo::ChangeType::PlayerChange);
}

TEST_F(SubstitutionTest, TextsAndRecordsOfTheRunningMatch) {
    // The pitch names and grades come from these two tables, so they are loaded before any lookup
    // and destroyed at the end of the test.
    ASSERT_TRUE(PlayerDefinePitchTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerDefinePositionGradeTBL::Inst().Initialize());
    std::shared_ptr<Match::Player> pitcher = home().pitcher();
    const PlayerPitchStat* first = pitcher->playerAttribute->GetPitch(PitchType::Pitch01);
    ASSERT_TRUE(first && first->isValid());
    // The PitchType overload finds the pitch through the running match's pitcher, so it must agree
    // with a direct lookup by that pitch's own pitchTID. The grade name and colour follow from the
    // pitch's average.
    EXPECT_EQ(Manage::Utility::GetPitchTypeEngString(PitchType::Pitch01),
              Manage::Utility::GetPitchTypeEngString(first->pitchTID));
    EXPECT_FALSE(Manage::Utility::GetPitchTypeEngString(PitchType::Pitch01).empty());
    EXPECT_EQ(Manage::Utility::GetPitchGradeEngString(PitchType::Pitch01),
              PlayerDefinePositionGradeTBL::GetGradeName(first->average()));
    EXPECT_EQ(Manage::Utility::GetPitchGradeColorID(PitchType::Pitch01),
              PlayerDefinePositionGradeTBL::GetGradeColorID(first->average()));
    // Max names no pitch: the text is empty and the colour is that of grade value 0.
    EXPECT_EQ(Manage::Utility::GetPitchTypeEngString(PitchType::Max), "");
    EXPECT_EQ(Manage::Utility::GetPitchGradeColorID(PitchType::Max), PlayerDefinePositionGradeTBL::GetGradeColorID(0));

    // The bool overload returns the match record, true for the current batter and false for the
    // pitcher. The overload taking a player returns his season record, or null when none was set.
    EXPECT_EQ(Manage::Record::Utility::GetRecord(true), away().curBatter()->batterRec());
    EXPECT_EQ(Manage::Record::Utility::GetRecord(false), pitcher->pitcherRec());
    auto season = std::make_shared<PitcherRecord>(1, pitcher->cardTID(), 0);
    pitcher->recorder->seasonRecord.SetRecord(season);
    EXPECT_EQ(Manage::Record::Utility::GetRecord(*pitcher), season.get());
    EXPECT_EQ(Manage::Record::Utility::GetRecord(*away().curBatter()), nullptr); // no season record
    PlayerDefinePositionGradeTBL::Inst().Destroy();
    PlayerDefinePitchTBL::Inst().Destroy();

    // Without a running match the lookups must answer with null or an empty text. TearDown clears
    // the pointer again, which does no harm.
    Match::Instance::gameMgr = nullptr;
    EXPECT_EQ(Manage::Record::Utility::GetRecord(true), nullptr);
    EXPECT_EQ(Manage::Utility::GetPitchTypeEngString(PitchType::Pitch01), "");
}

} // namespace
