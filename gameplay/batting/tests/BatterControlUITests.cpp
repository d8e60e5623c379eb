// The batting buttons and the stick of the batting display, driven by injected touches over a
// single-player match ticked by the engine's frames: the stick picks the cell, swings carry the
// cell's swing area, the wait before the pitch runs on the device clock, steals, bunt and the
// pitch log do what their buttons say and nothing more; every control by state along a pitch, and
// the tracking rings over it.
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RectUtil.h"
#include "gameplay/batting/BatterControlUI.h"
#include "gameplay/batting/HitBoxUI.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/BallTrackingUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/IngameCommonTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "testing/BattingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using batting_test::BattingFixture;
using batting_test::GameStateType;
using engine::UiProbe;
using engine::Vector2;

// These paths name objects in the UI tree, so renaming one in its template breaks the lookup.
constexpr const char* kStick = "BatterUI/JoyStickUI/Joystick";

std::string Button(const std::string& name) { return "BatterUI/BatterControlUI/" + name; }

class BatterControls : public BattingFixture {
protected:
    void SetUp() override {
        BattingFixture::SetUp();
        // The panels are taken from the display the fixture opened, so the tests drive the same
        // objects the touches reach.
        AtThePlateWithDisplay();
        control = display->controlButtonUI;
        box = display->hitBoxUI;
        ASSERT_TRUE(control);
        ASSERT_TRUE(box);
        ASSERT_TRUE(display->joystickUI);
    }
    void TearDown() override {
        // A test that ends early may leave the speed changed; it is put back here before the next
        // one.
        engine::Time::SetTimeScale(1);
        BattingFixture::TearDown();
    }
    bool Visible(const std::string& name) const { return Shown(UiProbe::Find(Button(name))); }
    // The stick pushed 100 px in a direction (0 up, clockwise; -1 barely moved) and let go.
    void PushStick(int direction) {
        // An offset this small stays inside the centre range, which the stick reports as -1.
        Vector2 offset(2, 2);
        if (direction >= 0) {
            // Turns clockwise steps from the top into an angle counted from the right: direction 0
            // gives 90 degrees, 2 gives 0, and 7 gives -225, which is up and to the left.
            const float angle = (90.0f - 45.0f * static_cast<float>(direction)) * 3.14159265f / 180.0f;
            offset = Vector2(100 * std::cos(angle), 100 * std::sin(angle));
        }
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(UiProbe::Drag(kStick, offset, 6));
        engine::Engine::Frame();
    }
    // A runner of the batting side on that base.
    void PutRunner(E_PLAYER_POSITION role, int battingSlot) {
        auto actor = std::make_shared<Vark::Mechanism::Actor>();
        actor->SetPlayerPosition(role);
        // The slot must name an existing batter, since the result is used without a test.
        actor->cardTID = gm->attackTeam()->FindBatterByIndex(battingSlot)->cardTID();
        actor->aiRunner = std::make_unique<Vark::Mechanism::RunnerAI>();
        actor->aiRunner->Initialize(actor.get());
        actor->aiRunner->SetPlayerRoleOnly(role);
        // The hub is handed a plain pointer into the actor, so runners has to keep the actor alive
        // for the length of the test.
        Vark::Mechanism::Instance::SetRunner(actor->aiRunner.get());
        runners.push_back(actor);
    }

    engine::Ref<BatterControlUI> control;
    engine::Ref<HitBoxUI> box;
    std::vector<std::shared_ptr<Vark::Mechanism::Actor>> runners;
};

class StickThenSwing : public BatterControls, public ::testing::WithParamInterface<int> {};

