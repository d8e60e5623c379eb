// The hand-back of a match: the result's derived values and the reward's collections.
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"

#include <gtest/gtest.h>

namespace {

using Match::InningType;

// Scores one inning and fixes the ids: user 11 is away, user 22 home, 501 the winning pitcher and
// 502 the losing one. The pitcher ids do not follow the score, so a draw carries them too.
Match::GameResult ResultOf(int away, int home) {
    Match::GameResult result;
    result.gameScore = std::make_shared<Match::GameScoreboard>();
    result.gameScore->Reset(1, 9, 12);
    result.gameScore->SetInningScore(1, InningType::Top, away);
    result.gameScore->SetInningScore(1, InningType::Bottom, home);
    result.awayTeamRecord = std::make_shared<TeamRecord>(11, 1, true);
    result.homeTeamRecord = std::make_shared<TeamRecord>(22, 2, false);
    result.winPitcherTID = 501;
    result.losePitcherTID = 502;
    return result;
}

TEST(GameResult, WinnerAndPitchersBySide) {
    const Match::GameResult awayWin = ResultOf(3, 2);
    // The difference is away minus home, 3 - 2 = 1; its sign decides which side gets the winner's
    // ids.
    EXPECT_EQ(awayWin.awayDeltaScore(), 1);
    EXPECT_EQ(awayWin.winUserID(), 11);
    EXPECT_EQ(awayWin.loseUserID(), 22);
    EXPECT_EQ(awayWin.awayPitcherTID(), 501);
    EXPECT_EQ(awayWin.homePitcherTID(), 502);
    const Match::GameResult draw = ResultOf(2, 2);
    EXPECT_EQ(draw.winUserID(), 0);
    EXPECT_EQ(draw.loseUserID(), 0);
    // In a draw neither side has won, so both sides read the losing pitcher's id, while the user
    // ids above read 0.
    EXPECT_EQ(draw.awayPitcherTID(), 502);
    EXPECT_EQ(draw.homePitcherTID(), 502);
    EXPECT_FALSE(Match::GameResult().isValid());
}

TEST(GameResult, ClearAndCopyLeaveTheMvpAndTheFinish) {
    Match::GameResult result = ResultOf(1, 0);
    result.mvpPlayerTID = 77;
    result.finishInning = 9;
    Match::GameResult copy;
    result.CopyTo(copy);
    // The pointers are equal: the copy shares the scoreboard, so a change made through one result
    // shows in the other.
    EXPECT_EQ(copy.gameScore, result.gameScore);
    EXPECT_EQ(copy.mvpPlayerTID, 0);
    EXPECT_EQ(copy.winPitcherTID, 501);
    // Clearing drops the score and the pitchers only as far as checked here; a result used again
    // still carries its old mvpPlayerTID and finishInning.
    result.Clear();
    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(result.winPitcherTID, 0);
    EXPECT_EQ(result.mvpPlayerTID, 77);
    EXPECT_EQ(result.finishInning, 9);
}

TEST(GameReward, CollectionsAndPoints) {
    Match::GameReward reward;
    EXPECT_FALSE(reward.isValidPlayer());
    EXPECT_FALSE(reward.isValidItem());
    reward.AddRewardPlayer(1, 100, 2, 3, 2);
    reward.AddRewardPlayer(2, 101, 2, 3, 1);
    reward.AddBonusRewardPlayer(3, 102, 1, 1, 0);
    // The last argument decides the lock: 2 reads as unlocked, 1 as locked.
    EXPECT_FALSE((*reward.lstRewardPlayer)[0].isCardLock);
    EXPECT_TRUE((*reward.lstRewardPlayer)[1].isCardLock);
    EXPECT_TRUE(reward.isValidBonusPlayer());
    reward.SetRewardMoney(MoneyType::Gold, 100);
    reward.SetRewardMoney(MoneyType::Gold, 50);
    // A second amount of the same money type is appended as its own entry, not merged into the
    // first.
    EXPECT_EQ(reward.lstRewardMoney->size(), 2u);
    reward.SetRewardItemCount(2);
    reward.AddRewardItem(9001, 3);
    EXPECT_TRUE(reward.isValidItem());
    reward.AddRewardPoint(10, 20, 1000);
    reward.AddRewardPointEx(30, 40);
    // 10 + 20 + 30 + 40 = 100; the 1000 passed as third argument stays out of the total.
    EXPECT_EQ(reward.totalPoint(), 100);
    reward.Set_RankPoint(7);
    reward.SetStreakWinBonusPoint(3);
    EXPECT_EQ(reward.addTotalPoint(), 10);
    reward.SetEventRate(150, 200);
    // Rates are passed as percentages and kept as factors: 150 becomes 1.5.
    EXPECT_DOUBLE_EQ(reward.eventGoldRate, 1.5);
    reward.NewDecoItems(2);
    reward.AddDecoItem(0, 5);
    reward.AddDecoItem(8, 0);
    reward.AddDecoItem(8, 1);
    // Of the three calls only the one with both arguments non-zero is counted.
    EXPECT_EQ(reward.decoItems->count(), 1);

    reward.Clear();
    EXPECT_EQ(reward.rankPoint, 0);
    EXPECT_EQ(reward.totalPoint(), 0);
    // The neutral rate is 1.0, not 0, so a cleared reward still multiplies to the plain amount.
    EXPECT_DOUBLE_EQ(reward.eventExpRate, 1.0);
    EXPECT_FALSE(reward.isValidPlayer());
    EXPECT_FALSE(reward.isValidMoney());
    EXPECT_FALSE(reward.isValidItem());
    // After Clear decoItems is null while pickItem still exists, so code that uses a reward again
    // must not treat the two alike.
    EXPECT_EQ(reward.decoItems, nullptr);
    ASSERT_NE(reward.pickItem, nullptr);
}

} // namespace
