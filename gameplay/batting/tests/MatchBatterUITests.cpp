// The batting display over a running single-player match: when it shows, what reaches its panels,
// and the auto-predict cell drawn from the batter's scouting row.
#include "app/GameSetting.h"
#include "gameplay/batting/BatterControlUI.h"
#include "gameplay/batting/BatterIndicatorUI.h"
#include "gameplay/batting/HitBoxUI.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/BallTrackingUI.h"
#include "gameplay/zone/HitTimingUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "gameplay/batting/MatchBatterUI.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "tables/PlayerReportBatterTBL.h"
#include "testing/BattingFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using batting_test::BattingFixture;
using batting_test::GameStateType;

// The draw walks the cells, adding up weights, and stops at the first cell whose running sum
// exceeds r. With a total of 16, cell 2 covers 0 to 4, cell 4 covers 5 to 14 and cell 8 covers 15.
// Cells of weight 0 cover no number and are never picked.
TEST(AutoPredictDraw, DrawFallsOnTheCellWhoseWeightCoversIt) {
    const int row[9] = {0, 0, 5, 0, 10, 0, 0, 0, 1};
    const struct {
        int r;
        int cell;
    } cases[] = {{0, 2}, {4, 2}, {5, 4}, {14, 4}, {15, 8}};
    for (const auto& c : cases) EXPECT_EQ(MatchBatterUI::PickCourse(row, c.r), c.cell) << c.r;
    // With a total of 0 there is no valid draw, and -1 is the answer. The hit box ignores -1, so
    // this result leaves its cell as it was.
    const int zeros[9] = {};
    EXPECT_EQ(MatchBatterUI::PickCourse(zeros, 0), -1) << "no weight, no cell";
}

// Counts the state steps that reach the display's panels.
struct StepProbe : Match::IGameStateUI {
    bool isActive() override { return true; }
    void OnEnter(GameStateType s) override { entered.push_back(s); }
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}
    std::vector<GameStateType> entered;
};

// The probe sits in the display's own panel group next to the real panels, so what it records is
// what the display forwards to them.
class BatterDisplay : public BattingFixture {
protected:
    void SetUp() override {
        BattingFixture::SetUp();
        AtThePlate();
        display = MakePanel<MatchBatterUI>("BatterUI");
        ASSERT_TRUE(display);
        ASSERT_TRUE(display->stateUIs);
        // The group is handed the address of a fixture member, so TearDown must take it out again
        // before the fixture goes away.
        display->stateUIs->Add(&probe);
    }
    void TearDown() override {
        // The test framework runs TearDown even when an assertion in SetUp stopped early, so
        // display or its group may still be null here.
        if (display && display->stateUIs) display->stateUIs->Del(&probe);
        // The setting outlives the test, and a later test would otherwise start with auto-predict
        // on.
        GameSetting::UpdateSetting(SettingType::PlayOptionAutoPredict, false);
        BattingFixture::TearDown();
    }
    // Both teams are written so that exactly one of them is the user's after each call.
    void UserBats(bool bats) {
        gm->attackTeam()->teamInfo->myTeam = bats;
        gm->defenseTeam()->teamInfo->myTeam = !bats;
    }
    // The scouting row of the current batter, or none.
    void ScoutingRow(const std::string& weights) {
        const int card = gm->attackTeam()->curBatter()->cardTID();
        // A row is the card id, nine cell weights and five more columns. For empty weights the
        // table still gets one valid row, but under id 1, so the load succeeds and the lookup for
        // the current batter finds nothing.
        PutTable("PlayerReportBatter", weights.empty() ? std::string("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n")
                                                       : std::to_string(card) + "," + weights + ",10,10,10,10,10\n");
        // The table is already loaded at this point, so it is dropped first and then read again
        // with the new text. A failed assertion here ends this helper but not the test that called
        // it.
        PlayerReportBatterTBL::Inst().Destroy();
        ASSERT_TRUE(PlayerReportBatterTBL::Inst().Initialize());
    }
    engine::Ref<MatchBatterUI> display;
    StepProbe probe;
};