// Follows one aim from the stick through the box to the match: direction 7 is cell 0 and swing
// area 1, and a stick barely moved is cell 4 and area 5.
TEST_P(StickThenSwing, SwingCarriesTheAimedCellPlusOne) {
    const int direction = GetParam();
    // The expected cell comes from the box's own mapping, so this checks that stick, box and swing
    // agree; the next test pins direction 7 to cell 0.
    const int cell = HitBoxUI::CellOfDirection(direction);
    PushStick(direction);
    EXPECT_EQ(box->curPivot, cell);
    ASSERT_TRUE(UiProbe::Tap(Button("Ready")));
    EXPECT_NE(state(), GameStateType::Ready2Hit) << "the pitch started";
    // The swing button is tapped in Throw because a press in Ready2Hit would just start the pitch.
    ASSERT_TRUE(RunUntilState(GameStateType::Throw));
    ASSERT_TRUE(Visible("Swing"));
    ASSERT_TRUE(UiProbe::Tap(Button("Swing")));
    EXPECT_TRUE(info().isSwing);
    EXPECT_EQ(static_cast<int>(info().swingzoneArea), cell + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, StickThenSwing, ::testing::Values(-1, 0, 1, 2, 3, 4, 5, 6, 7));

// The aim outlives a pitch but not the batter: Ready2Hit leaves the cell alone, while
// BatterAdmission sets box and knob back to 4.
TEST_F(BatterControls, UpLeftLastsThePlateAppearanceAndANewBatterStartsOnTheCentre) {
    PushStick(7);
    ASSERT_EQ(box->curPivot, 0);
    // The card id tells whether the same batter is still up after the pitch.
    const int batter = gm->attackTeam()->curBatter()->cardTID();
    ASSERT_TRUE(UiProbe::Tap(Button("Ready")));
    ASSERT_TRUE(RunUntilState(GameStateType::TurnEnd));
    ASSERT_TRUE(RunUntilState(GameStateType::Ready2Hit));
    ASSERT_EQ(gm->attackTeam()->curBatter()->cardTID(), batter) << "one pitch taken ends no plate appearance";
    EXPECT_EQ(box->curPivot, 0);
    EXPECT_EQ(info().swingzoneArea, SwingzoneArea::Top_left);
    // The pitches start by themselves until the plate appearance ends.
    ASSERT_TRUE(RunUntilState(GameStateType::BatterAdmission, 60 * 90));
    ASSERT_TRUE(RunUntilState(GameStateType::Ready2Hit));
    EXPECT_NE(gm->attackTeam()->curBatter()->cardTID(), batter);
    EXPECT_EQ(box->curPivot, 4);
    EXPECT_EQ(info().swingzoneArea, SwingzoneArea::Mid_center);
}

// Presses both buttons at the wrong times. The pitch id shows whether a second pitch began, and
// the swing area whether a second swing got through.
TEST_F(BatterControls, ReadyAndSwingStartOnePitchAndSwingOnlyInFlight) {
    // Ready2Hit: the swing press only starts the pitch.
    control->OnSwingPress();
    EXPECT_EQ(state(), GameStateType::ThrowWait);
    EXPECT_EQ(box->curPivot, 4);
    EXPECT_FALSE(info().isSwing);
    // Kept to compare after the later presses of Ready.
    const int pitch = info().pitchTID();
    // Any later press of ready starts nothing, even with the button shown again by the pitch log.
    control->SetActive_PitchLog(false);
    ASSERT_TRUE(Visible("Ready"));
    ASSERT_TRUE(UiProbe::Tap(Button("Ready")));
    EXPECT_NE(state(), GameStateType::Ready2Hit);
    EXPECT_EQ(info().pitchTID(), pitch);
    ASSERT_TRUE(RunUntilState(GameStateType::Throw));
    // Ready may be hidden by now. Either a tap that lands or a hidden button will do; what counts
    // is that the state stays Throw.
    ASSERT_TRUE(UiProbe::Tap(Button("Ready")) || !Visible("Ready"));
    EXPECT_EQ(state(), GameStateType::Throw) << "no second pitch";
    ASSERT_TRUE(UiProbe::Tap(Button("Swing")));
    ASSERT_TRUE(info().isSwing);
    const SwingzoneArea area = info().swingzoneArea;
    // Calls the handler directly, so the second press arrives whatever the button's own state is.
    control->OnSwingPress();
    EXPECT_EQ(info().swingzoneArea, area);
}

// Counts frames at two game speeds. For a wait of 5 seconds 300 frames are expected at both; a
// wait that followed the game speed would end after about 100 at speed 3, far outside the
// tolerance of 2.
TEST_F(BatterControls, WaitStartsThePitchOnTheDeviceClockWhateverTheSpeed) {
    const float wait = BatterControlUI::fTimeReady();
    ASSERT_GT(wait, 0.0f);
    const int expected = static_cast<int>(std::lround(wait * 60));
    for (float scale : {1.0f, 3.0f}) {
        // Entering the state again restarts the wait for the next speed.
        Enter(GameStateType::Ready2Hit);
        ASSERT_EQ(state(), GameStateType::Ready2Hit);
        engine::Time::SetTimeScale(scale);
        int frames = 0;
        // The limit of three times the expected count ends the loop if the pitch does not start;
        // the state check after it then fails.
        while (state() == GameStateType::Ready2Hit && frames < expected * 3) {
            engine::Engine::Frame();
            ++frames;
        }
        EXPECT_EQ(state(), GameStateType::ThrowWait) << scale;
        EXPECT_NEAR(frames, expected, 2) << "speed " << scale;
        engine::Time::SetTimeScale(1);
    }
}

// Half the wait passes, then a pause three times as long as the whole wait. After the resume only
// the unused half may run.
TEST_F(BatterControls, PauseHoldsTheWaitAndThePitchDoesNotStartOnResume) {
    const int wait = static_cast<int>(std::lround(BatterControlUI::fTimeReady() * 60));
    engine::Engine::RunFrames(wait / 2);
    ui().OnPause(true);
    engine::Engine::RunFrames(wait * 3);
    ASSERT_EQ(state(), GameStateType::Ready2Hit);
    ui().OnPause(false);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(state(), GameStateType::Ready2Hit) << "the user gets back what was left of his wait";
    // Starts at 3 because the three frames after the resume already belong to the remaining wait.
    int frames = 3;
    while (state() == GameStateType::Ready2Hit && frames < wait * 2) {
        engine::Engine::Frame();
        ++frames;
    }
    EXPECT_EQ(state(), GameStateType::ThrowWait);
    // With a wait of 300 frames 150 are left. Subtracting the integer half keeps odd counts right:
    // 301 leaves 151.
    EXPECT_NEAR(frames, wait - wait / 2, 3);
}

// Takes the toggle for first base through an order, a cancel by hand, a cancel by the next
// Ready2Hit, and a touch that comes too late.
TEST_F(BatterControls, StealTogglesFollowTheRunnersAndOrderTheSteal) {
    PutRunner(E_PLAYER_POSITION::ePP_RUNNER_1B, 5);
    // The state is entered again after the runner is placed, so that the buttons are set up with
    // him on base.
    Enter(GameStateType::Ready2Hit);
    EXPECT_TRUE(Visible("Steal1B"));
    EXPECT_FALSE(Visible("Steal2B")) << "nobody on second";
    EXPECT_FALSE(Visible("Steal3B"));
    EXPECT_FALSE(control->button_Steal2B()->toggle_Object->Enabled());
    Match::Player* runner = Match::Instance::GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_1B);
    ASSERT_NE(runner, nullptr);
    // The button's text is the runner's running stat, not the current batter's.
    EXPECT_EQ(control->button_Steal1B()->txt_text[0]->text,
              std::to_string(runner->playerBase->GetStat(PlayerStat::B_Running)));
    // A reference, so the checks below read the live order after each tap.
    Match::GameAct::Steal& steal = *gm->gameAct->steal;
    ASSERT_TRUE(UiProbe::Tap(Button("Steal1B")));
    EXPECT_TRUE(steal.isSteal1Bto2B);
    EXPECT_TRUE(Shown(control->button_Steal1B()->obj_object[0])) << "the steal-on mark";
    ASSERT_TRUE(UiProbe::Tap(Button("Steal1B")));
    EXPECT_FALSE(steal.isSteal1Bto2B);
    EXPECT_FALSE(Shown(control->button_Steal1B()->obj_object[0]));
    // Ordered, then cancelled by the next Ready2Hit.
    ASSERT_TRUE(UiProbe::Tap(Button("Steal1B")));
    Enter(GameStateType::Ready2Hit);
    // The order and the toggle are checked separately, because clearing one does not prove the
    // other was cleared.
    EXPECT_FALSE(steal.isSteal1Bto2B);
    EXPECT_FALSE(control->button_Steal1B()->toggle_Object->isOn());
    // Once the pitch is on its way the toggles take no order.
    ASSERT_TRUE(UiProbe::Tap(Button("Ready")));
    // The tap's own result is left unchecked, since a toggle that takes no touches may refuse it;
    // the order is what matters.
    UiProbe::Tap(Button("Steal1B"));
    EXPECT_FALSE(steal.isSteal1Bto2B);
}

