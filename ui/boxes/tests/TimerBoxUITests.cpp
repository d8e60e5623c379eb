/*
 * Drives the countdown message box on the engine's test clock and checks both what is on screen
 * and what the caller's callback receives. The fixture loads the string and item tables, builds
 * the UI root, and collects the answers in one shared list, so a test can tell a missing answer
 * from a repeated one. The tests cover the ticking number with its locked cancel button, taps, a
 * second box replacing the first, the back key, forced closing, and which text line shows the
 * message.
 */
#include "engine/testing/UiProbe.h"
#include "tables/ItemTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/boxes/TimerBoxUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

constexpr const char* kCancel = "TimerBoxUI(Clone)/Content/btnCancel";

class TimerBoxUITest : public UIFrameFixture {
protected:
    // Answers in order of arrival, each as name:message, for example "timer:Cancel"; the name
    // tells the callbacks of two boxes apart.
    std::vector<std::string> answers;

    void SetUp() override {
        UIFrameFixture::SetUp();
        // The box's own default labels.
        StringTBL::Inst().Destroy();
        // The last test relies on these rows: 900501 gives Accept on the OK button, 900502
        // Decline, 900503 Visit, and 1100004 the title Notice.
        PutTable("UIString", "900501,확인,Accept,Aceptar,OK,确定\n"
                             "900502,취소,Decline,Cancelar,キャンセル,取消\n"
                             "900503,이동,Visit,Ir,移動,前往\n"
                             "1100004,알림,Notice,Aviso,お知らせ,通知\n");
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        // The root is built after both tables are loaded, so the strings are in place by the time
        // the box exists. Box() dereferences main, hence the assert that follows.
        MakeRoot();
        ASSERT_TRUE(TimerBoxUI::main);
    }
    void TearDown() override {
        ItemTBL::Inst().Destroy();
        UIFrameFixture::TearDown();
    }
    // The callback keeps a pointer to the fixture, so it must not be called after the test has
    // ended.
    dgMsgInvoke Note(const std::string& name) {
        return [this, name](MsgID id) { answers.push_back(name + ":" + engine::EnumName(id)); };
    }
    static TimerBoxUI& Box() { return *TimerBoxUI::main; }
    static bool CloseButtonShown() { return Box().frameUI->frameRc->go_CloseButton->ActiveSelf(); }
    static void Countdown(dgMsgInvoke callback, int seconds, int cancelSeconds) {
        TimerBoxUI::Open(MsgType::Cancel, std::move(callback), "Match", "Waiting for the other side", {}, seconds,
                         cancelSeconds);
    }
};

TEST_F(TimerBoxUITest, CountsDownUnlocksCancelAndAnswersCancelAtTheEnd) {
    struct Case {
        int seconds, cancelSeconds;
        std::vector<std::string> shown;
        int unlockedFrom; // index into shown; past the end: never
    };
    // The lock counts seconds elapsed, not seconds left. With 5/3 the button opens after three
    // ticks, when "2" is shown (index 3). With 2/5 the box ends before five seconds pass, so it
    // never opens; zero or a negative lock leaves it open from the start.
    const Case cases[] = {
        {5, 3, {"5", "4", "3", "2", "1"}, 3},
        {3, 0, {"3", "2", "1"}, 0},
        {3, -2, {"3", "2", "1"}, 0},
        {2, 5, {"2", "1"}, 2},
        {1, 1, {"1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + "/" + std::to_string(c.cancelSeconds));
        answers.clear();
        Countdown(Note("timer"), c.seconds, c.cancelSeconds);
        EXPECT_TRUE(Box().isActive());
        EXPECT_TRUE(Box().group_Timer->ActiveSelf());
        EXPECT_FALSE(CloseButtonShown());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Box().text_RemainSec->text, c.shown[i]);
            EXPECT_EQ(Box().btnCancel.button->interactable, static_cast<int>(i) >= c.unlockedFrom);
            EXPECT_TRUE(answers.empty());
            engine::Engine::RunFor(1);
        }
        // Nothing was tapped, so this one Cancel comes from the countdown running out.
        EXPECT_EQ(answers, (std::vector<std::string>{"timer:Cancel"}));
        EXPECT_FALSE(Box().isActive());
        EXPECT_FALSE(Box().isCounting());
    }
}