// Pitch states need the user at bat in a match that is not simulated. TurnEnd needs, on top of
// that, a steal with neither a hit nor a foul, so a steal on a live hit or a foul keeps the
// display hidden.
TEST_F(BatterDisplay, ShowsOnlyInTheUsersPlayedPitchStates) {
    const struct {
        GameStateType state;
        bool bats;
        bool simulated;
        bool hit;
        bool foul;
        bool steal;
        bool shown;
    } cases[] = {
        {GameStateType::Ready2Hit, true, false, false, false, false, true},
        {GameStateType::Ready2Hit, false, false, false, false, false, false},
        {GameStateType::Ready2Hit, true, true, false, false, false, false},
        {GameStateType::ThrowWait, true, false, false, false, false, true},
        {GameStateType::ThrowStart, true, false, false, false, false, true},
        {GameStateType::Throw, true, false, false, false, false, true},
        {GameStateType::Hit, true, false, false, false, false, true},
        {GameStateType::ThrowEnd, true, false, false, false, false, true},
        {GameStateType::Throw, false, false, false, false, false, false},
        {GameStateType::Throw, true, true, false, false, false, false},
        {GameStateType::TurnEnd, true, false, false, false, true, true},
        {GameStateType::TurnEnd, true, false, false, false, false, false},
        {GameStateType::TurnEnd, true, false, false, true, true, false},
        {GameStateType::TurnEnd, true, false, true, false, true, false},
        {GameStateType::TurnEnd, true, true, false, false, true, false},
        {GameStateType::TurnEnd, false, false, false, false, true, false},
        {GameStateType::BatterAdmission, true, false, false, false, false, false},
        {GameStateType::Control, true, false, false, false, false, false},
        {GameStateType::ChangeInning, true, false, false, false, false, false},
        {GameStateType::GameEnd, true, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        UserBats(c.bats);
        // Every condition is written anew for each row, before the entry that reads it, since the
        // match info is shared by all rows and would carry a steal or a hit over.
        info().isSimulator = c.simulated;
        Match::HitInfo hit;
        hit.active = c.hit;
        info().SetHitInfo(hit);
        info().SetFoul(c.foul);
        info().SetStealBase(Match::BaseType::Base_2, c.steal, 0);
        // Cleared per row, so the size below counts this one entry.
        probe.entered.clear();
        display->OnEnter(c.state);
        const std::string name = engine::EnumName(c.state) + (c.bats ? " bats" : " fields") +
                                 (c.simulated ? " simulated" : "") + (c.hit ? " hit" : "") +
                                 (c.foul ? " foul" : "") + (c.steal ? " steal" : "");
        EXPECT_EQ(Shown(display->gameObject()), c.shown) << name;
        EXPECT_EQ(probe.entered.size(), c.shown ? 1u : 0u) << name << ": panels are entered only while shown";
    }
}

TEST_F(BatterDisplay, SimulatedMatchKeepsEveryPanelUnentered) {
    info().isSimulator = true;
    // Runs over every value of the state enum, so a state added later is covered too. The probe is
    // not cleared between states: a single forwarded entry anywhere fails the check at the end.
    for (GameStateType s : engine::EnumValues<GameStateType>()) {
        display->OnEnter(s);
        EXPECT_FALSE(Shown(display->gameObject())) << engine::EnumName(s);
    }
    EXPECT_TRUE(probe.entered.empty());
}

TEST_F(BatterDisplay, NewBatterPutsTheHitBoxOnTheCentre) {
    ASSERT_TRUE(display->hitBoxUI);
    // Moves the box off the centre first; otherwise finding it on cell 4 afterwards would prove
    // nothing.
    display->hitBoxUI->SetAutoPredict(0);
    display->OnEnter(GameStateType::BatterAdmission);
    EXPECT_EQ(display->hitBoxUI->curPivot, 4);
    EXPECT_EQ(info().swingzoneArea, SwingzoneArea::Mid_center);
}

// Compares the set of cells seen with the set the row allows, which catches both a forbidden cell
// and one that is never drawn. For "3,0,0,0,0,0,0,0,4" the total is 7: draws 0 to 2 give cell 0
// and 3 to 6 give cell 8.
TEST_F(BatterDisplay, AutoPredictDrawsFromTheScoutingRow) {
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoPredict, true);
    const struct {
        std::string weights;
        std::set<int> cells;
    } cases[] = {
        {"0,0,0,0,0,0,0,7,0", {7}},
        {"3,0,0,0,0,0,0,0,4", {0, 8}},
        // No weight to draw from: the box stays on the centre it was put on.
        {"0,0,0,0,0,0,0,0,0", {4}},
        // No row: any cell but the last.
        {"", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        ScoutingRow(c.weights);
        std::set<int> seen;
        // The draw is random, so the count must be high enough that no allowed cell is missed by
        // chance. With eight equally likely cells, the chance of missing a given one in 200 draws
        // is (7/8)^200, far below one in a billion.
        for (int i = 0; i < 200; ++i) {
            // Each round starts from the centre, so a cell left by the previous draw cannot be
            // taken for a new one. It also makes cell 4 the sign that no draw took place.
            display->hitBoxUI->SetAutoPredict(4);
            display->OnEnter(GameStateType::Ready2Hit);
            seen.insert(display->hitBoxUI->curPivot);
            EXPECT_EQ(static_cast<int>(info().swingzoneArea), display->hitBoxUI->curPivot + 1) << c.weights;
        }
        EXPECT_EQ(seen, c.cells) << c.weights;
    }
}

TEST_F(BatterDisplay, AutoPredictOffKeepsTheCentreWithoutADraw) {
    // All the weight is on cell 7, so any draw would move the box there and be noticed.
    ScoutingRow("0,0,0,0,0,0,0,7,0");
    display->hitBoxUI->SetAutoPredict(2);
    display->OnEnter(GameStateType::Ready2Hit);
    EXPECT_EQ(display->hitBoxUI->curPivot, 2) << "entering Ready2Hit runs no draw";
    // Called directly with the setting off, the handler puts the box on the centre instead of
    // drawing, although the row would give 7.
    display->OnAutoPredict();
    EXPECT_EQ(display->hitBoxUI->curPivot, 4);
}

TEST_F(BatterDisplay, SwitchingAutoPredictOffInTheWaitGivesTheStickBack) {
    ASSERT_TRUE(display->joystickUI);
    ASSERT_TRUE(display->controlButtonUI);
    ScoutingRow("0,0,0,0,0,0,0,7,0");
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoPredict, true);
    // With the setting on, entry draws the cell and takes the joystick away, both disabled and
    // hidden.
    display->OnEnter(GameStateType::Ready2Hit);
    EXPECT_EQ(display->hitBoxUI->curPivot, 7);
    EXPECT_FALSE(display->joystickUI->isEnable());
    EXPECT_FALSE(Shown(display->joystickUI->gameObject()));
    // The switch is made through the button panel and not through the setting, so this also checks
    // that the display reacts to the panel. Cell, swing area and joystick must all come back
    // without another state entry.
    display->controlButtonUI->SetAutoPredict(false);
    EXPECT_EQ(display->hitBoxUI->curPivot, 4);
    EXPECT_EQ(info().swingzoneArea, SwingzoneArea::Mid_center);
    EXPECT_TRUE(display->joystickUI->isEnable());
    EXPECT_TRUE(Shown(display->joystickUI->gameObject()));
}