// Uses Press and Release instead of Tap, so that the state between the two can be checked.
TEST_F(BatterControls, BuntIsHeldFromPressToRelease) {
    EXPECT_FALSE(Visible("Bunt")) << "no bunt before the pitch starts";
    ASSERT_TRUE(UiProbe::Tap(Button("Ready")));
    ASSERT_TRUE(RunUntilState(GameStateType::Throw));
    ASSERT_TRUE(Visible("Bunt"));
    ASSERT_TRUE(UiProbe::Press(Button("Bunt")));
    EXPECT_TRUE(info().isBuntReady());
    EXPECT_EQ(info().buntType, Match::BuntType::Left);
    UiProbe::Release();
    EXPECT_FALSE(info().isBuntReady());
}

TEST_F(BatterControls, HoldingThePitchLogHidesTheWaitButtonsUntilRelease) {
    // The buttons that give way to the log. The same list is checked three times: shown before,
    // hidden during the hold and shown after it.
    const char* items[] = {"Ready", "CamChange"};
    for (const char* name : items) ASSERT_TRUE(Visible(name)) << name;
    ASSERT_TRUE(UiProbe::Press(Button("PitchLog")));
    for (const char* name : items) EXPECT_FALSE(Visible(name)) << name;
    EXPECT_FALSE(Shown(control->img_rightGroupbg->gameObject()));
    EXPECT_TRUE(Shown(display->competenceUI->gameObject())) << "the pitcher's pitch list";
    EXPECT_EQ(state(), GameStateType::Ready2Hit) << "the log starts no pitch";
    // The zone refreshes every Ready2Hit frame; the held log stays shown through it.
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(Shown(display->strikeZoneUI->pitchLog));
    UiProbe::Release();
    for (const char* name : items) EXPECT_TRUE(Visible(name)) << name;
    EXPECT_TRUE(Shown(control->img_rightGroupbg->gameObject()));
    EXPECT_FALSE(Shown(display->strikeZoneUI->pitchLog));
    EXPECT_FALSE(Shown(display->competenceUI->gameObject()));
    // Letting go must bring back just what the hold hid, and these two were not shown before it.
    EXPECT_FALSE(Visible("AutoContact"));
    EXPECT_FALSE(Visible("HomeBase"));
}

