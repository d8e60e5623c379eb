// The stick, running and defence panels over a started match: who sees what in which state, as
// the UI tree shows it, and what their buttons send.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/testing/UiProbe.h"
#include "gameplay/hud/DefenserControlUI.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/hud/StealStateUI.h"
#include "gameplay/zone/MiniMapUI.h"
#include "match/game/GameUtil.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DUserControllManager.h"
#include "testing/HudFixture.h"
#include "ui/UIUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::InputSim;
using engine::Vector2;
using hud_test::Side;
using Match::GameStateType;
using S = Match::GameStateType;
using Role = E_PLAYER_POSITION;
using Catch = Vark::Mechanism::HITBALL_CATCH_TYPE;

// Names a side for the failure traces; a value other than Bats or Fields reads as "watches".
const char* SideName(Side side) {
    switch (side) {
    case Side::Bats: return "bats";
    case Side::Fields: return "fields";
    default: return "watches";
    }
}

class HudPanelTest : public hud_test::HudFixture {
protected:
    // The four automatic options are switched off after the match has started, so each test begins
    // with control by hand and turns on only the option it is about.
    void SetUp() override {
        HudFixture::SetUp();
        StartMatch();
        for (SettingType type : {SettingType::PlayOptionAutoPredict, SettingType::PlayOptionAutoDefense,
                                 SettingType::PlayOptionAutoRunning, SettingType::PlayOptionAutoTracking})
            SetOption(type, false);
    }
    // Dereferences the global manager without a check, so it may be used only once SetUp has
    // started the match.
    static Vark::Mechanism::DefenseManager& Defense() { return *Vark::Mechanism::Instance::DEFENSE_MANAGER; }
    // The base the defence keeps for the throw under way, as a base button sets it.
    static Vark::Mechanism::MBaseType ReservedBase() { return Defense().USER_CONTROL_MANAGER()->ReservedBase; }
    // Prepares the defence for a button tap. Clearing ReservedBase matters as much as SetupDone:
    // without it, a tap that did nothing could pass on the base left by the row before.
    static void ThrowUnderWay() {
        Defense().THROW_MANAGER()->SetupDone = true;
        Defense().USER_CONTROL_MANAGER()->ReservedBase = Vark::Mechanism::MBaseType::None;
    }
};

// ---- the stick

TEST_F(HudPanelTest, TheStickShowsOnlyInReadyToHitOfAnUnsimulatedMatchForAnAimingUser) {
    struct Case {
        S state;
        Side side;
        bool simulator;
        bool availableBefore;
        bool shown;
        bool availableAfter;
    };
    // Being shown and being available are separate. Ready2Hit makes the stick available to a
    // batting or fielding user even in a simulated match, where it stays hidden, and unavailable
    // to a watcher. ThrowWait and ThrowStart switch it off for the fielder. The remaining rows
    // leave availability as it was: Throw keeps true as true and false as false.
    const Case cases[] = {
        {S::Ready2Hit, Side::Bats, false, false, true, true},
        {S::Ready2Hit, Side::Fields, false, false, true, true},
        {S::Ready2Hit, Side::Bats, true, false, false, true},
        {S::Ready2Hit, Side::Fields, true, false, false, true},
        {S::Ready2Hit, Side::Watches, false, true, false, false},
        {S::ThrowWait, Side::Fields, false, true, false, false},
        {S::ThrowStart, Side::Fields, false, true, false, false},
        {S::Throw, Side::Bats, false, true, false, true},
        {S::Throw, Side::Bats, false, false, false, false},
        {S::BatterAdmission, Side::Bats, false, true, false, true},
        {S::TurnEnd, Side::Watches, false, true, false, true},
    };
    engine::Ref<JoyStickUI> stick = Panel<JoyStickUI>("JoyStickUI");
    ASSERT_TRUE(stick);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)) + " " + SideName(c.side) +
                     (c.simulator ? " simulated" : ""));
        SetSide(c.side);
        info().isSimulator = c.simulator;
        // Sets the starting availability explicitly, because the rows share one panel and would
        // otherwise inherit the result of the row before.
        stick->SetEnable(c.availableBefore);
        stick->OnEnter(c.state);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(InTree("JoyStickUI"), c.shown);
        EXPECT_EQ(stick->isEnable(), c.availableAfter);
    }
}