TEST_F(BatterDisplay, HitIndicatorIsWrittenOnlyWhileThePitchFlies) {
    display->OnEnter(GameStateType::Ready2Hit);
    // A position unlike the aimed one, written after the entry, so that any later write by an
    // update shows up.
    const engine::Vector2 before(9, 9);
    Match::Instance::MatchInfo::hitIndicatorPos(before);
    display->OnUpdate(GameStateType::Ready2Hit);
    EXPECT_EQ(Match::Instance::MatchInfo::hitIndicatorPos(), before);
    const engine::Vector2 aimed(0.1f, 0.7f);
    display->hitBoxUI->hitPos = aimed;
    // The aimed position is already set here, so these updates have something to copy and must
    // still leave the indicator alone. Throw is the state that copies it.
    for (GameStateType s : {GameStateType::ThrowWait, GameStateType::ThrowStart, GameStateType::Hit})
        display->OnUpdate(s);
    EXPECT_EQ(Match::Instance::MatchInfo::hitIndicatorPos(), before);
    display->OnUpdate(GameStateType::Throw);
    EXPECT_EQ(Match::Instance::MatchInfo::hitIndicatorPos(), aimed);
}

TEST_F(BatterDisplay, EverySlotItFillsIsFound) {
    // A slot whose object is not found leaves a log line with this text, so the log is searched as
    // well as the pointers.
    for (const auto& line : LogLines())
        EXPECT_EQ(line.find("[UI] object("), std::string::npos) << line;
    EXPECT_TRUE(display->joystickUI);
    EXPECT_TRUE(display->strikeZoneUI);
    EXPECT_TRUE(display->competenceUI);
    EXPECT_TRUE(display->controlButtonUI);
    EXPECT_TRUE(display->batterIndicatorUI);
    EXPECT_TRUE(display->pitchPointUI);
    EXPECT_TRUE(display->hitBoxUI);
    EXPECT_TRUE(display->ballTrackingUI);
    EXPECT_TRUE(display->hitTimingUI);
    // These slots stay null in this display, so code that goes through At must be ready for an
    // empty result.
    for (MatchBatterUI::MatchUI empty : {MatchBatterUI::MatchUI::PitchLocation, MatchBatterUI::MatchUI::BallPicker,
                                         MatchBatterUI::MatchUI::FormShift, MatchBatterUI::MatchUI::SwingTiming,
                                         MatchBatterUI::MatchUI::MissionGamePlay})
        EXPECT_FALSE(display->At(static_cast<int>(empty))) << engine::EnumName(empty);
}

} // namespace