TEST_F(TimerBoxUITest, CancelTappedWhileLockedDoesNothingAndOnceUnlockedAnswersOnce) {
    Countdown(Note("timer"), 5, 3);
    engine::Engine::RunFrames(1);
    engine::UiProbe::Tap(kCancel);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Box().isActive());

    // Three seconds use up the lock and take the number from 5 to 2, so the same tap now counts.
    engine::Engine::RunFor(3);
    EXPECT_EQ(Box().text_RemainSec->text, "2");
    ASSERT_TRUE(engine::UiProbe::Tap(kCancel));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"timer:Cancel"}));
    EXPECT_FALSE(Box().isCounting());
    // Runs past the point where the countdown would have ended, to show that it does not answer a
    // second time.
    engine::Engine::RunFor(5);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(TimerBoxUITest, ANewBoxAnswersTheCountingOneAndStopsItsCountdown) {
    // The replaced box answers according to its own type: an Ok box gives Ok, a Cancel box gives
    // Cancel.
    const std::pair<MsgType, std::string> cases[] = {{MsgType::Ok, "old:Ok"}, {MsgType::Cancel, "old:Cancel"}};
    for (const auto& [type, answer] : cases) {
        SCOPED_TRACE(answer);
        answers.clear();
        TimerBoxUI::Open(type, Note("old"), "Match", "Waiting", {}, 5, 3);
        engine::Engine::RunFor(1);
        TimerBoxUI::Open(MsgType::OkCancel, Note("new"), "Saved?");
        EXPECT_EQ(answers, (std::vector<std::string>{answer}));
        EXPECT_FALSE(Box().group_Timer->ActiveSelf());
        EXPECT_TRUE(CloseButtonShown());
        EXPECT_TRUE(Box().btnCancel.button->interactable);
        // Six seconds outlast the old five-second countdown; had it survived, it would close the
        // new box or add an answer.
        engine::Engine::RunFor(6);
        EXPECT_TRUE(Box().isActive());
        EXPECT_EQ(answers.size(), 1u);
        TimerBoxUI::Close(true);
    }
}

TEST_F(TimerBoxUITest, TheBackKeyIsSwallowedAndAForcedCloseAnswersNothing) {
    Countdown(Note("timer"), 5, 0);
    // Shuts() returns true although the box stays open and keeps counting: the key press is used
    // up here.
    EXPECT_TRUE(UIManager::uiMainMgr->Shuts());
    EXPECT_TRUE(Box().isActive());
    EXPECT_TRUE(Box().isCounting());
    engine::Engine::RunFor(1);
    EXPECT_EQ(Box().text_RemainSec->text, "4");

    TimerBoxUI::Close(true);
    EXPECT_FALSE(Box().isActive());
    EXPECT_FALSE(Box().isCounting());
    engine::Engine::RunFor(6);
    EXPECT_TRUE(answers.empty());
}

TEST_F(TimerBoxUITest, TheTextGoesToTheMessageIconOrTimerLineWithDefaultLabels) {
    struct Case {
        const char* name;
        std::function<void()> open;
        bool message, imageMessage, timerMessage;
    };
    const Case cases[] = {
        {"text", [] { TimerBoxUI::Open(MsgType::OkAction, "Body"); }, true, false, false},
        {"gold", [] { TimerBoxUI::Open(MsgType::OkCancel, nullptr, "Body", 1234567, -1); }, false, true, false},
        {"countdown", [] { Countdown(nullptr, 3, 1); }, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(Box().txtMessage->Owner()->ActiveSelf(), c.message);
        EXPECT_EQ(Box().txtImageMsg->Owner()->ActiveSelf(), c.imageMessage);
        EXPECT_EQ(Box().text_TimerMessage->Owner()->ActiveSelf(), c.timerMessage);
        // The text is written to all three lines whichever is visible, so only the active flags
        // tell the layouts apart.
        for (const auto& text : {Box().txtMessage, Box().txtImageMsg, Box().text_TimerMessage})
            EXPECT_EQ(text->text, c.timerMessage ? "Waiting for the other side" : "Body");
        EXPECT_EQ(Box().btnOK.text->text, "Accept");
        EXPECT_EQ(Box().btnCancel.text->text, "Decline");
        EXPECT_EQ(Box().btnAction.text->text, "Visit");
        EXPECT_EQ(Box().frameUI->frameRc->text_Title->text, c.timerMessage ? "Match" : "Notice");
        TimerBoxUI::Close(true);
    }
    // The loop closed its boxes, so the gold box is opened again to check its icon and the grouped
    // digits of the amount.
    TimerBoxUI::Open(MsgType::OkCancel, nullptr, "Body", 1234567, -1);
    EXPECT_TRUE(Box().uiIcons[0].icon->ActiveSelf());
    EXPECT_FALSE(Box().uiIcons[1].icon->ActiveSelf());
    EXPECT_EQ(Box().uiIcons[0].txtCount->text, "1,234,567");
}

} // namespace
} // namespace ui_test