// Batting, the knob snaps to the anchor of the stick's direction; with auto predict on, a touch
// closes the stick instead, starts no drag and its moves are ignored.
TEST_F(HudPanelTest, WhileTheUserBatsTheKnobSnapsToTheDirectionsAnchorUnlessAimingIsAutomatic) {
    engine::Ref<JoyStickUI> stick = Panel<JoyStickUI>("JoyStickUI");
    ASSERT_TRUE(stick);
    int begins = 0;
    stick->onBeginEvent = [&](const Joystick_N::Result&) { ++begins; };
    SetSide(Side::Bats);
    stick->OnEnter(S::Ready2Hit);
    engine::Engine::RunFrames(2);
    // The touch offsets are multiplied by this resolution factor, so that 60 units mean the same
    // distance on the stick at whatever screen size the test runs.
    const float scale = Match::GameUtil::resolutionMin();
    const Vector2 centre = ScreenCentre(stick->go_Joystick);
    // Reads the anchor anew at each call. Anchors run from (0, 0) at the bottom left to (1, 1) at
    // the top right, so up-left is (0, 1).
    auto knobAnchor = [&] { return engine::Ref<engine::RectTransform>::Cast(stick->img_Control->transform())->anchorMin(); };

    InputSim::TouchBegin(0, centre + Vector2(-60, 60) * scale);
    engine::Engine::RunFrames(1);
    // Refresh is called by hand after the frame has taken in the touch, and the knob is read only
    // then. The same order repeats for each touch change below.
    stick->Refresh();
    EXPECT_EQ(knobAnchor(), Vector2(0, 1)) << "up-left";
    InputSim::TouchMove(0, centre + Vector2(60, -60) * scale);
    engine::Engine::RunFrames(1);
    stick->Refresh();
    EXPECT_EQ(knobAnchor(), Vector2(1, 0)) << "down-right";
    InputSim::TouchEnd(0);
    engine::Engine::RunFrames(1);
    stick->Refresh();
    // Press, move and release together raised the begin event once; the later check for 1 relies
    // on this count.
    EXPECT_EQ(begins, 1);

    // The option changes while no finger is down, so what follows tests how a new touch starts and
    // not how a running drag is broken off.
    SetOption(SettingType::PlayOptionAutoPredict, true);
    InputSim::TouchBegin(1, centre + Vector2(0, 60) * scale);
    engine::Engine::RunFrames(1);
    stick->Refresh();
    InputSim::TouchMove(1, centre + Vector2(60, 0) * scale);
    engine::Engine::RunFrames(1);
    stick->Refresh();
    // The touch has closed the stick without starting a drag. The direction is -1 although the
    // finger moved to the right, and the begin count still stands at 1 from the first finger.
    EXPECT_FALSE(stick->isEnable());
    EXPECT_FALSE(stick->isDraging());
    EXPECT_EQ(stick->GetJoystick()->result.direction, -1);
    EXPECT_EQ(begins, 1);
    InputSim::TouchEnd(1);
    engine::Engine::RunFrames(1);
}