// The outer ring shrinks towards the inner one as the pitch comes and meets it as the ball
// reaches the plate, on the screen at both sizes of the table.
TEST_F(BatterControls, TrackingRingsMeetAsTheBallReachesThePlate) {
    engine::Ref<BallTrackingUI> tracking = display->ballTrackingUI;
    ASSERT_TRUE(tracking);
    // Gives 0 for a ring that is empty, hidden or without a screen rectangle, so one test for a
    // positive width covers all three.
    auto width = [](const engine::Ref<engine::Image>& ring) {
        engine::Rect rect;
        return ring && Shown(ring->gameObject()) && engine::RectUtil::ScreenRect(ring->gameObject(), rect) ? rect.width
                                                                                                            : 0.0f;
    };
    ASSERT_TRUE(UiProbe::Tap(Button("Ready")));
    std::vector<float> outer, inner;
    engine::Engine::RunUntil(
        [&] {
            // A frame counts only when both rings show, which keeps outer[i] and inner[i] from the
            // same moment.
            if (const float o = width(tracking->img_Outter), i = width(tracking->img_Inner); o > 0 && i > 0) {
                outer.push_back(o);
                inner.push_back(i);
            }
            return state() == GameStateType::TurnEnd;
        },
        1200);
    // An ASSERT, because the lines below read the first and last samples and need lists that are
    // not empty.
    ASSERT_GE(outer.size(), 5u) << "the rings show over the pitch's last part";
    const float innerSize = DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_UI);
    const float timingSize = DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_Timing_UI);
    // Screen width per unit of the table's size. If the inner ring is 100 in the table and 50 wide
    // on the screen, the factor is 0.5, and a timing size of 300 allows an outer ring of 150.
    const float toScreen = inner.front() / innerSize;
    for (size_t i = 1; i < outer.size(); ++i) {
        // The outer ring may stand still or shrink but not grow, apart from rounding; the inner
        // one has to keep its size.
        EXPECT_LE(outer[i], outer[i - 1] + 1e-3f) << "frame " << i;
        EXPECT_FLOAT_EQ(inner[i], inner.front()) << "frame " << i;
    }
    EXPECT_GT(outer.front(), inner.front() * 1.15f) << "far from the inner ring when it shows";
    EXPECT_LE(outer.front(), timingSize * toScreen * 1.001f);
    // The last frame with both rings shown has to find them within 3 percent of each other.
    EXPECT_NEAR(outer.back() / inner.back(), 1.0f, 0.03f) << "met at the plate";
}

