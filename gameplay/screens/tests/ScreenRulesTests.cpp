// Which screen shows in which state, checked in the UI tree: the top and bottom bars, the menu
// bar, the pause screen and the message panel, and what their buttons ask of the match.
#include "engine/core/AppNotices.h"
#include "engine/core/Enum.h"
#include "gameplay/screens/GameBarsUI.h"
#include "gameplay/screens/GameMenuUI.h"
#include "gameplay/screens/AutoPlayUI.h"
#include "gameplay/screens/MatchMessageUI.h"
#include "gameplay/screens/TurnResultUI.h"
#include "match/changes/ChangeManager.h"
#include "match/live/TurnResult.h"
#include "model/Utility.h"
#include "testing/ScreensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Match::GameStateType;
using namespace Vark::Orv3::GamePlay;

// Most tests call a panel's OnEnter directly to see its own reaction to a state. Enter is used
// where the match itself must be in that state, as for a player-change press, whose answer depends
// on it.
class ScreenRules : public screens_test::ScreensMatch {};

TEST_F(ScreenRules, TopBarByStateAndWhosePause) {
    engine::Ref<GameTopUI> top = Panel<GameTopUI>("GameTopUI");
    ASSERT_TRUE(top);
    for (GameStateType state : engine::EnumValues<GameStateType>())
        for (bool myPause : {false, true}) {
            // The flag matters only in Pause. Running it through every state shows that it changes
            // nothing elsewhere.
            info().isMyPause = myPause;
            top->OnEnter(state);
            // The range relies on the order of GameStateType: a state added between StartWait and
            // BatterAdmission is expected to show the bar. As the bar is not hidden between
            // states, those outside the list must take it down themselves.
            const bool shown = (state >= GameStateType::StartWait && state <= GameStateType::BatterAdmission) ||
                               state == GameStateType::ChangeInning || state == GameStateType::ChangeInningEnd ||
                               state == GameStateType::GameEnd || state == GameStateType::GameExit ||
                               (state == GameStateType::Pause && !myPause);
            EXPECT_EQ(Shown("GameTopUI"), shown) << engine::EnumName(state) << " my pause " << myPause;
        }
}

TEST_F(ScreenRules, BottomCaptionByStateInTwoLanguages) {
    struct Case {
        GameStateType entered;
        int text;
    };
    const Case cases[] = {{GameStateType::None, 910013},         {GameStateType::StartWait, 910013},
                          {GameStateType::Wait, 910013},         {GameStateType::StadiumIntro, 910016},
                          {GameStateType::TeamIntro, 910015},    {GameStateType::PitcherAdmission, 910021},
                          {GameStateType::Pause, 910202}};
    engine::Ref<GameBottomUI> bottom = Panel<GameBottomUI>("GameBottomUI");
    ASSERT_TRUE(bottom);
    const char* batterNo1[] = {"1번 타자", "Batter no. 1"};
    for (int language : {0, 1}) {
        GameSetting::Language = language;
        for (const Case& c : cases) {
            // Hiding first makes each state prove that it shows the bar itself, not just that it
            // changes the caption.
            bottom->Hide();
            bottom->OnEnter(c.entered);
            EXPECT_EQ(bottom->text_Commentary->text, Manage::Utility::GetString(c.text, language)) << engine::EnumName(c.entered);
            EXPECT_TRUE(Shown("GameBottomUI")) << engine::EnumName(c.entered);
        }
        // The batting order counts from 0, so 0 reads "Batter no. 1".
        attack().curBattingOrder = 0;
        bottom->OnEnter(GameStateType::BatterAdmission);
        EXPECT_EQ(bottom->text_Commentary->text, batterNo1[language]);
    }
    // Leaving Wait keeps the bar; entering ChangeInning does not show it and leaving it hides it.
    bottom->OnEnter(GameStateType::Wait);
    bottom->OnExit(GameStateType::Wait);
    EXPECT_TRUE(Shown("GameBottomUI"));
    // The bar was last entered for Wait, yet leaving BatterAdmission hides it: OnExit goes by the
    // state it is given, not by the one entered before.
    bottom->OnExit(GameStateType::BatterAdmission);
    EXPECT_FALSE(Shown("GameBottomUI"));
    bottom->OnEnter(GameStateType::ChangeInning);
    EXPECT_FALSE(Shown("GameBottomUI"));
    // Wait brings the bar back, so that leaving ChangeInning has something to hide.
    bottom->OnEnter(GameStateType::Wait);
    bottom->OnExit(GameStateType::ChangeInning);
    EXPECT_FALSE(Shown("GameBottomUI"));
}

