// The pitching display's panels on a running match: the ring behind the pitch-type buttons,
// choice by object name, pick-off buttons, the catcher's proposal, the aim points and their
// scatter ring, the gauge's texts and the release text, and who is shown in which state.
#include "engine/core/Engine.h"
#include "engine/testing/UiProbe.h"
#include "figure/PlayerManager.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/pitching/NewPitchPointUI.h"
#include "gameplay/pitching/PitchGaugeUI.h"
#include "gameplay/pitching/PitchReleaseResultUI.h"
#include "gameplay/pitching/PitchThrowPointUI.h"
#include "gameplay/pitching/PitcherControlUI.h"
#include "match/game/GameUtil.h"
#include "model/Utility.h"
#include "tables/BallDataTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "testing/PitchingDisplayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using pitching_test::GameStateType;

// The accessors dereference at once, so the match and the display must exist first; each test that
// uses them starts with AtTheMound(). ShownInTree also counts hidden parents, whereas ActiveSelf,
// used in some checks, reads the object's own flag alone.
class PitchPanels : public pitching_test::PitchingDisplay {
protected:
    Match::Player& thrower() { return *gm->defenseTeam()->pitcher(); }
    PitcherControlUI& control() { return *display->controlUI; }
    static bool ShownInTree(const engine::Ref<engine::Object>& object) { return object && object->ActiveInHierarchy(); }
    static bool ShownInTree(const engine::Ref<CommonControlItemUI>& item) { return item && ShownInTree(item->gameObject()); }
};

// ---- the ring behind the pitch-type buttons ----

struct RingCase {
    int count;
    float rotation;
    float fill;
};

// Needs no match, since RingFor is static and depends on its arguments alone. Counts 4 and 5 lie
// on either side of the switch between the two layouts, and 0 leaves just the offset, 6/360.
TEST(PitchTypeRing, RotationAndFillByTheNumberOfButtons) {
    const std::vector<RingCase> cases{
        {4, 344.0f, (44.0f * 4 + 6) / 360},     {1, 344.0f, (44.0f + 6) / 360}, {0, 344.0f, 6.0f / 360},
        {5, 300.0f, 1 - (44.0f * 5 + 6) / 360},
    };
    for (const RingCase& c : cases) {
        const PitcherControlUI::Ring ring = PitcherControlUI::RingFor(c.count, 44, 6);
        EXPECT_FLOAT_EQ(ring.rotation, c.rotation) << c.count;
        EXPECT_FLOAT_EQ(ring.fill, c.fill) << c.count;
    }
}

TEST_F(PitchPanels, PitchTypeButtonsShowTheValidPitchesAndTheRingTheirCount) {
    AtTheMound();
    const auto& pitches = thrower().playerAttribute->PitchStat();
    int valid = 0;
    for (size_t i = 0; i < 5; ++i) {
        // A slot without a pitch id and a slot whose pitch is not valid both have to end up
        // hidden.
        const bool expected = pitches[i].pitchTID > 0 && pitches[i].isValid();
        EXPECT_EQ(ShownInTree(control().item_pitchType[i]), expected) << i;
        if (!expected) continue;
        ++valid;
        EXPECT_EQ(control().item_pitchType[i]->txt_text[1]->text,
                  Manage::Utility::GetPitchTypeEngString(pitches[i].pitchTID));
    }
    // Without this, a pitcher with no valid pitch would pass the loop without a single text being
    // compared.
    ASSERT_GT(valid, 0);
    const PitcherControlUI::Ring ring = PitcherControlUI::RingFor(valid, 44, 6);
    // The angle is read back from the transform, hence the tolerance; the fill is compared as the
    // float that was set.
    EXPECT_NEAR(control().img_Deco->rectTransform()->localEulerAngles().z, ring.rotation, 1e-3f);
    EXPECT_FLOAT_EQ(control().img_Deco->fillAmount(), ring.fill);
    // The first button is chosen at every pitch, its mark alone shown.
    EXPECT_EQ(control().selectType(), 0);
    EXPECT_TRUE(ShownInTree(control().item_pitchType[0]->img_image[2]->gameObject()));
    // Checks the mark's own flag, so the test cannot pass merely because the second button is
    // hidden.
    EXPECT_FALSE(control().item_pitchType[1]->img_image[2]->gameObject()->ActiveSelf());
}