TEST_F(HudPanelTest, APredictedCourseAnchorsTheKnobWhileBattingAndOffsetsItWhileFielding) {
    struct Case {
        int course;
        Vector2 anchor;  // batting
        Vector2 offset;  // fielding, half the 240 input area per step
    };
    // Courses 0 to 8 number a three by three grid row by row from the top left. Course 5 is the
    // middle row's right cell: anchor (1, 0.5) when batting, offset (120, 0) when fielding. Values
    // outside the grid, here 9 and -1, put the knob in the centre.
    const Case cases[] = {{0, {0, 1}, {-120, 120}},   {2, {1, 1}, {120, 120}},  {4, {0.5f, 0.5f}, {0, 0}},
                          {5, {1, 0.5f}, {120, 0}},   {6, {0, 0}, {-120, -120}}, {8, {1, 0}, {120, -120}},
                          {9, {0.5f, 0.5f}, {0, 0}},  {-1, {0.5f, 0.5f}, {0, 0}}};
    engine::Ref<JoyStickUI> stick = Panel<JoyStickUI>("JoyStickUI");
    ASSERT_TRUE(stick);
    engine::Engine::RunFrames(2);
    auto knob = engine::Ref<engine::RectTransform>::Cast(stick->img_Control->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course);
        SetSide(Side::Bats);
        stick->SetAutoPredict(c.course);
        EXPECT_EQ(knob->anchorMin(), c.anchor);
        // While batting only the anchor moves; the offset from it has to be zero, or the knob
        // would miss the cell.
        EXPECT_EQ(knob->anchoredPosition(), Vector2(0, 0));
        SetSide(Side::Fields);
        // The batting half may have left the knob anchored at a corner. It is centred again so
        // that the local position read below is the fielding offset alone.
        UIUtil::SetAnchor(knob, UIUtil::Pivot::Center, 0, 0);
        stick->SetAutoPredict(c.course);
        EXPECT_EQ(Vector2(knob->localPosition().x, knob->localPosition().y), c.offset);
    }
}

// ---- running

TEST_F(HudPanelTest, TheRunningDisplayShowsForTheBattingUserAndItsButtonsOnlyInControlByHand) {
    struct Case {
        S state;
        Side side;
        bool autoRunning;
        bool display;
        bool buttons;
    };
    // The display follows state and side; the buttons also need Control and auto running off.
    // ThrowRelease, Hold and BatterAdmission hide the display even for the batting user. The
    // second row comes right after a shown one, so it also proves that the panel is taken away
    // again.
    const Case cases[] = {
        {S::Control, Side::Bats, false, true, true},
        {S::Control, Side::Fields, false, false, false},
        {S::Control, Side::Bats, true, true, false},
        {S::Ready2Hit, Side::Bats, false, true, false},
        {S::ThrowWait, Side::Bats, false, true, false},
        {S::ThrowStart, Side::Bats, false, true, false},
        {S::Throw, Side::Bats, false, true, false},
        {S::Hit, Side::Bats, false, true, false},
        {S::ThrowEnd, Side::Bats, false, true, false},
        {S::ControlEnd, Side::Bats, false, true, false},
        {S::TurnEnd, Side::Bats, false, true, false},
        {S::TurnEnd, Side::Fields, false, false, false},
        {S::ThrowRelease, Side::Bats, false, false, false},
        {S::Hold, Side::Bats, false, false, false},
        {S::BatterAdmission, Side::Bats, false, false, false},
        {S::Control, Side::Watches, false, false, false},
    };
    engine::Ref<MatchRunnerUI> runner = Panel<MatchRunnerUI>("RunnerUI");
    ASSERT_TRUE(runner && runner->runCtrlUI && runner->minimapUI);
    // Every slot is found (the fixture's match has no camera object: the camera says so).
    EXPECT_EQ(CountLog("find failed") - CountLog("[CAMERA] object find failed!"), 0);
    ASSERT_TRUE(runner->stateUIs);
    // The vectors are compared as a whole, so the children must be registered in this order and
    // nothing else may be in the list.
    EXPECT_EQ(runner->stateUIs->gsUIs,
              (std::vector<Match::IGameStateUI*>{runner->runCtrlUI.Get(), runner->minimapUI.Get()}));
    // The steal slot stays empty in this panel, so code that goes through At has to expect an
    // empty reference.
    EXPECT_FALSE(runner->At(static_cast<int>(MatchRunnerUI::MatchUI::StealControl)));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)) + " " + SideName(c.side) +
                     (c.autoRunning ? " auto running" : ""));
        SetSide(c.side);
        SetOption(SettingType::PlayOptionAutoRunning, c.autoRunning);
        runner->OnEnter(c.state);
        EXPECT_EQ(InTree("RunnerUI"), c.display);
        EXPECT_EQ(InTree("RunnerControlUI"), c.buttons);
        // The buttons follow the state also while the display is hidden (the case after the first).
        EXPECT_EQ(runner->runCtrlUI->isActive(), c.buttons);
    }
}