TEST_F(ScreenRules, MenuBarShownInThePlayStatesUnlessTheSimulatorPlays) {
    engine::Ref<GameMenuUI> menu = Panel<GameMenuUI>("GameMenuUI");
    ASSERT_TRUE(menu);
    // A local match: the pause counter is hidden from the start but still written.
    EXPECT_FALSE(Shown("go_RemainCount"));
    attack().pauseCount = 2;
    for (bool simulating : {false, true})
        for (GameStateType state : engine::EnumValues<GameStateType>()) {
            info().isSimulator = simulating;
            menu->Hide();
            menu->OnEnter(state);
            // This compares the menu with its own rule, which would agree even if that rule were
            // wrong; the list below pins the rule itself.
            EXPECT_EQ(Shown("GameMenuUI"), GameMenuUI::ShownIn(state) && !simulating) << engine::EnumName(state);
        }
    const GameStateType play[] = {GameStateType::PlayerCompare, GameStateType::Ready2Hit, GameStateType::ThrowRelease,
                                  GameStateType::ThrowWait,     GameStateType::ThrowStart, GameStateType::Throw,
                                  GameStateType::Hit,           GameStateType::Hold,      GameStateType::Control,
                                  GameStateType::ControlEnd};
    for (GameStateType state : engine::EnumValues<GameStateType>())
        EXPECT_EQ(GameMenuUI::ShownIn(state), std::find(std::begin(play), std::end(play), state) != std::end(play));
    info().isSimulator = false;
    menu->OnEnter(GameStateType::Ready2Hit);
    EXPECT_EQ(menu->text_RemainCount->text, "2");
}

// The refusals of a player-change press, each hidden one second of match time later at both speeds.
TEST_F(ScreenRules, PlayerChangeRefusalsShowForOneSecondOfMatchTime) {
    engine::Ref<GameMenuUI> menu = Panel<GameMenuUI>("GameMenuUI");
    ASSERT_TRUE(menu);
    int opened = 0;
    // The lambda holds the counter by reference, so the callback is usable only while this test
    // runs.
    menu->onPlayerChange = [&opened] { ++opened; };
    for (float speed : {1.0f, 3.0f}) {
        engine::Time::SetTimeScale(speed);
        for (GameStateType state : {GameStateType::TeamIntro, GameStateType::Throw, GameStateType::Pause}) {
            // The press is judged by the state the match is in, so the match itself is moved, not
            // just the menu.
            Enter(state);
            menu->OnPlayerChange();
            EXPECT_TRUE(Shown("go_Message")) << engine::EnumName(state);
            EXPECT_EQ(menu->text_Message->text, Manage::Utility::GetString(GameMenuUI::kNotNowMessage));
            // The wait is about 1 at both speeds because the message is timed in match time; a
            // real-time second at speed 3 would read about 3. It also leaves the message hidden
            // for the next press.
            EXPECT_NEAR(SecondsUntil([] { return !Shown("go_Message"); }), 1.0f, 0.05f) << "speed " << speed;
        }
    }
    EXPECT_EQ(opened, 0);
    // The view change writes the second slot.
    menu->OnViewChange();
    EXPECT_TRUE(Shown("go_Message_Dummy"));
    EXPECT_FALSE(Shown("go_Message"));
}

// The one-second steps (a refusal, the turn-result banner, the automatic play's next state) with
// the application sent to the background half-way and brought back two minutes of real time
// later: each still ends one second of match time after it began, at both speeds, and acts once.
TEST_F(ScreenRules, OneSecondStepsKeepTheirSecondOverAnApplicationPause) {
    engine::Ref<GameMenuUI> menu = Panel<GameMenuUI>("GameMenuUI");
    engine::Ref<TurnResultUI> banner = Panel<TurnResultUI>("TurnResultUI");
    engine::Ref<AutoPlayUI> autoPlay = Panel<AutoPlayUI>("AutoPlayUI");
    ASSERT_TRUE(menu && banner && autoPlay);
    int requests = 0;
    // Each step has a start that sets it going and a done that tells whether it has finished, so
    // one loop can put three different timers through the same interruption.
    const struct {
        const char* name;
        std::function<void()> start;
        std::function<bool()> done;
    } steps[] = {
        {"refusal",
         [&] {
             Enter(GameStateType::Throw);
             menu->OnPlayerChange();
         },
         [] { return !Shown("go_Message"); }},
        {"turn result",
         [&] {
             Enter(GameStateType::Ready2Hit);
             ui().OnTurnResult(Match::TurnResult::Ball, nullptr);
         },
         [] { return !Shown("TurnResultUI"); }},
        {"automatic play",
         [&] {
             info().isSimulator = true;
             info().simulatorTurnResult = SimulationTurnResult::_NEXT_BATTER;
             // The request is cleared before the turn end is entered, so whatever done finds later
             // was asked for by this step.
             gm->gameState->nextState = GameStateType::None;
             requests = 0;
             autoPlay->OnEnter(GameStateType::TurnEnd);
         },
         [&] {
             // Unlike the other two, this done changes what it reads: it counts the request and
             // clears it, so it returns true once per request. That is how a second request would
             // be noticed.
             if (gm->GetNextGameState() == GameStateType::None) return false;
             ++requests;
             gm->gameState->nextState = GameStateType::None;
             return true;
         }},
    };
    for (float speed : {1.0f, 3.0f})
        for (const auto& step : steps) {
            const std::string what = std::string(step.name) + " at speed " + std::to_string(speed);
            engine::Time::SetTimeScale(speed);
            step.start();
            // The step must still be running here, otherwise the interruption would test nothing.
            ASSERT_FALSE(step.done()) << what;
            const float start = engine::Time::GameTime();
            // SecondsUntil serves as a plain wait for half a second of match time. The checks take
            // a negative result to mean that the condition was never met.
            EXPECT_GE(SecondsUntil([&] { return engine::Time::GameTime() - start >= 0.5f; }), 0.0f) << what;
            engine::AppNotices::GoToBackground();
            engine::Engine::Frame();
            // The 120 seconds pass in real time only, between going to the background and coming
            // back. A timer that counted them would end as soon as the application returned, near
            // 0.5 instead of 1.0.
            engine::TimeControl::AdvanceReal(120.0);
            engine::AppNotices::ComeBack();
            ASSERT_GE(SecondsUntil(step.done), 0.0f) << what;
            // Half a second before the pause and half a second after it make up the expected 1.0
            // of match time, at either speed.
            EXPECT_NEAR(engine::Time::GameTime() - start, 1.0f, 0.05f) << what;
            // The extra frames give a step that wrongly repeats the time to do so.
            engine::Engine::RunFrames(90);
            // The automatic play is checked through the pending request, since its done was used
            // up by the first true. The other two only read visibility, so done can be asked
            // again.
            const bool once = std::string(step.name) == "automatic play" ? gm->GetNextGameState() == GameStateType::None
                                                                          : step.done();
            EXPECT_TRUE(once) << what;
            EXPECT_LE(requests, 1) << what;
            // The simulator keeps the banner hidden, so it must be off before the steps run again
            // at the next speed.
            info().isSimulator = false;
        }
}