// ---- choice by object name ----

TEST_F(PitchPanels, ChoiceReadsTheSlotFromTheControlsName) {
    AtTheMound();
    int changes = 0;
    control().onChange = [&changes] { ++changes; };
    engine::Ref<CommonControlItemUI> third = control().item_pitchType[2];
    struct Case {
        std::string name;
        int slot;
    };
    // The first name ends in 3 and picks slot 2. The other two end in a letter, so the slot stays
    // at the 0 set by Reset() and no change is raised.
    for (const Case& c : std::vector<Case>{{"button_PitchType_3", 2}, {"button_PitchType", 0}, {"PitchType_x", 0}}) {
        control().Reset();
        changes = 0;
        // The same button is renamed for each case, which shows that the name decides and not the
        // button's place in the list.
        third->button_Object->gameObject()->SetName(c.name);
        control().OnClickButton(third);
        EXPECT_EQ(control().selectType(), c.slot) << c.name;
        // Slot 0 here stands for "nothing picked", so a name ending in 1 would not fit this table:
        // it gives slot 0 and still raises a change.
        EXPECT_EQ(changes, c.slot ? 1 : 0) << c.name;
    }
    // By toggle: "toggle_PitchType_{1..5}" only, and only while on.
    engine::Ref<CommonControlItemUI> toggle = control().item_catcherLead;
    // Here the whole name must match, not just its last digit: 4 gives slot 3, while 6 lies beyond
    // the five buttons. The catcher-lead item is borrowed because it has a toggle, and the handler
    // is called directly.
    for (const Case& c : std::vector<Case>{{"toggle_PitchType_4", 3}, {"toggle_PitchType_6", 0}, {"toggle_Other", 0}}) {
        control().Reset();
        toggle->toggle_Object->gameObject()->SetName(c.name);
        toggle->toggle_Object->SetIsOn(true);
        control().Changetoggle(toggle);
        EXPECT_EQ(control().selectType(), c.slot) << c.name;
    }
    // A valid name on a toggle that is off; slot 1 would show that the off state was ignored.
    toggle->toggle_Object->gameObject()->SetName("toggle_PitchType_2");
    toggle->toggle_Object->SetIsOn(false);
    control().Reset();
    control().Changetoggle(toggle);
    EXPECT_EQ(control().selectType(), 0);
    // A negative slot can be stored, but selectType() reports it as 0.
    control().selectedIdx = -3;
    EXPECT_EQ(control().selectType(), 0);
}

// ---- pick-off buttons ----