TEST_F(HudPanelTest, TheRunningButtonsAreLabelledAndTheBattersOwnBaseHasNone) {
    engine::Ref<MatchRunnerUI> runner = Panel<MatchRunnerUI>("RunnerUI");
    ASSERT_TRUE(runner && runner->runCtrlUI);
    const RunnerControlUI& control = *runner->runCtrlUI;
    // The size is asserted first because the lines below index the list directly, and slot 1 is
    // present but empty. Code that walks the list must skip it.
    ASSERT_EQ(control.item_advance.size(), 4u);
    EXPECT_FALSE(control.item_advance[1]) << "no order sends the batter to first";
    // The labels are compared as text ids. They rise with the slot: slot 0 has 8001009 and slot 3
    // has 8001012.
    EXPECT_EQ(control.item_advance[0]->txt_text[0]->text, "8001009");
    EXPECT_EQ(control.item_advance[3]->txt_text[0]->text, "8001012");
    EXPECT_EQ(control.item_advanceAll->txt_text[0]->text, "8001014");
    EXPECT_EQ(control.item_returnAll->txt_text[0]->text, "8001015");
    // The second text of both "all" buttons carries the same id; only the first text tells them
    // apart.
    EXPECT_EQ(control.item_advanceAll->txt_text[1]->text, "8001013");
    EXPECT_EQ(control.item_returnAll->txt_text[1]->text, "8001013");
}

// ---- defence

TEST_F(HudPanelTest, TheDefenceDisplayShowsForTheFieldingUserAndStillPassesEveryStateOn) {
    // These ten states show the display to the fielding user. The five below hide it from
    // everybody, so a state moved from one list to the other changes what the fielder sees.
    const S shown[] = {S::Ready2Hit, S::ThrowWait, S::ThrowStart, S::Throw,      S::Hit,
                       S::ThrowEnd,  S::Hold,      S::Control,    S::ControlEnd, S::TurnEnd};
    const S hidden[] = {S::ThrowRelease, S::ThrowWildPitch, S::BatterAdmission, S::ChangeInning, S::GameEnd};
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender && defender->throwCtrlUI && defender->minimapUI && defender->stealUI);
    // Every slot is found (the fixture's match has no camera object: the camera says so).
    EXPECT_EQ(CountLog("find failed") - CountLog("[CAMERA] object find failed!"), 0);
    // Registered throw buttons, minimap, steal alarm; the two other slots stay empty.
    ASSERT_TRUE(defender->stateUIs);
    // Order and content both count: throw buttons, minimap, steal alarm. Empty slots are left out
    // of this list instead of being entered as null.
    EXPECT_EQ(defender->stateUIs->gsUIs,
              (std::vector<Match::IGameStateUI*>{defender->throwCtrlUI.Get(), defender->minimapUI.Get(),
                                                 defender->stealUI.Get()}));
    EXPECT_FALSE(defender->At(static_cast<int>(MatchDefenderUI::MatchUI::HoldControl)));
    EXPECT_FALSE(defender->At(static_cast<int>(MatchDefenderUI::MatchUI::HoldMessage)));
    for (Side side : {Side::Fields, Side::Bats, Side::Watches}) {
        SetSide(side);
        for (S state : shown) {
            defender->OnEnter(state);
            EXPECT_EQ(InTree("DefenderUI"), side == Side::Fields) << engine::EnumName(state) << " " << SideName(side);
        }
        for (S state : hidden) {
            defender->OnEnter(state);
            EXPECT_FALSE(InTree("DefenderUI")) << engine::EnumName(state) << " " << SideName(side);
        }
    }
    // Hidden in ThrowRelease, the container still hands the state to its throw buttons.
    SetSide(Side::Fields);
    // Control turns the buttons on first, and the ASSERT confirms it. Without that step the final
    // check would also pass for buttons that had never been active.
    defender->OnEnter(S::Control);
    ASSERT_TRUE(defender->throwCtrlUI->isActive());
    defender->OnEnter(S::ThrowRelease);
    EXPECT_FALSE(defender->throwCtrlUI->isActive());
}

