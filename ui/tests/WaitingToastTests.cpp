/*
 * Tests the waiting overlay and the toast, which the fixtures make through MakeRoot and the tests
 * reach through each class's static main. The overlay counts requests and follows game time, so
 * its tests run the engine for a number of seconds. The toast follows the real clock, so its tests
 * jump that clock and then run one frame. Times are chosen just before and just after a limit to
 * pin it down.
 */
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "testing/UIFrameFixture.h"
#include "ui/ToastPopupUI.h"
#include "ui/WaitingUI.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

class WaitingUITest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
    }
    static WaitingUI& Waiting() { return *WaitingUI::main; }
    // Separate from isActive: the overlay is active from the first request, while the indicator
    // inside it appears only after a delay.
    static bool IndicatorShown() { return Waiting().go_Waiting->ActiveSelf(); }
};

TEST_F(WaitingUITest, TheOverlayCountsRequests) {
    WaitingUI::Active(true);
    WaitingUI::Active(true);
    WaitingUI::Active(false);
    EXPECT_TRUE(Waiting().isActive());
    EXPECT_EQ(Waiting().activeCount, 1);
    WaitingUI::Active(false);
    EXPECT_FALSE(Waiting().isActive());
    // More lowers than raises leave it at 0.
    WaitingUI::Active(false);
    EXPECT_EQ(Waiting().activeCount, 0);
    EXPECT_FALSE(Waiting().isActive());
    WaitingUI::Active(true);
    EXPECT_TRUE(Waiting().isActive());
}

TEST_F(WaitingUITest, TheIndicatorAndDotsFollowGameTime) {
    WaitingUI::Active(true, "Loading");
    EXPECT_EQ(Waiting().text_Waiting->text, "Loading");
    engine::Engine::RunFor(0.5);
    WaitingUI::Active(false);
    EXPECT_FALSE(IndicatorShown());

    WaitingUI::Active(true);
    EXPECT_EQ(Waiting().text_Waiting->text, "");
    // 0.9 and then 0.2 seconds lie on both sides of the one-second delay. The 0.5 seconds of the
    // earlier request must not count, or the indicator would already show here.
    engine::Engine::RunFor(0.9);
    EXPECT_FALSE(IndicatorShown());
    engine::Engine::RunFor(0.2);
    EXPECT_TRUE(IndicatorShown());
    EXPECT_EQ(Waiting().text_Waiting->text, "Waiting.");
    // One dot is added per second: one at 1.1 seconds, two at 2.1 and three at 3.1.
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(Waiting().text_Waiting->text, "Waiting..");
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(Waiting().text_Waiting->text, "Waiting...");

    // At time scale 0 a fresh request never shows the indicator.
    WaitingUI::Break();
    // Follows Break, so that the next request starts from a count of 0 with its delay not yet
    // begun.
    engine::Time::SetTimeScale(0);
    WaitingUI::Active(true);
    engine::Engine::RunFor(3.0);
    EXPECT_FALSE(IndicatorShown());
}

TEST_F(WaitingUITest, BreakDropsEveryRequestAndTheBackKeyIsSwallowed) {
    WaitingUI::Active(true);
    WaitingUI::Active(true);
    // True reports the back key as handled, yet the overlay stays, since only its requests or
    // Break take it down.
    EXPECT_TRUE(Waiting().Shuts());
    EXPECT_TRUE(Waiting().isActive());
    WaitingUI::Break();
    EXPECT_EQ(Waiting().activeCount, 0);
    EXPECT_FALSE(Waiting().isActive());
}

class ToastPopupUITest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
    }
    static ToastPopupUI& Toast() { return *ToastPopupUI::main; }
    // The wall clock jumps; one frame lets the toast look at it.
    static void Wall(double seconds) {
        engine::Clock::AdvanceReal(seconds);
        engine::Engine::Frame();
    }
};

TEST_F(ToastPopupUITest, TheToastFollowsTheWallClockWhateverTheTimeScale) {
    ToastPopupUI::Open("Hello", 2.0f, false);
    EXPECT_TRUE(Toast().isActive());
    EXPECT_EQ(Toast().txtMessage->text, "Hello");
    EXPECT_FALSE(Toast().go_Block->ActiveSelf());
    engine::Time::SetTimeScale(0);
    Wall(1.5);
    EXPECT_TRUE(Toast().isActive());
    // 1.5 + 0.6 = 2.1 real seconds pass the 2 second limit although game time stands still.
    Wall(0.6);
    EXPECT_FALSE(Toast().isActive());
}

TEST_F(ToastPopupUITest, TimeZeroTakesTheTableTime) {
    ToastPopupUI::Open(2000010);
    EXPECT_EQ(Toast().txtMessage->text, "Saved.");
    EXPECT_TRUE(Toast().go_Block->ActiveSelf());
    // Stops 0.1 seconds before the table time, and the next step goes 0.1 beyond it.
    Wall(kToastSeconds - 0.1);
    EXPECT_TRUE(Toast().isActive());
    Wall(0.2);
    EXPECT_FALSE(Toast().isActive());
}

TEST_F(ToastPopupUITest, ATapClosesItOnlyWhenSkippableAndAfterHalfASecond) {
    ToastPopupUI::Open("Tap me", 10.0f);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("ToastPopupUI(Clone)/Toast"));
    // The tap did reach the toast, but no half second had passed since it opened, so it is
    // ignored.
    EXPECT_TRUE(Toast().isActive());
    Wall(0.5);
    ASSERT_TRUE(engine::UiProbe::Tap("ToastPopupUI(Clone)/Toast"));
    EXPECT_FALSE(Toast().isActive());

    ToastPopupUI::Open("Stay", 10.0f, true, false);
    Wall(1.0);
    // Neither a plain Close nor OnClose ends a toast that may not be skipped, even after the half
    // second; only the forced Close does.
    ToastPopupUI::Close(false);
    Toast().OnClose();
    EXPECT_TRUE(Toast().isActive());
    ToastPopupUI::Close(true);
    EXPECT_FALSE(Toast().isActive());
}

TEST_F(ToastPopupUITest, ASecondToastRestartsBothTimers) {
    ToastPopupUI::Open("First", 2.0f);
    Wall(1.5);
    ToastPopupUI::Open("Second", 2.0f);
    EXPECT_EQ(Toast().txtMessage->text, "Second");
    Toast().OnClose(); // the skip delay began again
    EXPECT_TRUE(Toast().isActive());
    Wall(1.5);
    // 3.0 seconds after the first toast and 1.5 after the second: a timer left from the first
    // would have closed it by now.
    EXPECT_TRUE(Toast().isActive());
    Wall(0.6);
    EXPECT_FALSE(Toast().isActive());
}

TEST_F(ToastPopupUITest, TheBackKeyHidesIt) {
    ToastPopupUI::Open("Back", 5.0f, false, false);
    // The back key works at once and on a toast that may not be skipped, unlike a tap.
    EXPECT_TRUE(UIManager::uiMainMgr->Shuts());
    EXPECT_FALSE(Toast().isActive());
}

} // namespace
} // namespace ui_test
