// The home-run derby bracket: rounds per level, winners by home runs, promotion, totals and combos.
#include "match/game/GameManager.h"
#include "match/missions/HRDerby.h"
#include "match/tests/MatchTestTables.h"

#include <memory>

namespace {

using Match::HRDerby;
using Match::HRDerbyPlayer;
using Match::HRDerbyRound;

// A two-level bracket: level 1 plays 1 v 2 (index 0) and 3 v 4 (index 1), level 2 the winners.
// Bracket number 1 is the user's batter.
class HRDerbyTest : public match_test::MatchTablesTest {
protected:
    // Builds the bracket in a fixed order: the rounds first, then the players, since SetPlayer can
    // only place a player in a round that is already there. cards[n] is the card of bracket number
    // n, and the tests rely on that match.
    void SetUp() override {
        MatchTablesTest::SetUp();
        cards = testing_support::ClubCards(match_test::kClubA, 500);
        ASSERT_GE(cards.size(), 4u);
        // The first two arguments are level and play index. On level 1 the last two are bracket
        // numbers; on level 2 they are the play indices of the level 1 rounds whose winners meet,
        // so (2, 0, 0, 1) takes the winners of rounds (1,0) and (1,1).
        derby.rounds.AddRound(1, 0, 1, 2);
        derby.rounds.AddRound(1, 1, 3, 4);
        derby.rounds.AddRound(2, 0, 0, 1);
        for (int number = 1; number <= 4; ++number) {
            // The condition starts at Worst so that the first test can see it become Normal once
            // the card has entered the derby.
            cards[static_cast<size_t>(number)]->SetCondition(ConditionState::Worst);
            auto player = std::make_shared<HRDerbyPlayer>(cards[static_cast<size_t>(number)], number, 7, number == 1);
            derby.players.AddPlayer(player);
            derby.rounds.SetPlayer(player);
        }
    }
    std::shared_ptr<HRDerbyRound> Round(int level, int index) { return derby.rounds.GetRound(level, index); }