TEST_F(HudPanelTest, TheThrowButtonsShowOnlyInControlOfAPlayedMatchWithAutoDefenceOffAndNoRelayDuringASteal) {
    struct Case {
        S state;
        Side side;
        bool autoDefense;
        bool steal;
        bool buttons;
        bool relay;
    };
    // A steal takes away only the relay button; the four base buttons stay. Auto defence, a
    // batting user and states other than Control remove all five.
    const Case cases[] = {
        {S::Control, Side::Fields, false, false, true, true},
        {S::Control, Side::Fields, false, true, true, false},
        {S::Control, Side::Fields, true, false, false, false},
        {S::Control, Side::Bats, false, false, false, false},
        {S::Throw, Side::Fields, false, false, false, false},
        {S::ControlEnd, Side::Fields, false, false, false, false},
    };
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender && defender->throwCtrlUI);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)) + " " + SideName(c.side) + (c.autoDefense ? " auto" : "") +
                     (c.steal ? " steal" : ""));
        SetSide(c.side);
        SetOption(SettingType::PlayOptionAutoDefense, c.autoDefense);
        // The arguments are the steals from first, second and third, in that order. Only the first
        // varies here, and the call is made before OnEnter so that the buttons are laid out with
        // it known.
        SetSteals(c.steal, false, false);
        defender->OnEnter(c.state);
        EXPECT_EQ(InTree("DefenserControlUI"), c.buttons);
        // The base buttons are looked up one by one as well as through their panel, so a single
        // button left hidden is caught.
        for (const char* base : {"Throw_HB", "Throw_1B", "Throw_2B", "Throw_3B"}) EXPECT_EQ(InTree(base), c.buttons);
        EXPECT_EQ(InTree("Throw_Relay"), c.relay);
    }
}

TEST_F(HudPanelTest, AWatchedMatchNeverShowsTheThrowButtons) {
    // Switching the module is what makes this a watched match; the ASSERT makes sure of that
    // before the panel is judged.
    gm->ChangeModule(Match::PlayModuleType::SingleView, true);
    ASSERT_TRUE(Match::Instance::MatchInfo::isViewGame());
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender);
    SetSide(Side::Fields);
    // The user's side is Fields and the state is Control, which in a played match would bring up
    // the buttons. The outer display still appears, so it is the watched match alone that keeps
    // them away.
    defender->OnEnter(S::Control);
    EXPECT_TRUE(InTree("DefenderUI"));
    EXPECT_FALSE(InTree("DefenserControlUI"));
}

// The relay caption and target by the batted ball's catch type, through a tap on the button.
TEST_F(HudPanelTest, TheRelayThrowsToFirstOnAnInfieldBallAndRelaysAnOutfieldOne) {
    struct Case {
        Catch type;
        const char* caption;
        Vark::Mechanism::MBaseType target;
    };
    using B = Vark::Mechanism::MBaseType;
    // Types without an outfield ball, including None, HomeRun and WildPitch, fall to first base;
    // the five outfield types go to the relay. Caption and target must change together, or the
    // button would promise one throw and make another.
    const Case cases[] = {
        {Catch::HardInfieldGround, "910166", B::Base1},     {Catch::None, "910166", B::Base1},
        {Catch::HomeRun, "910166", B::Base1},               {Catch::WildPitch, "910166", B::Base1},
        {Catch::InfieldLineDrive, "910166", B::Base1},      {Catch::EasyOutfieldFly_Short, "910137", B::Relay},
        {Catch::EasyOutfieldFly_Long, "910137", B::Relay},  {Catch::HardOutfieldFly, "910137", B::Relay},
        {Catch::OutfieldHit_Short, "910137", B::Relay},     {Catch::OutfieldHit_Long, "910137", B::Relay},
    };
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender && defender->throwCtrlUI);
    SetSide(Side::Fields);
    // The relay button is the fifth entry of item_button, at index 4.
    const engine::Ref<CommonControlItemUI> relay = defender->throwCtrlUI->item_button[4];
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // The catch type has to be in place before OnEnter, since the caption checked below is
        // expected right after the state is entered. Entering Control again while already in it
        // must refresh the caption too.
        Vark::Mechanism::Instance::INFO_CONTAINER->hitBallCatchType = c.type;
        defender->OnEnter(S::Control);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(relay->txt_text[0]->text, c.caption);
        ThrowUnderWay();
        ASSERT_TRUE(engine::UiProbe::Tap("Throw_Relay"));
        EXPECT_EQ(ReservedBase(), c.target);
    }
}

