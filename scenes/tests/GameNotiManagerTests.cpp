// The notification model: both maps from one update, delays, read and new counts.
#include "engine/core/Clock.h"
#include "scenes/GameNotiManager.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class GameNotiManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With the wall clock pinned, time moves only through Wait(), so the checks at 59 s and 60
        // s don't depend on how long the test takes to run.
        engine::Clock::PinWall(true);
        noti().Initialize();
    }
    void TearDown() override {
        // The manager outlives each test, so its entries are dropped here too, or they would reach
        // whichever test uses it next.
        noti().Initialize();
        engine::Clock::PinWall(false);
        EngineFixture::TearDown();
    }
    static GameNotiManager& noti() { return GameNotiManager::Inst(); }
    static void Wait(double seconds) { engine::Clock::SetNow(engine::Clock::Now().AddSeconds(seconds)); }
};

TEST_F(GameNotiManagerTest, AnUpdateWritesBothMapsAndACountBelowOneRemovesTheKind) {
    // A count of 0 for a kind that isn't there adds nothing to either map.
    noti().UpdateNotification(GameNotiType::MailBox, 0, -1);
    EXPECT_EQ(noti().notiIconCount(), 0);
    EXPECT_EQ(noti().notiMessageCount(), 0);

    noti().UpdateNotification(GameNotiType::MailBox, 3, -1);
    noti().UpdateNotification(GameNotiType::MissionDaily, 1, -1);
    ASSERT_TRUE(noti().FindNotiIcon(GameNotiType::MailBox));
    ASSERT_TRUE(noti().FindNotiMessage(GameNotiType::MailBox));
    // Separate entries: reading the message side leaves the badge side alone.
    EXPECT_NE(noti().FindNotiIcon(GameNotiType::MailBox), noti().FindNotiMessage(GameNotiType::MailBox));
    // MissionDaily was added second but comes at index 0, because the index follows the kinds'
    // order. With two entries, indexes 2 and -1 are out of range and give an empty result.
    EXPECT_EQ(noti().GetNotiMessage(0)->notiType, GameNotiType::MissionDaily);
    EXPECT_EQ(noti().GetNotiMessage(1)->notiType, GameNotiType::MailBox);
    EXPECT_FALSE(noti().GetNotiMessage(2));
    EXPECT_FALSE(noti().GetNotiMessage(-1));

    noti().UpdateNotification(GameNotiType::MailBox, -2, -1);
    EXPECT_FALSE(noti().FindNotiIcon(GameNotiType::MailBox));
    EXPECT_FALSE(noti().FindNotiMessage(GameNotiType::MailBox));
    EXPECT_EQ(noti().notiMessageCount(), 1);
}

TEST_F(GameNotiManagerTest, ADelayedEntryShowsOnlyOnceItsDelayHasEnded) {
    noti().UpdateNotification(GameNotiType::ShopFree, 3, -1);
    noti().UpdateNotification(GameNotiType::FriendReward, 3, 60);
    EXPECT_TRUE(noti().FindNotiIcon(GameNotiType::ShopFree)->isShow());
    EXPECT_FALSE(noti().FindNotiIcon(GameNotiType::FriendReward)->isShow());
    EXPECT_FALSE(noti().IsExpire(GameNotiType::FriendReward));
    // Two messages are stored, but the one with 60 s to wait is left out of this count; once its
    // delay ends the count is 2.
    EXPECT_EQ(noti().GetMessageCount(), 1);
    Wait(59);
    EXPECT_FALSE(noti().FindNotiMessage(GameNotiType::FriendReward)->isShow());
    Wait(1);
    EXPECT_TRUE(noti().FindNotiMessage(GameNotiType::FriendReward)->isShow());
    EXPECT_TRUE(noti().IsExpire(GameNotiType::FriendReward));
    EXPECT_EQ(noti().notiShowMsgCount(), 2);
    // A negative delay later keeps the timer, which is then not read.
    noti().UpdateNotification(GameNotiType::FriendReward, 3, -1);
    EXPECT_TRUE(noti().FindNotiIcon(GameNotiType::FriendReward)->isShow());
    // MailBox was never updated here, so it has no timer, and a kind without one does not count as
    // expired.
    EXPECT_FALSE(noti().IsExpire(GameNotiType::MailBox));
}

TEST_F(GameNotiManagerTest, NewCountsAfterReadingAll) {
    struct Case {
        int next;
        int newCount;
        int newMessages;
    };
    // Each case reads 5 and then updates. Going to 7 gives 7 - 5 = 2 new in one message; going
    // down to 4 gives 0, not -1; staying at 5 gives 0.
    const Case cases[] = {{7, 2, 1}, {4, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        // Brings the count back to 5 before reading, so a case doesn't depend on the one before.
        noti().UpdateNotification(GameNotiType::MissionGuide, 5, -1);
        noti().ReadAll();
        EXPECT_EQ(noti().GetNewMessageCount(), 0);
        noti().UpdateNotification(GameNotiType::MissionGuide, c.next, -1);
        EXPECT_EQ(noti().FindNotiMessage(GameNotiType::MissionGuide)->newCount(), c.newCount) << c.next;
        EXPECT_EQ(noti().newNotiMessageCount(), c.newMessages) << c.next;
        // The badge side was never read.
        EXPECT_EQ(noti().FindNotiIcon(GameNotiType::MissionGuide)->newCount(), c.next) << c.next;
    }
}

TEST_F(GameNotiManagerTest, ClearingMessagesLeavesTheBadges) {
    noti().UpdateNotification(GameNotiType::MailBox, 2, -1);
    noti().UpdateNotification(GameNotiType::MyClubExpMax, 1, -1);
    // The deletion hands back the removed entry with its count still readable. A second deletion
    // of the same kind finds nothing and returns empty.
    auto removed = noti().DelNotiMessage(GameNotiType::MailBox);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->notiCount, 2);
    EXPECT_FALSE(noti().DelNotiMessage(GameNotiType::MailBox));
    noti().ClearNotiMessage();
    EXPECT_EQ(noti().notiMessageCount(), 0);
    // Neither the single deletion nor the clearing touches the badge map, so both kinds remain
    // there.
    EXPECT_EQ(noti().notiIconCount(), 2);
    EXPECT_TRUE(noti().FindNotiIcon(GameNotiType::MailBox)->isShow());
}

} // namespace