TEST_F(PitchPanels, OnlyOccupiedBasesOfferAPickOffWithTheRunnersSpeed) {
    AtTheMound();
    gm->playerMgr->SetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B, 0);
    Match::Player* runner = gm->playerMgr->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B);
    ASSERT_TRUE(runner);
    // The runner was placed after the mound was set up, so the state is entered again to rebuild
    // the pick-off buttons.
    Enter(GameStateType::Ready2Hit);
    EXPECT_FALSE(ShownInTree(display->button_Hold1B()));
    EXPECT_TRUE(ShownInTree(display->button_Hold2B()));
    EXPECT_FALSE(ShownInTree(display->button_Hold3B()));
    engine::Ref<CommonControlItemUI> hold = display->button_Hold2B();
    EXPECT_EQ(hold->txt_text[2]->text,
              std::to_string(static_cast<int>(runner->playerAttribute->GetStat(PlayerStat::B_Running))));
    // The captions and object 0 are hidden on an occupied base, leaving the speed in text 2.
    EXPECT_FALSE(hold->txt_text[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(hold->obj_object[0]->ActiveSelf());

    // Follows a real tap through the handler to the game: the hold is for second base, ThrowWait
    // is entered once and no pitch has started.
    ASSERT_TRUE(engine::UiProbe::Tap("button_Hold2B"));
    EXPECT_EQ(ui().gameAct()->hold->holdBase, Match::BaseType::Base_2);
    EXPECT_EQ(Entered(GameStateType::ThrowWait), 1);
    EXPECT_FALSE(info().isPitchStart);
}

// ---- the catcher's proposal ----

TEST_F(PitchPanels, CatcherLeadProposesAPitchAndATargetThenTheFirstButtonIsChosen) {
    AtTheMound();
    display->OnCatcherLead(true);
    EXPECT_TRUE(display->isCatcherLead);
    ASSERT_GE(display->pitchType, 0);
    ASSERT_LT(display->pitchType, 5);
    // The proposal reaches the buttons as a slot, so the control and the display must name the
    // same pitch.
    EXPECT_EQ(control().selectType(), display->pitchType);
    EXPECT_TRUE(display->throwPointUI->object_catcherLead->ActiveSelf());

    // Entering the state passes the lead on again and then picks the first button, so slot 0 must
    // win whatever the catcher proposed.
    Enter(GameStateType::Ready2Hit);
    EXPECT_EQ(control().selectType(), 0);

    // Switching the lead off hides the mark and also brings the throw point back to the origin.
    display->OnCatcherLead(false);
    EXPECT_FALSE(display->throwPointUI->object_catcherLead->ActiveSelf());
    EXPECT_FLOAT_EQ(display->throwPointUI->pointPos.x, 0);
    EXPECT_FLOAT_EQ(display->throwPointUI->pointPos.y, 0);
}

// ---- the aim points ----

TEST_F(PitchPanels, StickDeltaMovesBothPointsByFourFifths) {
    AtTheMound();
    // At a rate of 0.8, the delta (100, -50) becomes (80, -40). The two values differ in size and
    // sign, so swapped or flipped axes would fail.
    display->OnPressStick(engine::Vector2(100, -50));
    // Lets a frame pass before the transforms are read.
    engine::Engine::RunFrames(1);
    for (engine::Ref<engine::RectTransform> point :
         {display->newPitchPointUI->rct_pitchPoint, display->throwPointUI->rct_pitchPoint}) {
        EXPECT_FLOAT_EQ(point->localPosition().x, 80) << point->gameObject()->Name();
        EXPECT_FLOAT_EQ(point->localPosition().y, -40) << point->gameObject()->Name();
    }
    // Once the throw waits, stick moves move neither point.
    Enter(GameStateType::ThrowWait);
    display->OnDragStick(engine::Vector2(-100, 100));
    // Reads the stored positions, not the transforms, so an ignored drag cannot be confused with
    // one that is still waiting for a frame. An accepted drag would have moved x from 80 to 0.
    EXPECT_FLOAT_EQ(display->newPitchPointUI->pointPos.x, 80);
    EXPECT_FLOAT_EQ(display->throwPointUI->pointPos.x, 80);
}

TEST_F(PitchPanels, ScatterRingGrowsFromTheBestRangeAtTheCentreToTheSideRangeAtDMax) {
    AtTheMound();
    const engine::Vector3 c = Match::MatchUtility::strikeZoneCenter();
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    // The distance at which the ring reaches its full size: from the zone's half-size, taken as a
    // point, to the zone's centre.
    const float dMax = engine::Vector2::Distance(engine::Vector2(zone.width / 2, zone.height / 2),
                                                 engine::Vector2(c.x, c.y));
    // Converts table lengths into display units: the zone's width on the display over its width in
    // the common table.
    const float perMetre = Match::GameUtil::GetStrikeZoneSize().width /
                           DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width);
    ASSERT_GT(perMetre, 0);
    const float best = DefaultPitcherTBL::GetData(DefaultPitcherData::Pitchig_Target_Range_Best) / 100;
    const float side = DefaultPitcherTBL::GetData(DefaultPitcherData::Pitchig_Extend_Side_Normal_Range) / 100;
    struct Case {
        float distance;
        float range;
    };
    // Covers the linear growth and its end: half of dMax gives the mean of the two ranges, and
    // twice dMax gives no more than dMax itself.
    for (const Case& k : std::vector<Case>{{0, best}, {dMax / 2, (best + side) / 2}, {dMax, side}, {2 * dMax, side}}) {
        // Moves the aim along x alone, so its distance from the centre is exactly k.distance.
        const engine::Vector3 aim(c.x + k.distance, c.y, 0);
        EXPECT_NEAR(NewPitchPointUI::ExtendSize(aim), k.range * perMetre, 1e-3f) << k.distance;
    }
    engine::Ref<engine::RectTransform> ring = display->newPitchPointUI->img_Extend->rectTransform();
    display->newPitchPointUI->RefreshExtend(c);
    // The ring's visible width is its scale times its own width, so neither value alone can be
    // compared with the range.
    EXPECT_NEAR(ring->localScale().x * ring->Width(), best * perMetre, 1e-3f);
}