TEST_F(ScreenRules, PlayerChangePressByTheChangeManagersAnswer) {
    engine::Ref<GameMenuUI> menu = Panel<GameMenuUI>("GameMenuUI");
    ASSERT_TRUE(menu);
    int opened = 0;
    menu->onPlayerChange = [&opened] { ++opened; };
    Enter(GameStateType::Ready2Hit);
    // The user bats first: at the first batter the bench may pinch-hit.
    menu->OnPlayerChange();
    // A press either calls onPlayerChange or shows a refusal; here the first must happen, once and
    // alone.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown("go_Message"));
}

TEST_F(ScreenRules, PauseScreenOpensPausesAndClosesByButtonOrBackKey) {
    engine::Ref<GamePauseUI> pause = Panel<GamePauseUI>("GamePauseUI");
    ASSERT_TRUE(pause);
    pause->Hide();
    EXPECT_EQ(pause->text_Continue->text, Manage::Utility::GetString(8000037));
    for (bool backKey : {false, true}) {
        pause->SetActive(true);
        // SetActive only makes the screen visible. OnPause is what sets the match's pause flag,
        // which both ways of closing must clear again.
        ui().OnPause(true);
        EXPECT_TRUE(Shown("GamePauseUI"));
        EXPECT_TRUE(info().pause);
        // Shuts is the back key's way in, and its true result says that the screen took the key.
        // OnClose is the button's.
        if (backKey)
            EXPECT_TRUE(pause->Shuts());
        else
            pause->OnClose();
        EXPECT_FALSE(Shown("GamePauseUI"));
        EXPECT_FALSE(info().pause);
    }
    for (GameStateType state : engine::EnumValues<GameStateType>()) {
        // The screen is put up before each state, so this tests which states take it down: those
        // up to and including Wait, by the order of the enum. Later states leave it as it was.
        pause->Show();
        pause->OnEnter(state);
        EXPECT_EQ(Shown("GamePauseUI"), state > GameStateType::Wait) << engine::EnumName(state);
    }
}

TEST_F(ScreenRules, MessagePanelHidesOnEveryStateAndByTouch) {
    engine::Ref<MatchMessageUI> message = Panel<MatchMessageUI>("MatchMessageUI");
    ASSERT_TRUE(message);
    EXPECT_FALSE(Shown("MatchMessageUI"));
    // The touch hint is filled in from the start, before any message has been set.
    EXPECT_EQ(message->txt_Touch->text, Manage::Utility::GetString(910375));
    // The type picks the texts and must be set before SetMessage reads it: 2 gives title 910372
    // and message 910374.
    message->preType = 2;
    message->SetMessage();
    EXPECT_EQ(message->txt_Title->text, Manage::Utility::GetString(910372));
    EXPECT_EQ(message->txt_Message->text, Manage::Utility::GetString(910374));
    for (GameStateType state : {GameStateType::None, GameStateType::Ready2Hit, GameStateType::GameEnd}) {
        // The panel is shown again for each state, so every pass has something to hide.
        message->SetActive(true);
        message->OnEnter(state);
        EXPECT_FALSE(Shown("MatchMessageUI"));
    }
    message->SetActive(true);
    // The timer is started by hand so that OnClose can be seen stopping it as well as hiding the
    // panel.
    message->closeTimer.SetActive(true);
    message->OnClose();
    EXPECT_FALSE(message->closeTimer.Active());
    EXPECT_FALSE(Shown("MatchMessageUI"));
}

} // namespace
