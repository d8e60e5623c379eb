// The pitching display over a running match, driven by real touches: one start and one release
// per pitch, the grade and the speed ratio by the pitcher's fatigue, the aim captured at the
// start, the gauge on the device's clock, and what each control does in each state.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "gameplay/batting/PredictUI.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/pitching/NewPitchPointUI.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "gameplay/pitching/PitchGaugeUI.h"
#include "gameplay/pitching/PitchReleaseResultUI.h"
#include "gameplay/pitching/PitchThrowPointUI.h"
#include "gameplay/pitching/PitcherControlUI.h"
#include "model/Utility.h"
#include "tables/DefaultPitcherTBL.h"
#include "testing/PitchingDisplayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::UiProbe;
using pitching_test::GameStateType;

// Base of every suite here, the parameterised ones included. Its helpers read what the display and
// its module recorded and turn gauge seconds into frames, so timing is checked by running an exact
// number of frames, not by waiting.
class PitchingByTouch : public pitching_test::PitchingDisplay {
protected:
    // What the last release sent.
    const Match::GameAct::Pitching& sent() const {
        // The function returns a reference, so the fallback for an empty list has to be static; a
        // plain local would be gone before the caller reads it.
        static const Match::GameAct::Pitching none(nullptr);
        return moduleUI->sent.empty() ? none : moduleUI->sent.back();
    }
    Match::Player& thrower() { return *gm->defenseTeam()->pitcher(); }
    // Frames of the device clock for that many seconds.
    static int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
    // The tests take this value as the seconds the gauge needs to fill and pass it to FramesFor,
    // which counts 60 frames a second: 1.5 would become 90 frames.
    float GaugeSeconds() const { return display->gaugeUI->GetGaugeSpeedByStat(); }
    // The pitcher has used that share of the stamina limit; the next Ready2Hit shows it.
    void Fatigue(float share) {
        // The share isn't clamped: 1.25 stores a total a quarter above the limit, which is how the
        // release table reaches the floor of the speed ratio.
        thrower().useStaminaTotal = share * DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value);
        Enter(GameStateType::Ready2Hit);
    }
    // False covers a hidden object and a mistyped path alike, since only the probe's empty result
    // is looked at.
    bool Shown(const std::string& path) const { return static_cast<bool>(UiProbe::Find(path)); }
    std::string ReleaseText() const { return display->releaseResultUI->txt_result->text; }
};

TEST_F(PitchingByTouch, TheDisplayFindsItsOwnPanelsAndShowsForTheFieldingUser) {
    AtTheMound();
    EXPECT_EQ(CountLog("[UI] object("), 0);
    // The panels have different types, so they are gathered as UIBase pointers for one loop;
    // EXPECT doesn't stop at a failure, so each missing panel is reported.
    for (auto* panel : std::vector<UIBase*>{display->controlUI.Get(), display->throwPointUI.Get(),
                                            display->newPitchPointUI.Get(), display->gaugeUI.Get(),
                                            display->releaseResultUI.Get(), display->joystick.Get(),
                                            display->predictUI.Get(), display->strikeZoneUI.Get(),
                                            display->competenceUI.Get(), display->pitchPointUI.Get()})
        EXPECT_TRUE(panel);
    EXPECT_TRUE(display->isActiveInHierarchy());
    EXPECT_TRUE(Shown("button_Pitch"));
    EXPECT_TRUE(Shown("PitchGaugeUI"));
    EXPECT_FALSE(Shown("PitchReleaseResultUI"));
}

TEST_F(PitchingByTouch, FirstPressStartsSecondReleasesAndNothingPitchesTwice) {
    AtTheMound();
    // A tap that reaches nothing ends the test here, because the checks below would otherwise
    // describe a pitch that never began.
    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    EXPECT_TRUE(info().isPitchStart);
    EXPECT_EQ(display->pitchStep, MatchPitcherUI::PitchStep::Pithing);
    EXPECT_TRUE(display->gaugeUI->bActiveGauge);
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 0);

    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 1);
    EXPECT_FALSE(display->gaugeUI->bActiveGauge);
    EXPECT_FALSE(Shown("button_Pitch"));

    // The match's own "OnPitch" after the release, and the gauge's time running out.
    ui().ExeDelegate("OnPitch", {});
    // Runs ten frames past the full gauge time: a gauge still counting after the release would
    // fill up in them and raise the count to 2.
    engine::Engine::RunFrames(FramesFor(GaugeSeconds()) + 10);
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 1);
}

