// The ranking battle event model: status from its timers, the ranking numbering, the ticket and
// the pending season rewards.
#include "model/UserTeamManager.h"
#include "scenes/RankingBattleManager.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests here go through one shared manager, so the fixture puts a fresh one in its place before
// and after each test. Without this, timers, flags and lists from one test would decide the
// results of the next.
class RankingBattleManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Inst() hands out a reference, so the spare is moved into the existing object rather than
        // swapped for it. Initialize then runs on clean state.
        RankingBattleManager::Inst() = std::move(*RankingBattleManager::MakeSpare());
        RankingBattleManager::Inst().Initialize();
    }
    void TearDown() override {
        RankingBattleManager::Inst() = std::move(*RankingBattleManager::MakeSpare());
        // The club id belongs to another singleton, which the assignment above does not touch, so
        // it has to be put back to 0 separately.
        UserTeamManager::Inst().teamGroupTID = 0;
        EngineFixture::TearDown();
    }
    static RankingBattleManager& rb() { return RankingBattleManager::Inst(); }
};

// Users with equal points share a rank, and the next lower one gets its place in the sorted list.
// For 300, 500, 300, 200, 0, 0 the order is 500, 300, 300, 200, 0, 0 and the ranks are 1, 2, 2, 4,
// -1, -1: 200 is fourth because the tie fills two places.
TEST_F(RankingBattleManagerTest, NumbersEqualPointsAlikeAndLeavesZeroUnranked) {
    struct Case {
        const char* what;
        std::vector<int> points;  // the own entry first, then the listed users
        std::vector<int> ranksBySortedPosition;
        int ownRank;
    };
    const Case cases[] = {
        {"runs share the first rank", {300, 500, 300, 200, 0, 0}, {1, 2, 2, 4, -1, -1}, 2},
        {"best of 0 ranks nobody", {0, 0, 0}, {-1, -1, -1}, -1},
        {"own entry alone", {120}, {1}, 1},
        {"own entry alone with 0", {0}, {-1}, -1},
        {"own entry last after a tie", {10, 40, 40, 40}, {1, 1, 1, 4}, 4},
    };
    for (const auto& c : cases) {
        rb().ResetRankingList();
        // The overload that takes an account adds the user's own entry, the one userRanking gives
        // access to. The overload with a plain id adds another user.
        rb().AddRankingInfo(User::Account(7, "me", 1, 2, 30), c.points[0]);
        for (size_t i = 1; i < c.points.size(); ++i)
            rb().AddRankingInfo(100 + static_cast<int>(i), "other", 3, 4, c.points[i], 55);
        rb().SetRanking();
        ASSERT_EQ(rb().lstRanking->size(), c.points.size()) << c.what;
        // SetRanking has reordered lstRanking by points, so the ranks are read in sorted order and
        // not in the order of adding. With 10, 40, 40, 40 the own entry goes in first but ends up
        // last, with rank 4.
        std::vector<int> ranks;
        for (const auto& entry : *rb().lstRanking) ranks.push_back(entry->ranking);
        EXPECT_EQ(ranks, c.ranksBySortedPosition) << c.what;
        ASSERT_TRUE(rb().userRanking) << c.what;
        EXPECT_EQ(rb().userRanking->ranking, c.ownRank) << c.what;
    }
}

TEST_F(RankingBattleManagerTest, EntriesCarryTheirOwnerAndClub) {
    // The own entry takes no club argument and gets its club from UserTeamManager, so the id is
    // set before the entry is added. Other users bring theirs as the last argument, here 55.
    UserTeamManager::Inst().teamGroupTID = 12;
    rb().AddRankingInfo(User::Account(7, "me", 1, 2, 30), 50);
    rb().AddRankingInfo(9, "rival", 3, 4, 60, 55);
    // SetRanking has not run, so positions 0 and 1 still follow the order of adding. Both
    // references point into list entries and must not be read after ResetRankingList.
    const auto& own = *rb().lstRanking->at(0);
    const auto& other = *rb().lstRanking->at(1);
    EXPECT_TRUE(own.isUser);
    EXPECT_EQ(own.teamTID, 12);
    EXPECT_EQ(own.account.accountTierExp, 30);
    EXPECT_FALSE(other.isUser);
    EXPECT_EQ(other.account.accountName, "rival");
    EXPECT_EQ(other.account.accountTierExp, 0);
    EXPECT_EQ(other.teamTID, 55);
    rb().ResetRankingList();
    EXPECT_TRUE(rb().lstRanking->empty());
    EXPECT_FALSE(rb().userRanking);
}

// Match time comes before grace, and grace before reward. With 60, 120 and 180 seconds all three
// run and the status is Matching; with 0, 120 and 180 it is GracePeriod.
TEST_F(RankingBattleManagerTest, StatusFollowsTheFirstRunningTimer) {
    struct Case {
        const char* what;
        float match, grace, reward;
        EventStatus status;
    };
    const Case cases[] = {
        {"none started", 0, 0, 0, EventStatus::EventEnd},
        {"matching", 60, 120, 180, EventStatus::Matching},
        {"grace", 0, 120, 180, EventStatus::GracePeriod},
        {"reward only", 0, 0, 180, EventStatus::RewardPeriod},
        {"all expired", -5, -5, -5, EventStatus::EventEnd},
    };
    // The manager is not reset between cases. Each pass sets all three timers, and a 0 or negative
    // value ends the one left running by the case before.
    for (const auto& c : cases) {
        rb().SetMatchTime(c.match);
        rb().SetGracePeriodTime(c.grace);
        rb().SetRewardTime(c.reward);
        EXPECT_EQ(rb().GetEventStatus(), c.status) << c.what;
        EXPECT_EQ(rb().eventStatus(), c.status) << c.what;
    }
}