TEST_F(PitchPanels, MovementArrowsOfAnEmptySlotAreNoneAtRotation225) {
    AtTheMound();
    PitchThrowPointUI& point = *display->throwPointUI;
    // Max names no pitch slot, so there is no movement to draw: the arrows must be off and the
    // point must stand at its rotation for that case.
    point.OnSelectedPitchType(PitchType::Max);
    for (const auto& arrow : point.object_movement.img_Arrows) EXPECT_FALSE(arrow->gameObject()->ActiveSelf());
    EXPECT_NEAR(point.rct_pitchPoint->localEulerAngles().z, 225, 1e-3f);
}

// ---- the gauge's texts and the release text ----

TEST_F(PitchPanels, SpeedIsThatOfTheShownPitchWhicheverPitchWasThrownLast) {
    AtTheMound();
    const auto& pitches = thrower().playerAttribute->PitchStat();
    ASSERT_TRUE(pitches[0].isValid() && pitches[1].isValid());
    const PlayerPitchStat* first = PlayerBallStatTBL::GetBallStat(thrower().cardTID(), pitches[0].pitchTID);
    const PlayerPitchStat* second = PlayerBallStatTBL::GetBallStat(thrower().cardTID(), pitches[1].pitchTID);
    ASSERT_TRUE(first && second);
    // The last check expects two different texts, which means nothing unless the two pitches
    // differ in speed.
    ASSERT_NE(first->velocityMax(), second->velocityMax());
    PitchGaugeUI& gauge = *display->gaugeUI;
    gauge.pitchType(PitchType::Pitch01);
    info().pitchInfo.pitchTID = pitches[0].pitchTID;
    gauge.Apply();
    ASSERT_TRUE(gauge.go_Velocity->ActiveSelf());
    const std::string own = gauge.text_Velocity->text;
    const BallData* ball = BallDataTBL::GetBallData(pitches[0].pitchTID, true);
    ASSERT_TRUE(ball);
    const int kmh = std::stoi(own);
    // The text holds whole km/h, so the lower bound is cut to an integer and the upper one rounded
    // up, to allow for either rounding.
    EXPECT_GE(kmh, static_cast<int>(ball->minSpeed));
    EXPECT_LE(kmh, static_cast<int>(std::ceil(ball->maxSpeed)));
    info().pitchInfo.pitchTID = pitches[1].pitchTID;
    gauge.Apply();
    EXPECT_EQ(gauge.text_Velocity->text, own);
    gauge.pitchType(PitchType::Pitch02);
    gauge.Apply();
    EXPECT_NE(gauge.text_Velocity->text, own);
}

TEST_F(PitchPanels, FatigueZoneIsTheUsedShareOfTheBar) {
    AtTheMound();
    PitchGaugeUI& gauge = *display->gaugeUI;
    const float bar = engine::Ref<engine::RectTransform>::Cast(gauge.slider->transform())->Width();
    const float max = DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value);
    // Half of the stamina used gives a rate of 0.5 and an error zone half as wide as the bar; 0
    // and 1 check the empty and the full zone.
    for (float share : {0.0f, 0.5f, 1.0f}) {
        thrower().useStaminaTotal = share * max;
        gauge.Apply();
        EXPECT_FLOAT_EQ(gauge.fRate(), 1 - share);
        EXPECT_NEAR(gauge.img_Error->rectTransform()->sizeDelta().x, share * bar, 1e-3f);
    }
}