TEST_F(HudPanelTest, EachBaseButtonThrowsToItsBase) {
    using B = Vark::Mechanism::MBaseType;
    const std::pair<const char*, B> cases[] = {
        {"Throw_HB", B::BaseH}, {"Throw_1B", B::Base1}, {"Throw_2B", B::Base2}, {"Throw_3B", B::Base3}};
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender);
    SetSide(Side::Fields);
    // The state is entered once for all four taps, so the buttons have to stay usable after a
    // throw has been ordered.
    defender->OnEnter(S::Control);
    engine::Engine::RunFrames(1);
    for (const auto& [name, base] : cases) {
        // Resets the reserved base before each tap, so every row proves its own button.
        ThrowUnderWay();
        ASSERT_TRUE(engine::UiProbe::Tap(name));
        EXPECT_EQ(ReservedBase(), base) << name;
    }
}

// ---- steal alarm

TEST_F(HudPanelTest, TheStealAlarmFollowsTheRunnersTheCountAndTheStealFlags) {
    struct Case {
        const char* name;
        std::vector<Role> runners;
        bool s1, s2, s3;
        int outs, balls, strikes;
        bool shown;
    };
    const std::vector<Role> first{Role::ePP_RUNNER_1B}, second{Role::ePP_RUNNER_2B}, third{Role::ePP_RUNNER_3B};
    const std::vector<Role> firstSecond{Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B};
    const std::vector<Role> firstThird{Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B};
    const std::vector<Role> secondThird{Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B};
    const std::vector<Role> loaded{Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B};
    // The alarm needs a steal that the runners on base allow. With first and third occupied, a
    // steal from first alone does not count, but the same steal together with third going home
    // does. A full count silences it only with two outs: 2-3-2 hides it, while 1-3-2 with the same
    // runner shows it.
    const Case cases[] = {
        {"no steal", second, false, false, false, 0, 0, 0, false},
        {"second steals third", second, false, true, false, 0, 0, 0, true},
        {"third steals home", third, false, false, true, 1, 1, 1, true},
        {"second and third, double steal", secondThird, false, true, true, 0, 0, 0, true},
        {"first steals: never", first, true, false, false, 0, 0, 0, false},
        {"first and second: never", firstSecond, true, true, false, 0, 0, 0, false},
        {"bases loaded: never", loaded, true, true, true, 0, 0, 0, false},
        {"first and third, first steals", firstThird, true, false, false, 0, 0, 0, false},
        {"first and third, third goes home", firstThird, true, false, true, 0, 0, 0, true},
        {"two outs, full count", second, false, true, false, 2, 3, 2, false},
        {"two outs, full count, first and third home", firstThird, false, false, true, 2, 3, 2, false},
        {"one out, full count", second, false, true, false, 1, 3, 2, true},
    };
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender && defender->stealUI);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSide(Side::Fields);
        SetRunners(c.runners);
        SetSteals(c.s1, c.s2, c.s3);
        SetCount(c.outs, c.balls, c.strikes);
        for (S state : {S::ThrowStart, S::Throw, S::ThrowEnd, S::Control}) {
            // The match's own state is set to the one handed to the panel, so both agree when the
            // alarm decides.
            SetState(state);
            defender->OnEnter(state);
            EXPECT_EQ(InTree("StealStateUI"), c.shown) << engine::EnumName(state);
        }
        // Outside those states, and for a batting user, never.
        for (S state : {S::Ready2Hit, S::Hit, S::ControlEnd}) {
            SetState(state);
            // The alarm is called directly and its own flag is read, so the result does not depend
            // on whether the container around it is showing.
            defender->stealUI->OnEnter(state);
            EXPECT_FALSE(defender->stealUI->isActive()) << engine::EnumName(state);
        }
        // Changing the side alone must end the alarm: runners, steals and count are still those of
        // the row, including rows in which the fielder saw it.
        SetSide(Side::Bats);
        defender->stealUI->OnEnter(S::Throw);
        EXPECT_FALSE(defender->stealUI->isActive());
    }
}