// The active flag tells that a timer has been started at some time, not that it still runs; expiry
// has to be asked of the timer itself.
TEST_F(RankingBattleManagerTest, NonPositiveSecondsExpireATimerButKeepItsFlag) {
    EXPECT_FALSE(rb().isActiveMatchTimer);
    rb().SetMatchTime(0);
    EXPECT_FALSE(rb().isActiveMatchTimer);
    rb().SetMatchTime(30);
    EXPECT_TRUE(rb().isActiveMatchTimer);
    EXPECT_FALSE(rb().remainMatchTimeToString().empty());
    rb().SetMatchTime(0);
    // Zero seconds after 30 expire the timer but leave the flag set, while zero on a timer that
    // never started leaves it false, as checked above.
    EXPECT_TRUE(rb().isActiveMatchTimer);
    EXPECT_TRUE(rb().matchTimer.isExpire());
    EXPECT_EQ(rb().remainMatchTimeToString(), "");

    rb().SetNextEventTime(90);
    EXPECT_TRUE(rb().isNextEvent);
    EXPECT_FALSE(rb().remainNextTimeToString().empty());
    rb().SetNextEventTime(0);
    // The next event differs from the match timer: zero seconds clear its flag too.
    EXPECT_FALSE(rb().isNextEvent);
    EXPECT_EQ(rb().remainNextTimeToString(), "");

    // A fresh build of the application data expires the whole and next timers only.
    rb().SetTime(100);
    // The reward timer is started so that the check after Initialize can show it is left running.
    rb().SetRewardTime(100);
    rb().Initialize();
    EXPECT_TRUE(rb().timer.isExpire());
    EXPECT_TRUE(rb().isActiveRemainTimer);
    EXPECT_FALSE(rb().rewardTimer.isExpire());
}

TEST_F(RankingBattleManagerTest, PlayTypeTicketAndContinue) {
    // Types 1 and 2 have a mode of their own; 0 and 3, on either side of them, both give Max.
    const std::pair<uint8_t, RankingBattle_Mode> modes[] = {
        {0, RankingBattle_Mode::Max}, {1, RankingBattle_Mode::AI}, {2, RankingBattle_Mode::User}, {3, RankingBattle_Mode::Max}};
    for (const auto& [type, mode] : modes) {
        rb().SetPlayType(type);
        EXPECT_EQ(rb().mode(), mode) << int(type);
    }
    // Using a ticket before any ticket information has arrived must not create an entry.
    rb().SetUsedTicket(1, 2, 3);
    EXPECT_FALSE(rb().ticketInfo);
    rb().SetTicketInfo(900, 3, 2);
    rb().SetUsedTicket(1, 2, 3);
    ASSERT_TRUE(rb().ticketInfo);
    // The count is not held at zero, so it can go negative.
    EXPECT_EQ(rb().ticketInfo->ticketCount, -1);
    // The continue byte is true for 1 and not for every nonzero value, as 2 shows.
    rb().SetContinue(2);
    EXPECT_FALSE(rb().isContinue());
    rb().SetContinue(1);
    EXPECT_TRUE(rb().isContinue());
}

TEST_F(RankingBattleManagerTest, PendingRewardsAndTheLockByte) {
    EXPECT_FALSE(rb().isValidPlayer());
    EXPECT_FALSE(rb().isValidItem());
    EXPECT_FALSE(rb().isValidMoney());
    rb().AddRewardPlayer(1, 100, 2, 3, 1);
    rb().AddRewardPlayer(2, 101, 2, 3, 0);
    // A lock byte of 7 leaves the card unlocked, since the byte is compared with 1 and not tested
    // for nonzero.
    rb().AddRewardPlayer(3, 102, 2, 3, 7);
    ASSERT_TRUE(rb().isValidPlayer());
    EXPECT_TRUE((*rb().lstRewardPlayer)[0].isCardLock);
    EXPECT_FALSE((*rb().lstRewardPlayer)[1].isCardLock);
    EXPECT_FALSE((*rb().lstRewardPlayer)[2].isCardLock);
    rb().SetRewardItemCount(2);
    // Announcing two items is not enough; the check needs an item that was really added.
    EXPECT_FALSE(rb().isValidItem());
    rb().AddRewardItem(500, 4);
    EXPECT_TRUE(rb().isValidItem());
    // The amount does not fit in 32 bits, so a narrower type anywhere on its way would change the
    // value.
    rb().AddRewardMoney(MoneyType::Cash, 1234567890123);
    EXPECT_EQ((*rb().lstRewardMoney)[0].value, 1234567890123);
    rb().ResetReward();
    EXPECT_FALSE(rb().isValidPlayer());
    EXPECT_FALSE(rb().isValidItem());
    EXPECT_FALSE(rb().isValidMoney());
}

} // namespace