TEST_F(PitchPanels, ReleaseTextNamesEachGradeAndString0OutsideThem) {
    AtTheMound();
    PitchReleaseResultUI& result = *display->releaseResultUI;
    // Grades 0 to 3 map to falling string ids, 910256 down to 910253. The values 4 and -1 lie just
    // outside on either side and must give string 0.
    for (int value : {0, 1, 2, 3, 4, -1}) {
        const auto release = static_cast<Match::PitchRelease>(value);
        result.SetPitchResult(release);
        const int id = value >= 0 && value <= 3 ? 910256 - value : 0;
        EXPECT_EQ(result.txt_result->text, Manage::Utility::GetString(id)) << value;
    }
}

// ---- who is shown in which state ----

struct ShowCase {
    GameStateType state;
    // False moves the inning to the top half, where the user bats and the pitching display must
    // stay hidden.
    bool userFields;
    bool simulated;
    bool display;
    bool control;
    bool gauge;
    bool newPoint;
    bool release;
};

class ShownByState : public PitchPanels, public testing::WithParamInterface<ShowCase> {};

TEST_P(ShownByState, PanelsInTheTree) {
    const ShowCase& c = GetParam();
    AtTheMound();
    // The inning and the simulator flag are set before the state is entered, because the panels
    // decide on entering whether to show.
    if (!c.userFields) info().SetInningType(Match::InningType::Top);
    info().isSimulator = c.simulated;
    Enter(c.state);
    EXPECT_EQ(display->isActiveInHierarchy(), c.display);
    // With the display hidden its panels are not checked, so the remaining values of such a row
    // have no effect.
    if (!c.display) return;
    EXPECT_EQ(display->controlUI->isActiveInHierarchy(), c.control);
    EXPECT_EQ(display->gaugeUI->isActiveInHierarchy(), c.gauge);
    EXPECT_EQ(display->newPitchPointUI->isActiveInHierarchy(), c.newPoint);
    EXPECT_EQ(display->releaseResultUI->isActiveInHierarchy(), c.release);
    // The aim point is narrower than its panel: the panel stays through ThrowWait and ThrowStart,
    // but the point itself is shown in Ready2Hit alone.
    EXPECT_EQ(ShownInTree(display->newPitchPointUI->rct_pitchPoint->gameObject()),
              c.newPoint && c.state == GameStateType::Ready2Hit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShownByState,
    testing::Values(ShowCase{GameStateType::Ready2Hit, true, false, true, true, true, true, false},
                    ShowCase{GameStateType::Ready2Hit, false, false, false, false, false, false, false},
                    ShowCase{GameStateType::Ready2Hit, true, true, false, false, false, false, false},
                    ShowCase{GameStateType::ThrowWait, true, false, true, false, true, true, false},
                    ShowCase{GameStateType::ThrowStart, true, false, true, false, true, true, true},
                    ShowCase{GameStateType::Throw, true, false, true, false, false, false, false},
                    ShowCase{GameStateType::ThrowEnd, true, false, true, false, false, false, false},
                    ShowCase{GameStateType::TurnEnd, true, false, true, false, false, false, false},
                    ShowCase{GameStateType::BatterAdmission, true, false, false, false, false, false, false}),
    [](const auto& info) {
        // Test names must be unique within the suite. Ready2Hit occurs three times, so the state
        // alone is not enough; the suffixes tell the rows apart as Fields, Bats and FieldsSim.
        const ShowCase& c = info.param;
        return std::string(engine::EnumName(c.state)) + (c.userFields ? "Fields" : "Bats") + (c.simulated ? "Sim" : "");
    });

} // namespace