// Warning and throw button by the state; with auto defence on, never the button.
TEST_F(HudPanelTest, TheStealAlarmsWarningAndThrowButtonByStateAndAutoDefence) {
    struct Case {
        S state;
        bool autoDefense;
        bool warning;
        bool button;
    };
    // Warning and button overlap only in Throw: ThrowStart has just the warning, ThrowEnd just the
    // button. Auto defence removes the button and leaves the warning, so ThrowEnd then shows
    // neither.
    const Case cases[] = {
        {S::ThrowStart, false, true, false}, {S::Throw, false, true, true}, {S::ThrowEnd, false, false, true},
        {S::ThrowStart, true, true, false},  {S::Throw, true, true, false}, {S::ThrowEnd, true, false, false},
    };
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender && defender->stealUI);
    SetSide(Side::Fields);
    SetRunners({Role::ePP_RUNNER_2B});
    SetSteals(false, true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)) + (c.autoDefense ? " auto" : ""));
        SetOption(SettingType::PlayOptionAutoDefense, c.autoDefense);
        // Clears both parts before each row. Otherwise the button seen in Throw could still be
        // there in ThrowEnd and hide a failure to set it.
        defender->stealUI->ApplyActive(false, false);
        SetState(c.state);
        defender->OnEnter(c.state);
        EXPECT_EQ(InTree("StealWarning"), c.warning);
        EXPECT_EQ(InTree("StealThrow"), c.button);
    }
}

// The throw goes ahead of the lead stealing runner, through a tap on the alarm's button.
TEST_F(HudPanelTest, TheStealThrowGoesAheadOfTheLeadRunner) {
    using B = Vark::Mechanism::MBaseType;
    struct Case {
        bool s1, s2, s3;
        B target;
    };
    // The runner furthest ahead decides: with first and second both stealing the throw goes to
    // third, and with all three it goes home.
    const Case cases[] = {{true, false, false, B::Base2}, {false, true, false, B::Base3}, {true, true, false, B::Base3},
                          {false, false, true, B::BaseH}, {true, true, true, B::BaseH}};
    engine::Ref<MatchDefenderUI> defender = Panel<MatchDefenderUI>("DefenderUI");
    ASSERT_TRUE(defender && defender->stealUI);
    SetSide(Side::Fields);
    SetRunners({Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B});
    for (const Case& c : cases) {
        // These flags on the game act choose the target of the throw and are the only input that
        // differs between the rows.
        Match::GameAct::Steal& steal = *gm->gameAct->steal;
        steal.isSteal1Bto2B = c.s1;
        steal.isSteal2Bto3B = c.s2;
        steal.isSteal3BtoHB = c.s3;
        // The same steal is set in each row merely to bring up the alarm. A steal from first alone
        // would not show it, and there would be no button to tap in the first row.
        SetSteals(false, true, false);
        SetState(S::Throw);
        defender->OnEnter(S::Throw);
        // A frame passes between entering the state and the tap, so that the button is up when it
        // is touched.
        engine::Engine::RunFrames(1);
        ThrowUnderWay();
        ASSERT_TRUE(engine::UiProbe::Tap("StealThrow"));
        EXPECT_EQ(ReservedBase(), c.target) << c.s1 << c.s2 << c.s3;
    }
}

} // namespace