    match_test::PlayerList cards;
    HRDerby derby{2};
};

TEST_F(HRDerbyTest, FirstLevelIsFilledByBracketNumber) {
    EXPECT_TRUE(derby.info.isWaiting());
    EXPECT_EQ(derby.roundNumber(), 1);
    EXPECT_EQ(derby.roundIndex(), 0);
    EXPECT_EQ(cards[1]->conditionState(), ConditionState::Normal);
    auto first = Round(1, 0);
    ASSERT_TRUE(first->isValid());
    // The first number of a round becomes the away side and the second the home side. Later tests
    // depend on this when they give home runs to one side.
    EXPECT_EQ(first->awayPlayer->player->number, 1);
    EXPECT_EQ(first->homePlayer->player->number, 2);
    EXPECT_TRUE(first->isUserCtrl);
    EXPECT_FALSE(Round(1, 1)->isUserCtrl);
    // The final already exists as a round, but it is not valid until promotion has given it
    // players.
    EXPECT_FALSE(Round(2, 0)->isValid());
    EXPECT_EQ(first->awayPlayer->remainTime, 60.0f);

    EXPECT_EQ(derby.GetPlayerRound(), first);
    ASSERT_EQ(derby.GetOhterRounds().size(), 1u);
    EXPECT_EQ(derby.GetOhterRounds()[0], Round(1, 1));
    EXPECT_EQ(first->GetUserPlayer(), first->awayPlayer);
    EXPECT_EQ(first->GetAIPlayer(), first->homePlayer);
    EXPECT_EQ(derby.rounds.FindRound(1, 3, 4), Round(1, 1));
    // The pair is matched in order: 3 v 4 finds the round, 4 v 3 finds nothing.
    EXPECT_EQ(derby.rounds.FindRound(1, 4, 3), nullptr);
    EXPECT_EQ(derby.players.FindUserControlPlayerID(), cards[1]->cardTID());
    EXPECT_EQ(derby.players.FindPlayer(cards[3]->cardUID), derby.players.GetPlayer(3));

    // A second round at the same place is the first one.
    EXPECT_EQ(derby.rounds.AddRound(1, 1, 9, 9), Round(1, 1));
    EXPECT_TRUE(LogContains("Round(1,1) : round is exists"));
    EXPECT_EQ(derby.rounds.rounds.size(), 3u);
}

TEST_F(HRDerbyTest, WinnersByHomeRunsReachTheFinalWithTheirTotals) {
    // Round values: count, distance, point, combo.
    Round(1, 0)->awayPlayer->AddHomerun(2, 120.0f, 20, 2);
    // AddHomerun builds on the call before it: the count becomes 2 + 1 = 3, the points 20 + 15 =
    // 35 and the combo 2 + 1 = 3, while the distance keeps the longer 135.5.
    Round(1, 0)->awayPlayer->AddHomerun(1, 135.5f, 15, 1);
    Round(1, 0)->homePlayer->SetHomerun(1, 110.0f, 10, 1);
    Round(1, 1)->awayPlayer->SetHomerun(0, 0.0f, 0, 0);
    Round(1, 1)->homePlayer->SetHomerun(4, 128.0f, 44, 4);
    // The sum is the derby total so far plus this round's count, here 0 + 3.
    EXPECT_EQ(Round(1, 0)->awayPlayer->sumTotalCount(), 3);
    EXPECT_FALSE(derby.isRoundEnd());

    // Finishing a level settles its rounds, adds each round's values to the derby totals and seats
    // the winners in the next level. The checks down to the final follow from this one call.
    ASSERT_TRUE(derby.rounds.RoundFinish(1));
    EXPECT_TRUE(derby.isRoundEnd());
    auto user = Round(1, 0)->awayPlayer;
    // The side in a round holds 2 for a win and -2 for a loss. The derby player's own result is a
    // different number: the level last won, which is 1 here and 2 after the final, or 0 for
    // someone who lost at once.
    EXPECT_EQ(user->result, 2);
    EXPECT_EQ(Round(1, 0)->homePlayer->result, -2);
    EXPECT_EQ(user->remainTime, 0.0f);
    EXPECT_EQ(user->maxCombo, 3);
    EXPECT_EQ(user->maxDistance, 135.5f);
    // The round's count now lives in the derby total.
    EXPECT_EQ(user->sumTotalCount(), 3);
    const auto& one = *derby.players.GetPlayer(1);
    EXPECT_EQ(one.totalCount, 3);
    EXPECT_EQ(one.totalPoint, 35);
    EXPECT_EQ(one.result, 1);
    EXPECT_EQ(derby.players.GetPlayer(2)->result, 0);
    EXPECT_EQ(derby.players.GetPlayer(4)->totalCount, 4);

    auto final = Round(2, 0);
    ASSERT_TRUE(final->isValid());
    EXPECT_EQ(final->awayPlayer->player->number, 1);
    EXPECT_EQ(final->homePlayer->player->number, 4);
    EXPECT_TRUE(final->isUserCtrl);
    // The finalist starts with a round count of zero; the three home runs from level 1 are kept
    // only in the derby total.
    EXPECT_EQ(final->awayPlayer->totalCount, 0);

    // With round 1 reported as finished, the two similar getters part: roundNumber() moves on to
    // 2, while GetRoundNumber() still gives 1 and reaches 2 only when the status is Ending.
    derby.info.Reset(Match::HRDerbyStatus::Playing, 1, false, 0);
    EXPECT_EQ(derby.roundNumber(), 2);
    EXPECT_EQ(derby.info.resultRound(), 1);
    EXPECT_EQ(derby.GetRoundNumber(), 1);
    final->awayPlayer->SetHomerun(2, 100.0f, 20, 2);
    final->homePlayer->SetHomerun(5, 140.0f, 50, 5);
    // Four home runs from level 1 plus five in the final give 9, before the final has been
    // settled.
    EXPECT_EQ(final->homePlayer->sumTotalCount(), 9);
    EXPECT_TRUE(derby.rounds.RoundFinish(2)); // the last level: the derby is over
    EXPECT_EQ(final->GetWinner(), final->homePlayer);
    EXPECT_EQ(derby.players.GetPlayer(4)->totalCount, 9);
    EXPECT_EQ(derby.players.GetPlayer(4)->result, 2);
    EXPECT_EQ(derby.players.GetPlayer(4)->maxCombo, 5);
    // The loser's round is added to the totals too: 3 + 2 = 5.
    EXPECT_EQ(derby.players.GetPlayer(1)->totalCount, 5);
    derby.info.Reset(Match::HRDerbyStatus::Ending);
    EXPECT_EQ(derby.GetRoundNumber(), 2);
}

TEST_F(HRDerbyTest, DrawnRoundStopsTheLevel) {
    // The two sides differ only in distance, 100 against 101. The round is still a draw, so a
    // longer hit does not break a tie in home runs.
    Round(1, 0)->awayPlayer->SetHomerun(2, 100.0f, 20, 2);
    Round(1, 0)->homePlayer->SetHomerun(2, 101.0f, 20, 2);
    Round(1, 1)->awayPlayer->SetHomerun(1, 100.0f, 10, 1);
    EXPECT_TRUE(Round(1, 0)->isDraw());
    EXPECT_FALSE(derby.rounds.RoundFinish(1));
    // The drawn round is marked as having a result although it has no winner. Round (1,1) is left
    // unsettled even though one side leads 1 to 0, because the level stops at the first draw, and
    // the final stays empty.
    EXPECT_TRUE(Round(1, 0)->isResult);
    EXPECT_FALSE(Round(1, 1)->isResult);
    EXPECT_FALSE(Round(2, 0)->isValid());
    EXPECT_EQ(Round(1, 0)->GetWinner(), nullptr);
    EXPECT_TRUE(LogContains("Round(1,0) : round draw!"));
}

TEST_F(HRDerbyTest, PromotionWithoutAFeedingRoundFails) {
    HRDerby lone(2);
    lone.rounds.AddRound(1, 0, 1, 2);
    lone.rounds.AddRound(2, 0, 0, 5); // play index 5 does not exist
    lone.rounds.SetPlayer(derby.players.GetPlayer(1));
    lone.rounds.SetPlayer(derby.players.GetPlayer(2));
    // Number 2 wins this round 1 to 0, as the away side was given no home runs.
    lone.rounds.GetRound(1, 0)->homePlayer->SetHomerun(1, 90.0f, 10, 1);
    // Promotion is not all or nothing. The away seat of the final is filled from round (1,0)
    // before the lookup of round (1,5) fails, so number 2 remains seated there after the call has
    // returned false.
    EXPECT_FALSE(lone.rounds.RoundFinish(1));
    EXPECT_TRUE(LogContains("Round(1,5) : round find failed!"));
    EXPECT_TRUE(LogContains("Round(2,0) : home player is null"));
    EXPECT_EQ(lone.rounds.GetRound(2, 0)->awayPlayer->player->number, 2);
}

TEST_F(HRDerbyTest, SettingRecordsAndRoundValues) {
    HRDerbyPlayer& player = *derby.players.GetPlayer(2);
    player.SetRecord(3, 120.0f, 30, 4);
    // SetRecord replaces the count, the points and the distance even with lower values: 3 becomes
    // 1 and 120 becomes 100.
    player.SetRecord(1, 100.0f, 10, 2);
    EXPECT_EQ(player.totalCount, 1);
    EXPECT_EQ(player.maxDistance, 100.0f);
    EXPECT_EQ(player.maxCombo, 4); // only raised
    // AddRecord sums the count and the points, 1 + 2 = 3 and 10 + 5 = 15, but keeps the greater
    // distance, 100 over 90.
    player.AddRecord(2, 90.0f, 5, 1);
    EXPECT_EQ(player.totalCount, 3);
    EXPECT_EQ(player.totalPoint, 15);
    EXPECT_EQ(player.maxDistance, 100.0f);

    auto& ex = *Round(1, 0)->homePlayer;
    ex.SetPlaying(42.5f, 0.75f);
    ex.SetSimul(3, 115.0f);
    ex.SetHomerun(2, 130.0f, 25, 3);
    // In a round, SetHomerun replaces the count, yet the best distance, points and combo survive
    // the weaker second call. This differs from SetRecord above, which lets the distance drop.
    ex.SetHomerun(1, 105.0f, 5, 1);
    EXPECT_EQ(ex.remainTime, 42.5f);
    EXPECT_EQ(ex.simulCount, 3);
    EXPECT_EQ(ex.totalCount, 1);
    EXPECT_EQ(ex.maxDistance, 130.0f);
    EXPECT_EQ(ex.maxPoint, 25);
    EXPECT_EQ(ex.maxCombo, 3);
    ex.Reset();
    EXPECT_EQ(ex.totalCount, 0);
    EXPECT_EQ(ex.remainTime, 60.0f);

    // Two results that differ only in their first value are ordered by it, the lower one first.
    Match::HRDerbyRoundResult early{1, 0, 0, 0, 0};
    Match::HRDerbyRoundResult late{2, 0, 0, 0, 0};
    EXPECT_LT(Match::HRDerbyRoundResult::Compare(early, late), 0);
    EXPECT_GT(Match::HRDerbyRoundResult::Compare(late, early), 0);
}

TEST_F(HRDerbyTest, ComputerBatterTakesTheHomeSlotOfTheUserRound) {
    Match::GameManager gm;
    // Each refusal returns false without a crash: no home team, no manager, and further down a
    // round that has no players yet.
    EXPECT_FALSE(derby.AdjustAIPlayer(&gm, 1)); // no home side
    EXPECT_FALSE(derby.AdjustAIPlayer(nullptr, 1));

    auto info = testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.firstUID = 900, .teamTID = 0});
    gm.homeTeam = std::make_unique<Match::Team>(&gm);
    ASSERT_TRUE(gm.homeTeam->Initialize(info));
    EXPECT_FALSE(derby.AdjustAIPlayer(&gm, 2)); // the final has no players yet

    const auto old = gm.homeTeam->FindBatterByIndex(0);
    ASSERT_TRUE(old);
    // The position is read before the swap, because afterwards it is needed to look up who defends
    // there.
    const PlayerPosition oldPos = old->batterPos();
    ASSERT_TRUE(derby.AdjustAIPlayer(&gm, 1));
    const auto batter = gm.homeTeam->FindBatterByIndex(0);
    ASSERT_TRUE(batter);
    EXPECT_EQ(batter->cardTID(), cards[2]->cardTID()); // the computer's side of round (1,0)
    EXPECT_EQ(batter->batterIdx(), 0);
    EXPECT_EQ(batter->batterPos(), cards[2]->mainPosition());
    // The new batter takes over the old batter's place in the field, although batterPos() reports
    // the main position of his own card. The two can differ.
    EXPECT_EQ(gm.homeTeam->GetDefender(oldPos), batter);

    // Again: the slot already holding the computer's card is used.
    ASSERT_TRUE(derby.AdjustAIPlayer(&gm, 1));
    EXPECT_EQ(gm.homeTeam->FindBatterByIndex(0)->cardTID(), cards[2]->cardTID());
}

} // namespace