// Calls the state steps directly without moving the match, so the buttons are checked by state
// alone. The match's own path through a pitch is covered by EveryControlInEveryStateOfAPitch.
TEST_F(BatterControls, ButtonsShownByState) {
    const struct {
        GameStateType state;
        bool ready, swing, camera, panel;
    } cases[] = {
        {GameStateType::Ready2Hit, true, false, true, true},
        {GameStateType::ThrowWait, false, true, false, true},
        {GameStateType::ThrowStart, false, true, false, true},
        {GameStateType::Throw, false, true, false, true},
    };
    for (const auto& c : cases) {
        // Goes through the display, which first decides its own visibility and then passes the
        // state on to the control panel.
        display->OnEnter(c.state);
        const std::string name = engine::EnumName(c.state);
        EXPECT_EQ(Shown(control->gameObject()), c.panel) << name;
        EXPECT_EQ(Visible("Ready"), c.ready) << name;
        EXPECT_EQ(Visible("Swing"), c.swing) << name;
        EXPECT_EQ(Visible("CamChange"), c.camera) << name;
        EXPECT_FALSE(Visible("AutoContact")) << name;
    }
    // A strike-out or a walk hides the panel at the pitch's end; any other result keeps it.
    const struct {
        Match::HitResult result;
        bool panel;
    } ends[] = {{Match::HitResult::StrikeOut, false}, {Match::HitResult::Balls, false},
                {Match::HitResult::Strike, true}, {Match::HitResult::Foul, true}};
    for (const auto& e : ends) {
        // Shows the panel again, since the row before may have hidden it.
        display->OnEnter(GameStateType::Ready2Hit);
        info().SetHitResult(e.result);
        // Sent to the panel alone, so the display's own visibility rules do not decide the answer.
        control->OnEnter(GameStateType::ThrowEnd);
        EXPECT_EQ(Shown(control->gameObject()), e.panel) << engine::EnumName(e.result);
    }
    // The last row left a foul behind; it is cleared before the turn's end is checked.
    info().SetHitResult(Match::HitResult::None);
    control->OnEnter(GameStateType::TurnEnd);
    EXPECT_FALSE(Shown(control->gameObject()));
    // An intentional walk hides the panel while the pitch waits.
    control->OnEnter(GameStateType::ThrowWait);
    // Set after the state was entered, so it is the update and not the entry that has to notice
    // the walk.
    info().SetIBB(true);
    control->OnUpdate(GameStateType::ThrowWait);
    EXPECT_FALSE(Shown(control->gameObject()));
    info().SetIBB(false);
}


// Every control of the panel in every state of one pitch, the states reached as the match moves
// through them (the bases empty, the pitch taken): what the UI tree shows, whether the steal
// toggles take touches, and that nothing swings.
TEST_F(BatterControls, EveryControlInEveryStateOfAPitch) {
    // The order matters: the expected lines below name the shown controls in this order, parted by
    // single spaces.
    const char* controls[] = {"Ready", "Swing", "Bunt", "CamChange", "AutoContact", "HomeBase",
                              "Steal1B", "Steal2B", "Steal3B", "PitchLog", "AutoPredict"};
    auto shown = [&] {
        std::string line;
        for (const char* name : controls)
            if (Visible(name)) line += std::string(line.empty() ? "" : " ") + name;
        return line;
    };
    // The rows follow the order in which the match reaches the states, since each one runs on from
    // where the row before stopped. TurnEnd expects an empty line because the display hides itself
    // after a taken pitch without a steal.
    const struct {
        GameStateType state;
        const char* shown;
        bool stealsTakeTouches;
    } cases[] = {
        {GameStateType::Ready2Hit, "Ready CamChange PitchLog AutoPredict", true},
        {GameStateType::ThrowWait, "Swing PitchLog AutoPredict", false},
        {GameStateType::ThrowStart, "Swing Bunt PitchLog AutoPredict", false},
        {GameStateType::Throw, "Swing Bunt PitchLog AutoPredict", false},
        {GameStateType::ThrowEnd, "Swing Bunt PitchLog AutoPredict", false},
        {GameStateType::TurnEnd, "", false},
    };
    for (const auto& c : cases) {
        const std::string name = engine::EnumName(c.state);
        ASSERT_TRUE(RunUntilState(c.state)) << name;
        EXPECT_EQ(shown(), c.shown) << name;
        // With the bases empty the steal buttons appear in none of the lines, so the toggles are
        // read directly to see whether they would take a touch.
        for (const auto& steal : {control->button_Steal1B(), control->button_Steal2B(), control->button_Steal3B()})
            EXPECT_EQ(steal->toggle_Object->interactable, c.stealsTakeTouches) << name;
        EXPECT_FALSE(info().isSwing) << name;
        // One tap starts the pitch; from there the remaining rows only let the match run.
        if (c.state == GameStateType::Ready2Hit) {
            ASSERT_TRUE(UiProbe::Tap(Button("Ready")));
        }
    }
}

} // namespace