// No touch and no frame happens between the two events, so the first must start the pitch and the
// second must release it at once.
TEST_F(PitchingByTouch, MatchEventStartsThePitchAndTheFullGaugeReleasesIt) {
    AtTheMound();
    ui().ExeDelegate("OnPitch", {});
    EXPECT_TRUE(info().isPitchStart);
    ui().ExeDelegate("OnPitch", {});
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 1);
}

// The gauge runs on the device's clock: unstretched by the game's speed, held while paused.
struct ClockCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // At 3 the game runs three times as fast, yet the gauge is still expected to need its full
    // time.
    float timeScale;
    bool paused;
};

class GaugeClock : public PitchingByTouch, public testing::WithParamInterface<ClockCase> {};

TEST_P(GaugeClock, FullGaugeReleasesAfterItsTimeOnTheDeviceClock) {
    AtTheMound();
    const float seconds = GaugeSeconds();
    // The first check below comes six frames before the gauge is full. More than 0.2 s is at least
    // 12 frames, which leaves at least six to run before it.
    ASSERT_GT(seconds, 0.2f);
    engine::Time::SetTimeScale(GetParam().timeScale);
    // Paused before the press, so the case also proves that a pitch can be started during a pause
    // and that its gauge then waits.
    if (GetParam().paused) ui().OnPause(true);
    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    // The release is bracketed by six frames on either side: with a gauge of 1 s nothing may have
    // happened after 54 frames, and the release must have come after 66.
    engine::Engine::RunFrames(FramesFor(seconds) - 6);
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 0);
    engine::Engine::RunFrames(12);
    if (GetParam().paused) {
        EXPECT_EQ(Entered(GameStateType::ThrowWait), 0);
        // More than the gauge's whole time has been run by now, so a rate still under a tenth
        // shows that the pause held it.
        EXPECT_LT(display->gaugeUI->fGaugeRate(), 0.1f);
        ui().OnPause(false);
        // The whole gauge time is run again, because the frames spent in the pause must not have
        // counted towards it.
        engine::Engine::RunFrames(FramesFor(seconds) + 6);
    }
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 1);
    EXPECT_EQ(ReleaseText(), Manage::Utility::GetPitchReleaseResultString(Match::PitchRelease::Normal));
    // Frames were run past the full mark, so this also checks that the rate stops at 1 instead of
    // growing on.
    EXPECT_FLOAT_EQ(display->gaugeUI->fGaugeRate(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, GaugeClock,
                         testing::Values(ClockCase{"Normal", 1, false}, ClockCase{"Speed3", 3, false},
                                         ClockCase{"Paused", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Grade Normal when the gauge stood at most at 1 - fatigue, else Bad; speed ratio 1 - fatigue,
// never below 0. The release text names the grade sent (the match may still raise a Normal
// release by the pitcher's control once it has it).
struct ReleaseCase {
    // Share of the stamina limit already used; it may be above 1.
    float fatigue;
    // Share of the gauge at the second press; 0: left to fill by itself.
    float stopAt;
    Match::PitchRelease grade;
    // Depends on the fatigue alone: the two rows with fatigue 0.5 stop the gauge at 0.4 and 0.6
    // and get different grades but the same ratio of 0.5.
    float speedRatio;
};

class ReleaseByFatigue : public PitchingByTouch, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseByFatigue, GradeSpeedRatioAndShownResultFollowTheGaugeAndFatigue) {
    const ReleaseCase& c = GetParam();
    AtTheMound();
    Fatigue(c.fatigue);
    // Read after the fatigue is set, so that any effect of the tiredness on the gauge's time is
    // already in the frame counts below.
    const float seconds = GaugeSeconds();
    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    if (c.stopAt > 0) {
        // With a gauge of 1 s, 0.4 runs 23 frames and 0.6 runs 35, so each press falls clearly on
        // its own side of the 0.5 limit and a frame more or less doesn't change the grade.
        engine::Engine::RunFrames(FramesFor(seconds * c.stopAt) - 1);
        ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    } else {
        engine::Engine::RunFrames(FramesFor(seconds) + 6);
    }
    ASSERT_EQ(Entered(GameStateType::ThrowWait), 1);
    // Compared with a tolerance because the expected ratio is a decimal such as 0.8, while the
    // display computes its value in floats.
    EXPECT_NEAR(sent().ballSpeedRatio, c.speedRatio, 1e-5f);
    EXPECT_EQ(ReleaseText(), Manage::Utility::GetPitchReleaseResultString(c.grade));
}

// A full gauge stands at 1, so fatigue 0.2 already makes it Bad, as 1 is above 0.8. With fatigue 1
// the limit is 0 and a stop at 0.4 is Bad; with 1.25 the difference is -0.25 and the ratio is held
// at 0.
INSTANTIATE_TEST_SUITE_P(Table, ReleaseByFatigue,
                         testing::Values(ReleaseCase{0.0f, 0.0f, Match::PitchRelease::Normal, 1.0f},
                                         ReleaseCase{0.2f, 0.0f, Match::PitchRelease::Bad, 0.8f},
                                         ReleaseCase{0.5f, 0.4f, Match::PitchRelease::Normal, 0.5f},
                                         ReleaseCase{0.5f, 0.6f, Match::PitchRelease::Bad, 0.5f},
                                         ReleaseCase{1.0f, 0.4f, Match::PitchRelease::Bad, 0.0f},
                                         ReleaseCase{1.25f, 0.4f, Match::PitchRelease::Bad, 0.0f}));

TEST_F(PitchingByTouch, TheAimIsCapturedWhenThePitchStarts) {
    AtTheMound();
    engine::Engine::RunFrames(1);
    // Unmoved, the aim is the zone's centre.
    const engine::Vector3 centre = Match::MatchUtility::strikeZoneCenter();
    EXPECT_NEAR(display->newPitchPointUI->pitchPosition.x, centre.x, 0.01f);
    EXPECT_NEAR(display->newPitchPointUI->pitchPosition.y, centre.y, 0.01f);

    // The drag goes left and up, which must lower x and raise y; the margins of 0.01 keep a tiny
    // drift from passing as a move.
    ASSERT_TRUE(UiProbe::Drag("JoyStickUI/Joystick", engine::Vector2(-60, 40)));
    engine::Engine::RunFrames(1);
    // Kept as a copy, since the later drag may move the display's own position.
    const engine::Vector3 aimed = display->newPitchPointUI->pitchPosition;
    EXPECT_LT(aimed.x, centre.x - 0.01f);
    EXPECT_GT(aimed.y, centre.y + 0.01f);

    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    // Drags the other way while the gauge runs. If the release read the stick's current position,
    // the values sent would differ from the aim kept above.
    ASSERT_TRUE(UiProbe::Drag("JoyStickUI/Joystick", engine::Vector2(80, -80)));
    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    ASSERT_EQ(Entered(GameStateType::ThrowWait), 1);
    EXPECT_FLOAT_EQ(sent().pitchPos.x, aimed.x);
    EXPECT_FLOAT_EQ(sent().pitchPos.y, aimed.y);
}

TEST_F(PitchingByTouch, TheChosenPitchTypeIsThrown) {
    AtTheMound();
    const auto& pitches = thrower().playerAttribute->PitchStat();
    // The button tapped next stands for this second entry, so a pitcher without one would make the
    // test meaningless.
    ASSERT_TRUE(pitches[1].isValid());
    ASSERT_TRUE(UiProbe::Tap("button_PitchType_2"));
    // The buttons count from 1 and pitchType from 0, so button 2 selects index 1. Choosing a type
    // must not start the pitch.
    EXPECT_EQ(display->pitchType, 1);
    EXPECT_FALSE(info().isPitchStart);
    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    EXPECT_EQ(sent().pitchTID, pitches[1].pitchTID);
    EXPECT_EQ(display->gaugeUI->pitchType(), PitchType::Pitch02);
}

TEST_F(PitchingByTouch, AWalkDuringTheGaugeLeavesNoPitchToReleaseLater) {
    AtTheMound();
    ASSERT_TRUE(UiProbe::Tap("button_Pitch"));
    ASSERT_TRUE(UiProbe::Tap("button_IBB"));
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 1);
    EXPECT_EQ(info().ballCount, 4);
    // The walk has already ended the pitch, so a gauge left running would show up as a second
    // ThrowWait once its time is over.
    engine::Engine::RunFrames(FramesFor(GaugeSeconds()) + 10);
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 1);
    EXPECT_EQ(sent().ballSpeedRatio, 1.0f);
}

TEST_F(PitchingByTouch, HoldingThePitchLogSwapsTheControlsAndReleasingRestoresThem) {
    AtTheMound();
    const std::vector<std::string> hidden{"JoyStickUI", "obj_group_pitchType", "obj_group_left", "button_IBB",
                                          "button_Pitch"};
    // Press keeps the finger down until Release, so the checks between the two see the display as
    // it is during the hold.
    ASSERT_TRUE(UiProbe::Press("button_PitchLog"));
    for (const auto& path : hidden) EXPECT_FALSE(Shown(path)) << path;
    EXPECT_TRUE(display->competenceUI->isActiveInHierarchy());
    // An ASSERT, because the next line goes through this reference.
    ASSERT_TRUE(display->strikeZoneUI->pitchLog);
    EXPECT_TRUE(display->strikeZoneUI->pitchLog->ActiveSelf());
    UiProbe::Release();
    // The restored controls are checked only after one frame, which gives the display the chance
    // to act on the lifted finger.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(display->competenceUI->isActiveInHierarchy());
    EXPECT_FALSE(display->strikeZoneUI->pitchLog->ActiveSelf());
    for (const auto& path : {"JoyStickUI", "obj_group_pitchType", "button_IBB", "button_Pitch"})
        EXPECT_TRUE(Shown(path)) << path;
    EXPECT_FALSE(info().isPitchStart);
}

// Every control of the display in every state: hidden controls take no touch, and a shown one
// has its own effect only.
struct ControlCase {
    GameStateType state;
    // Serves twice: whether a tap is expected to land, and whether the pitch button then starts a
    // pitch.
    bool shown;
};

class ControlsByState : public PitchingByTouch, public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlsByState, EachControlOnlyHasItsOwnEffect) {
    AtTheMound();
    Enter(GetParam().state);
    // Counted after the state is entered, because the ThrowWait case has itself just entered the
    // state being counted; only a change from here on matters.
    const int waits = Entered(GameStateType::ThrowWait);
    for (const char* control : {"button_PitchType_2", "button_PitchLog", "toggle_CatcherLead", "button_Camera"}) {
        // The camera button is expected to take no tap in any state, not even where the other
        // controls are shown.
        EXPECT_EQ(UiProbe::Tap(control), GetParam().shown && std::string(control) != "button_Camera") << control;
        EXPECT_FALSE(info().isPitchStart) << control;
        EXPECT_EQ(Entered(GameStateType::ThrowWait), waits) << control;
    }
    // Tapped last, since it starts the pitch and would spoil the checks that the other controls
    // leave isPitchStart false.
    EXPECT_EQ(UiProbe::Tap("button_Pitch"), GetParam().shown);
    EXPECT_EQ(info().isPitchStart, GetParam().shown);
    EXPECT_EQ(Entered(GameStateType::ThrowWait), waits);
}

INSTANTIATE_TEST_SUITE_P(States, ControlsByState,
                         testing::Values(ControlCase{GameStateType::Ready2Hit, true},
                                         ControlCase{GameStateType::ThrowWait, false},
                                         ControlCase{GameStateType::ThrowStart, false},
                                         ControlCase{GameStateType::Throw, false},
                                         ControlCase{GameStateType::ThrowEnd, false},
                                         ControlCase{GameStateType::TurnEnd, false},
                                         ControlCase{GameStateType::BatterAdmission, false}),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.state)); });

} // namespace
