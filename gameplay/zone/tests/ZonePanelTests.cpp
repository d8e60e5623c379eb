// The zone panels over a running match: the strike zone and its pitch marks, the timing slider,
// the tracking rings, the pitch list, the pitch marker and the minimap, and the camera shots that
// place them on screen.
#include "engine/core/Math.h"
#include "ball/BallManager.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/BallTrackingUI.h"
#include "gameplay/zone/HitTimingUI.h"
#include "gameplay/zone/MiniMapUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/PitchPointUI_v2.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "match/game/GameUtil.h"
#include "match/game/MatchUtility.h"
#include "match/live/HitInfo.h"
#include "match/modules/Module.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "model/PitchUseRate.h"
#include "app/GameSetting.h"
#include "engine/core/Format.h"
#include "tables/BallData.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/StringTBL.h"
#include "testing/ZonePanelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Match::GameStateType;
using Match::HitResult;
using State = Match::GameStateType;

// Gives the enumerator's name for failure messages, so a failing table row can be told from its
// text.
template <class E>
std::string N(E e) {
    return engine::EnumName(e);
}

// Adds a way to fill the pitch log to the running match of the base fixture. The tests steer that
// match through info(), shared(), attack() and gm, then read the panels' state.
class ZonePanelTest : public zone_test::ZonePanelMatch {
protected:
    // Replaces the log with count pitches. Pitch i, counted from 1, crosses at x = 0.02 * i, so a
    // mark's place tells which pitch it shows: the fifth is at 0.10.
    void Records(int count) {
        info().ClearPitchingData();
        const HitResult results[] = {HitResult::Strike, HitResult::Ball, HitResult::Foul, HitResult::StrikeOut};
        for (int i = 1; i <= count; ++i) {
            // AddPitchingData is given only the point, so the result is set on the shared state
            // first. Counting from 1, the first pitch gets results[1], a Ball, and the fourth
            // wraps to Strike.
            shared().SetHitResult(results[i % 4]);
            info().AddPitchingData(engine::Vector2(0.02f * static_cast<float>(i), 0.8f));
        }
    }
};

// A module that only answers that the match is watched.
class WatchedModule : public Match::Module {
public:
    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::SingleView; }
};

// Swaps the running module for a watched one while alive.
class Watched {
public:
    // slot refers to the manager's own module pointer, so writing to it changes what the running
    // match sees. The manager has to outlive this object.
    explicit Watched(Match::GameManager& gm) : slot(gm.gameModule->curModule) {
        // The real module is moved out before the slot is overwritten; assigning the new one first
        // would destroy it.
        kept = std::move(slot);
        slot = std::make_unique<WatchedModule>();
    }
    // Moving the kept module back also destroys the watched one.
    ~Watched() { slot = std::move(kept); }

private:
    std::unique_ptr<Match::Module>& slot;
    std::unique_ptr<Match::Module> kept;
};

// ---- strike zone and pitch log ----

TEST_F(ZonePanelTest, PitchMarksShowTheLastTenPitchesInOrder) {
    // The camera view is set first because the marks and the expected places are both projected
    // through it.
    BatterView();
    engine::Ref<StrikeZoneUI> zone = Panel<StrikeZoneUI>("StrikeZoneUI");
    ASSERT_EQ(zone->img_ball.size(), 10u);
    // Only the copies serve as marks; the template stays hidden after Init.
    EXPECT_FALSE(zone->img_PitchResult->gameObject()->ActiveSelf());
    struct Case {
        int records;
        int firstShown; // 1-based number of the first pitch shown
    };
    // The counts cover an empty log, a part-filled one, an exactly full one and an overflowing
    // one. With 14 pitches the first four drop out, so the first shown is number 5.
    for (const Case& c : {Case{0, 0}, Case{3, 1}, Case{10, 1}, Case{14, 5}}) {
        Records(c.records);
        // Switched on by hand so that there is something to hide: with no held log, Refresh_Log
        // has to turn it off.
        zone->pitchLog->SetActive(true);
        zone->Refresh_Log(false);
        EXPECT_FALSE(zone->pitchLog->ActiveSelf());
        const int shown = std::min(10, c.records);
        for (int i = 0; i < 10; ++i) {
            engine::Ref<engine::Object> mark = zone->img_ball[static_cast<size_t>(i)]->gameObject();
            ASSERT_EQ(mark->ActiveSelf(), i < shown) << c.records << " mark " << i;
            if (i >= shown) continue;
            // Undoes the spacing of Records. For 14 pitches, mark 0 belongs at 0.02 * 5 = 0.10 and
            // mark 9 at 0.02 * 14 = 0.28.
            const float x = 0.02f * static_cast<float>(c.firstShown + i);
            const engine::Vector2 screen = Match::GameUtil::GameWorldToScreen(engine::Vector3(x, 0.8f, 0));
            EXPECT_NEAR(mark->transform()->position().x, screen.x, 1e-3f) << c.records << " mark " << i;
            EXPECT_NEAR(mark->transform()->position().y, screen.y, 1e-3f);
            EXPECT_TRUE(zone->img_ball[static_cast<size_t>(i)]->sprite) << "the match atlas has the mark";
        }
    }
}

TEST_F(ZonePanelTest, PitchMarkSpriteFollowsTheResult) {
    struct Case {
        HitResult result;
        const char* sprite;
    };
    // Both strike results and all three ball results are listed. Foul, GroundBall and None stand
    // for the default branch, which gives the hit icon.
    const Case cases[] = {
        {HitResult::Strike, "ID_ICON_STRIKE"},    {HitResult::StrikeOut, "ID_ICON_STRIKE"},
        {HitResult::Ball, "ID_ICON_BALL"},        {HitResult::HitByPitch, "ID_ICON_BALL"},
        {HitResult::Balls, "ID_ICON_BALL"},       {HitResult::Foul, "ID_ICON_HIT"},
        {HitResult::GroundBall, "ID_ICON_HIT"},   {HitResult::None, "ID_ICON_HIT"},
    };
    for (const Case& c : cases) EXPECT_EQ(StrikeZoneUI::MarkSpriteName(c.result), c.sprite) << N(c.result);
}

TEST_F(ZonePanelTest, StrikeZoneShowsByStateAndNeverInAWatchedMatch) {
    engine::Ref<StrikeZoneUI> zone = Panel<StrikeZoneUI>("StrikeZoneUI");
    struct Case {
        State state;
        HitResult result;
        bool steal;
        Match::BaseType hold;
        // Visibility set before the state is entered. It is the opposite of shown wherever the
        // state has to change it, so a panel that did nothing would fail.
        bool before;
        bool shown;
    };
    using Match::BaseType;
    // Only TurnEnd carries the earlier visibility over, hence its rows with equal before and
    // shown. A steal or a hold on Base_1 breaks that, while hold None and Max both count as no
    // hold.
    const Case cases[] = {
        {State::BatterAdmission, HitResult::None, false, BaseType::Max, true, false},
        {State::Ready2Hit, HitResult::None, false, BaseType::Max, false, true},
        {State::ThrowRelease, HitResult::None, false, BaseType::Max, false, true},
        {State::ThrowWait, HitResult::None, false, BaseType::Max, true, false},
        {State::ThrowStart, HitResult::None, false, BaseType::Max, true, false},
        {State::ThrowEnd, HitResult::Ball, false, BaseType::Max, false, true},
        {State::ThrowEnd, HitResult::Strike, false, BaseType::Max, false, true},
        {State::ThrowEnd, HitResult::Foul, false, BaseType::Max, true, false},
        {State::ThrowEnd, HitResult::StrikeOut, false, BaseType::Max, true, false},
        {State::TurnEnd, HitResult::None, false, BaseType::Max, true, true},
        {State::TurnEnd, HitResult::None, false, BaseType::Max, false, false},
        {State::TurnEnd, HitResult::None, true, BaseType::Max, true, false},
        {State::TurnEnd, HitResult::None, false, BaseType::Base_1, true, false},
        {State::TurnEnd, HitResult::None, false, BaseType::None, true, true},
        {State::Hit, HitResult::None, false, BaseType::Max, true, false},
        {State::Control, HitResult::None, false, BaseType::Max, true, false},
    };
    // The second pass repeats the whole table in a watched match, where each row has to end
    // hidden.
    for (bool watched : {false, true}) {
        // The swap lasts for one pass; the pointer's destruction at the end of the loop body puts
        // the real module back.
        std::unique_ptr<Watched> view = watched ? std::make_unique<Watched>(*gm) : nullptr;
        for (const Case& c : cases) {
            shared().SetHitResult(c.result);
            info().SetStealBase(Match::BaseType::Base_2, c.steal, 0);
            info().SetHoldBase(c.hold);
            // Goes straight to the base method, so the starting visibility is set without touching
            // the animation.
            zone->UIBase::SetActive(c.before);
            zone->OnEnter(c.state);
            EXPECT_EQ(zone->isActive(), c.shown && !watched)
                << N(c.state) << " " << N(c.result) << " steal " << c.steal << " hold " << N(c.hold) << " watched " << watched;
        }
    }
}

TEST_F(ZonePanelTest, AppearAnimationPlaysOnlyAtTheFirstReadyAfterAnAdmission) {
    engine::Ref<StrikeZoneUI> zone = Panel<StrikeZoneUI>("StrikeZoneUI");
    ASSERT_TRUE(zone->anim_Active);
    struct Step {
        State state;
        bool playing;
    };
    // An admission arms the animation and the next Ready2Hit uses it up. The last three steps show
    // that a ThrowRelease in between disarms it, so the Ready2Hit after that stays still.
    const Step steps[] = {{State::Ready2Hit, false},       {State::BatterAdmission, false},
                          {State::Ready2Hit, true},        {State::ThrowRelease, false},
                          {State::Ready2Hit, false},       {State::BatterAdmission, false},
                          {State::ThrowRelease, false},    {State::Ready2Hit, false}};
    for (const Step& step : steps) {
        zone->OnEnter(step.state);
        EXPECT_EQ(zone->anim_Active->IsPlaying(), step.playing) << N(step.state);
        // Stopped after each step, so that the next check sees only what its own state started.
        zone->anim_Active->Stop();
    }
}

// The zone image covers the zone's projection, in reference units, at its centre on screen.
TEST_F(ZonePanelTest, StrikeZoneFollowsTheCameraOnEveryScreen) {
    engine::Ref<StrikeZoneUI> zone = Panel<StrikeZoneUI>("StrikeZoneUI");
    engine::Vector3 sizeAt720;
    // Two aspect ratios, 16:9 and 20:9, tell a size that follows the height from one that follows
    // the width.
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        // Screen first, then camera view, then Refresh: each step works with what the one before
        // has set.
        SetScreen(width, height);
        BatterView();
        zone->Refresh();
        const engine::Rect expected = Match::GameUtil::GetStrikeZoneSize();
        engine::Vector3 size;
        const engine::Vector3 at = zone->GetStrike2PitchPoint(size);
        // Rules out an empty projection, with which the comparisons below would pass at zero size.
        EXPECT_GT(expected.width, 20) << width;
        // GetStrike2PitchPoint multiplies the image's size by its scale, so this checks that
        // Resize's scale really yields the projected size.
        EXPECT_NEAR(size.x, expected.width, 1e-3f) << width;
        EXPECT_NEAR(size.y, expected.height, 1e-3f) << width;
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << width;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << width;
        // The first pass only stores its size for the second to compare with.
        if (width == 1280) {
            sizeAt720 = size;
        } else {
            // The vertical view is fixed: the reference size is the same on both screens.
            EXPECT_NEAR(size.x, sizeAt720.x, 0.01f);
            EXPECT_NEAR(size.y, sizeAt720.y, 0.01f);
        }
    }
}

// ---- timing slider ----

TEST_F(ZonePanelTest, TimingSliderIsHalfThePlusOneTiming) {
    engine::Ref<HitTimingUI> timing = Panel<HitTimingUI>("HitTimingUI");
    struct Case {
        float timing;
        float value;
    };
    // The value is (timing + 1) / 2 held within 0 and 1: -0.5 gives 0.25, while 2.5 would give
    // 1.75 and stops at 1. The rows at -3 and 2.5 lie beyond the ends.
    for (const Case& c : {Case{-3, 0}, Case{-1, 0}, Case{-0.5f, 0.25f}, Case{0, 0.5f}, Case{0.5f, 0.75f},
                          Case{1, 1}, Case{2.5f, 1}}) {
        Match::HitInfo hit;
        hit.hitTiming = c.timing;
        info().SetHitInfo(hit);
        timing->Apply();
        EXPECT_FLOAT_EQ(timing->slider->value(), c.value) << c.timing;
    }
}

TEST_F(ZonePanelTest, TimingShowsOnlyAfterARealSwingThatIsNoHomeRun) {
    // One panel serves all rows, so a row that expects it hidden also checks that an earlier row's
    // visibility does not linger.
    engine::Ref<HitTimingUI> timing = Panel<HitTimingUI>("HitTimingUI");
    struct Case {
        State state;
        bool swung;
        batter_swing swing;
        HitResult result;
        bool bunt;
        bool shown;
    };
    // The first four rows cover the states that show the timing. The rest each break one
    // condition: a home run, no swing, an empty swing type, a bunt told by the swing type or by
    // the ready flag alone, and two states that never show it.
    const Case cases[] = {
        {State::Throw, true, batter_swing::hit_normal, HitResult::None, false, true},
        {State::Hit, true, batter_swing::hit_power, HitResult::GroundBall, false, true},
        {State::ThrowEnd, true, batter_swing::miss, HitResult::Strike, false, true},
        {State::TurnEnd, true, batter_swing::foul, HitResult::Foul, false, true},
        {State::TurnEnd, true, batter_swing::hit_homerun_1, HitResult::Homerun, false, false},
        {State::Throw, false, batter_swing::hit_normal, HitResult::None, false, false},
        {State::Throw, true, batter_swing::none, HitResult::None, false, false},
        {State::Throw, true, batter_swing::bunt_swing, HitResult::None, false, false},
        {State::Throw, true, batter_swing::hit_normal, HitResult::None, true, false},
        {State::Ready2Hit, true, batter_swing::hit_normal, HitResult::None, false, false},
        {State::Control, true, batter_swing::hit_normal, HitResult::GroundBall, false, false},
    };
    for (const Case& c : cases) {
        info().isSwing = c.swung;
        shared().swingType = c.swing;
        shared().SetHitResult(c.result);
        shared().isBuntReady = c.bunt;
        timing->OnEnter(c.state);
        EXPECT_EQ(timing->isActive(), c.shown) << N(c.state) << " " << N(c.swing) << " " << N(c.result) << " bunt " << c.bunt;
    }
}

TEST_F(ZonePanelTest, TimingLabelsAndSpeedTextComeFromTheStringsInEveryLanguage) {
    // Checks that each text exists in languages 0 to 4, before the labels themselves are compared
    // in two of them.
    for (int id : {HitTimingUI::kFastString, HitTimingUI::kLateString, PitchPointUI::kVelocityString})
        for (int language = 0; language < 5; ++language)
            EXPECT_FALSE(StringTBL::GetString(id, language).empty()) << id << " language " << language;
    std::vector<std::string> early;
    for (int language : {0, 1}) {
        // The language is set before the panel is made, and each language gets a new panel, since
        // the labels are read right after its creation.
        GameSetting::Language = language;
        engine::Ref<HitTimingUI> timing = Panel<HitTimingUI>("HitTimingUI");
        early.push_back(timing->text_Fast->text);
        EXPECT_EQ(timing->text_Late->text, StringTBL::GetString(HitTimingUI::kLateString, language));
    }
    GameSetting::Language = 1;
    // Two different texts prove that the label follows the language; a fixed label would pass a
    // check for mere presence.
    EXPECT_NE(early[0], early[1]);
    EXPECT_EQ(early[1], "Early");
}

// ---- tracking rings ----

TEST_F(ZonePanelTest, OuterRingShrinksFromTheTimingSizeToTheInnerSize) {
    // Both sizes are read from the table, so the expectations move along when the table is
    // changed.
    const float inner = DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_UI);
    const float timingSize = DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_Timing_UI);
    // The ring can only shrink if it starts out larger than the inner one.
    ASSERT_GT(timingSize, inner);
    struct Case {
        float z;
        float size;
    };
    const float z0 = 18;
    // OutterScale gives a fraction of the timing size, hence the multiplication. From z0 = 18,
    // half way at 9 gives the mean of both sizes. At 36 the ring stays at full size, and behind
    // the plate at -1 it stays at the inner size.
    for (const Case& c : {Case{z0, timingSize}, Case{z0 * 2, timingSize}, Case{z0 / 2, (inner + timingSize) / 2},
                          Case{0, inner}, Case{-1, inner}})
        EXPECT_NEAR(BallTrackingUI::OutterScale(c.z, z0, inner, timingSize) * timingSize, c.size, 1e-3f) << c.z;

    engine::Ref<BallTrackingUI> tracking = Panel<BallTrackingUI>("BallTracking");
    // The image itself has the timing size, so a scale of 1 shows the ring at its largest.
    EXPECT_EQ(tracking->img_Outter->rectTransform()->sizeDelta(), engine::Vector2(timingSize, timingSize));
    EXPECT_TRUE(tracking->rotationUI.go_Default->ActiveSelf());
}

TEST_F(ZonePanelTest, TrackingShowsInTheThrowAndHidesItsRingsUntilTheBallComes) {
    engine::Ref<BallTrackingUI> tracking = Panel<BallTrackingUI>("BallTracking");
    for (State state : {State::Ready2Hit, State::ThrowStart, State::Throw, State::Hit, State::ThrowEnd, State::TurnEnd}) {
        tracking->OnEnter(state);
        // The panel is entered through six states in a row, so the hidden ones also show that
        // leaving Throw or ThrowEnd takes it away again.
        EXPECT_EQ(tracking->isActive(), state == State::Throw || state == State::ThrowEnd) << N(state);
    }
    // Entering Throw shows the panel but not yet the outer ring, which waits for the ball.
    tracking->OnEnter(State::Throw);
    EXPECT_FALSE(tracking->img_Outter->gameObject()->ActiveSelf());
    // No pitch in flight: the rings stay hidden.
    tracking->OnUpdate(State::Throw);
    EXPECT_FALSE(tracking->img_Outter->gameObject()->ActiveSelf());
    EXPECT_FALSE(tracking->img_Inner->gameObject()->ActiveSelf());
}

TEST_F(ZonePanelTest, TrackingMarkIsThePitchAnimation) {
    engine::Ref<BallTrackingUI> tracking = Panel<BallTrackingUI>("BallTracking");
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(100004);
    // The row's animation name is compared below, so an absent row has to end the test here.
    ASSERT_NE(row, nullptr);
    tracking->rotationUI.SetSelectPitchType(100004);
    // Counts the visible marks. Without it, an animation name that no mark carries would pass,
    // because each mark would then be hidden as expected.
    int shown = 0;
    for (const engine::Ref<engine::Object>& mark : tracking->rotationUI.go_Obj) {
        EXPECT_EQ(mark->ActiveSelf(), mark->Name() == row->animation) << mark->Name();
        shown += mark->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    // An unknown pitch changes nothing.
    tracking->rotationUI.SetSelectPitchType(42);
    for (const engine::Ref<engine::Object>& mark : tracking->rotationUI.go_Obj)
        EXPECT_EQ(mark->ActiveSelf(), mark->Name() == row->animation);
}

// ---- pitch list ----

TEST_F(ZonePanelTest, PitchListSkipsEmptyAndLowSlotsAndMovesTheRestUp) {
    engine::Ref<BallCompetenceUI> list = Panel<BallCompetenceUI>("BallCompetenceUI");
    std::shared_ptr<Match::Player> pitcher = defense().pitcher();
    ASSERT_TRUE(pitcher && pitcher->playerAttribute);
    // The use rate is optional on a player, but the counts and the percentage text below need one.
    if (!pitcher->pitchUseRate) pitcher->pitchUseRate = std::make_unique<PlayerPitchUseRate>(*pitcher);
    // Three pitches of the second slot, one of the first.
    for (PitchType slot : {PitchType::Pitch02, PitchType::Pitch02, PitchType::Pitch02, PitchType::Pitch01})
        pitcher->pitchUseRate->AddPitchCount(slot);
    // PitchStat() returns a const array. The cast lets each row write its ids into the pitcher's
    // own slots, which are put back from kept at the end.
    auto& slots = const_cast<std::array<PlayerPitchStat, 5>&>(pitcher->playerAttribute->PitchStat());
    const std::array<PlayerPitchStat, 5> kept = slots;
    struct Case {
        std::array<int, 5> ids;
        // The ids expected on screen, from the top. Items beyond its length have to be hidden.
        std::vector<int> listed;
    };
    // Zero is an empty slot, and 99999 and 12 lie below the lowest listed id. In the second row
    // the fifth slot's 100002 therefore moves up to the third item, and in the third row 100003
    // moves to the first.
    const Case cases[] = {
        {{100001, 100004, 100005, 0, 0}, {100001, 100004, 100005}},
        {{100001, 99999, 100005, 0, 100002}, {100001, 100005, 100002}},
        {{12, 0, 0, 0, 100003}, {100003}},
        {{100001, 100002, 100003, 100004, 100005}, {100001, 100002, 100003, 100004, 100005}},
    };
    for (const Case& c : cases) {
        for (size_t j = 0; j < 5; ++j) slots[j].pitchTID = c.ids[j];
        list->Refresh(pitcher.get(), nullptr);
        for (size_t i = 0; i < 5; ++i) {
            const bool filled = i < c.listed.size();
            ASSERT_EQ(list->pitchType[i]->gameObject()->ActiveSelf(), filled) << "item " << i;
            if (filled) {
                EXPECT_EQ(list->pitchType[i]->txt_type->text, Manage::Utility::GetPitchTypeEngString(c.listed[i]));
            }
        }
        // The first listed pitch sits in slot 0 in every case but the third.
        if (c.ids[0] > BallCompetenceUI::kLowestPitchTID) {
            // The percentage is cut to a whole number, not rounded. It belongs to Pitch01, so it
            // can be compared only when the first slot is itself listed.
            EXPECT_EQ(list->pitchType[0]->txt_gage->text,
                      std::to_string(static_cast<int>(pitcher->pitchUseRate->GetPitchUseRate(PitchType::Pitch01))));
        }
    }
    // The same pitches in every language the texts have: each is written in the language set.
    const int language = GameSetting::Language;
    // Relies on the last row above having left 100001 to 100005 in the slots, so item i shows id
    // 100001 + i.
    for (int other = 0; other < 5; ++other) {
        GameSetting::Language = other;
        list->Refresh(pitcher.get(), nullptr);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(list->pitchType[i]->txt_type->text, Manage::Utility::GetPitchTypeEngString(100001 + static_cast<int>(i)))
                << "language " << other << ", item " << i;
    }
    // The language is a global setting and the slots belong to the match's player, so both are
    // restored by hand.
    GameSetting::Language = language;
    slots = kept;
}

TEST_F(ZonePanelTest, PitchListStandsOnTheBattersOpenSide) {
    engine::Ref<BallCompetenceUI> list = Panel<BallCompetenceUI>("BallCompetenceUI");
    engine::Ref<StrikeZoneUI> zone = Panel<StrikeZoneUI>("StrikeZoneUI");
    // The list takes its place from this image, so it is given the real strike zone's one.
    list->img_StrikeZone = zone->img_StrikeZone;
    // A scale other than 1, and different in x and y, shows whether the list reckons with the
    // zone's displayed width.
    zone->img_StrikeZone->transform()->SetLocalScale(engine::Vector3(1.5f, 2, 1));
    // The sum is a gap of 40 and half the zone's width, both scaled by 1.5, plus one unscaled grid
    // cell. For a zone 100 wide that is 60 + 75 + the cell's width.
    const float offset = 40 * 1.5f + zone->img_StrikeZone->rectTransform()->Width() / 2 * 1.5f + list->grid->cellSize.x;
    struct Case {
        bool userBats;
        bool left;
        float x;
    };
    // The sign turns with the batter's hand and again with the side the user plays. Changing both
    // cancels out, so a right-handed batter seen while batting and a left-handed one seen while
    // fielding share +offset.
    const Case cases[] = {{true, false, offset}, {true, true, -offset}, {false, false, -offset}, {false, true, offset}};
    for (const Case& c : cases) {
        // In this match the user bats in the top half and fields in the bottom half; the assertion
        // below confirms it before the place is checked.
        info().SetInningType(c.userBats ? Match::InningType::Top : Match::InningType::Bottom);
        ASSERT_EQ(attack().isMyTeam(), c.userBats);
        std::shared_ptr<Match::Player> batter = attack().curBatter();
        ASSERT_TRUE(batter);
        batter->isLeftHand = c.left;
        list->Reposition();
        EXPECT_FLOAT_EQ(list->transform()->localPosition().x, c.x) << c.userBats << " left " << c.left;
    }
}

// ---- pitch marker ----

TEST_F(ZonePanelTest, PitchMarkerShowsByStateAndHitResult) {
    engine::Ref<PitchPointUI> point = Panel<PitchPointUI>("PitchPointUI");
    // Panel creation has run Init, which replaces the member's default ratio with the table's
    // value and hides the info object.
    EXPECT_FLOAT_EQ(point->defaultShowRatio, DefaultCommonTBL::GetData(DefaultCommonData::DefaultShowRatio));
    EXPECT_FALSE(point->go_PitchInfo->ActiveSelf());
    struct Case {
        State state;
        HitResult result;
        bool before;
        bool shown;
    };
    // TurnEnd appears with both earlier visibilities because it keeps either one. The other rows
    // start from the opposite of what they expect, so the state itself has to bring the change.
    const Case cases[] = {
        {State::ThrowStart, HitResult::None, false, true},  {State::ThrowStart, HitResult::Balls, true, false},
        {State::Throw, HitResult::Strike, false, true},     {State::Throw, HitResult::Balls, true, false},
        {State::ThrowEnd, HitResult::Ball, false, true},    {State::ThrowEnd, HitResult::Strike, false, true},
        {State::ThrowEnd, HitResult::Foul, true, false},    {State::ThrowEnd, HitResult::Balls, true, false},
        {State::TurnEnd, HitResult::None, true, true},      {State::TurnEnd, HitResult::None, false, false},
        {State::Ready2Hit, HitResult::None, true, false},   {State::Hit, HitResult::None, true, false},
    };
    for (const Case& c : cases) {
        shared().SetHitResult(c.result);
        // Set through the base so that no state logic runs before OnEnter.
        point->UIBase::SetActive(c.before);
        point->OnEnter(c.state);
        EXPECT_EQ(point->isActive(), c.shown) << N(c.state) << " " << N(c.result);
    }
}

TEST_F(ZonePanelTest, SpeedTextCarriesTheColourWordFirst) {
    engine::Ref<PitchPointUI> point = Panel<PitchPointUI>("PitchPointUI");
    // Called directly, so the texts are checked without going through the Throw state and its ball
    // type condition.
    point->SetPitchInfo();
    const std::string speed = std::to_string(Match::GameUtil::CalcPitchSpeedForUI(info().ballReachTime()));
    // The expected text is built with the same two values in the same order: the colour word, then
    // the speed. Swapping them in SetPitchInfo would fail here.
    EXPECT_EQ(point->text_Velocity->text,
              engine::Format(StringTBL::GetString(PitchPointUI::kVelocityString, 1), "white", speed));
    EXPECT_EQ(point->text_PitchType->text, Manage::Utility::GetPitchTypeEngString(info().pitchTID()));
}

TEST_F(ZonePanelTest, PitchMarkerWaitsHiddenAtTheCrossingPointThenShowsItAtTheEnd) {
    BatterView();
    // ThrowStart places the marker only while the user bats, so the check on its early position
    // depends on this.
    ASSERT_TRUE(attack().isMyTeam());
    engine::Ref<PitchPointUI> point = Panel<PitchPointUI>("PitchPointUI");
    // The crossing point is written directly, and away from the origin, so that a marker left at a
    // default place would be noticed.
    gm->ballMgr->splineZeroPos = engine::Vector2(0.1f, 0.9f);
    const engine::Vector2 screen = Match::GameUtil::GameWorldToScreen(engine::Vector3(0.1f, 0.9f, 0));
    shared().SetHitResult(HitResult::None);
    point->OnEnter(State::ThrowStart);
    // Hidden, yet already at the crossing point, as the next two checks show.
    EXPECT_FALSE(point->img_Picker->gameObject()->ActiveSelf());
    EXPECT_NEAR(point->pickerPos().x, screen.x, 1e-3f);
    EXPECT_NEAR(point->pickerPos().y, screen.y, 1e-3f);
    // ThrowEnd shows the panel only for Ball or Strike. With the result still None, OnEnter would
    // return before it reached the marker.
    shared().SetHitResult(HitResult::Ball);
    point->OnEnter(State::ThrowEnd);
    EXPECT_TRUE(point->img_Picker->gameObject()->ActiveSelf());
    point->OnEnter(State::TurnEnd);
    // TurnEnd leaves the panel visible and hides the marker itself, so the marker's own flag is
    // what has to be read.
    EXPECT_FALSE(point->img_Picker->gameObject()->ActiveSelf());
}

TEST_F(ZonePanelTest, PitchInfoShowsAtTheTurnResultForTheBattingSideOrAPitchedBall) {
    engine::Ref<PitchPointUI> point = Panel<PitchPointUI>("PitchPointUI");
    struct Case {
        bool userBats;
        BallType ball;
        bool shown;
    };
    // The batting user gets the info even for a hit ball. The fielding user gets it for a pitched
    // or caught ball, but not for a hit or thrown one.
    const Case cases[] = {
        {true, BallType::HitBall, true},    {false, BallType::PitchBall, true}, {false, BallType::CatchBall, true},
        {false, BallType::HitBall, false},  {false, BallType::ThrowBall, false},
    };
    for (const Case& c : cases) {
        info().SetInningType(c.userBats ? Match::InningType::Top : Match::InningType::Bottom);
        ASSERT_EQ(attack().isMyTeam(), c.userBats);
        gm->ballMgr->ballType = c.ball;
        // The handler only ever switches the object on, so each row starts with it off; otherwise
        // a shown row would carry over into the next.
        point->go_PitchInfo->SetActive(false);
        // Raised through the match's interface rather than by calling the panel, so the delegate
        // attached in Init is tested too.
        ui().OnTurnResult(Match::TurnResult::Ball, nullptr);
        EXPECT_EQ(point->go_PitchInfo->ActiveSelf(), c.shown) << c.userBats << " " << N(c.ball);
    }
}

// ---- second pitch marker ----

// A straight pitch of five points toward the plate along -z, the crossing point at its end.
BallData StraightPitch() {
    BallData data;
    // Has to equal the number of points added below.
    data.count = 5;
    // The points lie 4.3 apart, at 0, 4.3, 8.6, 12.9 and 17.2. SPMin and SPMax get the same ones,
    // so the two bounds leave no spread and the path is the same on each run.
    for (int i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        data.SPMin.emplace_back(0.0f, 0.0f, 4.3f * f);
        data.SPMax.emplace_back(0.0f, 0.0f, 4.3f * f);
    }
    return data;
}

// An image that does not exist counts as not shown.
bool Shown(const engine::Ref<engine::Image>& image) { return image && image->gameObject()->ActiveSelf(); }

TEST_F(ZonePanelTest, TheSecondMarkerShowsTheBallOrItsEndPointByTheRelease) {
    engine::Ref<PitchPointUI_v2> point = Panel<PitchPointUI_v2>("PitchPointUI_v2");
    EXPECT_FLOAT_EQ(point->defaultShowRatio, DefaultCommonTBL::GetData(DefaultCommonData::DefaultShowRatio));
    // The last 80 % of the path shown, so that the ball is followed from its first fifth.
    point->defaultShowRatio = 0.2f;
    gm->ballMgr->BuildSplinePoint(StraightPitch(), 1.0f, engine::Vector3(0, 1.8f, 18.44f), engine::Vector3(0.1f, 0.9f, 0),
                                  false);
    // Matches the x and y of the path's start, so the indicator and the ball set out from the same
    // place.
    info().pitchInfo.indicatorStartPos = engine::Vector2(0, 1.8f);
    struct Case {
        Match::PitchRelease release;
        bool follows;
        bool endPoint;
    };
    // Bad and Normal give the end point only, Good the travelling ball only. Perfect has no case
    // in StartThrow, so both flags stay cleared.
    const Case cases[] = {{Match::PitchRelease::Bad, false, true},
                          {Match::PitchRelease::Normal, false, true},
                          {Match::PitchRelease::Good, true, false},
                          {Match::PitchRelease::Perfect, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(N(c.release));
        // With None the panel is visible in ThrowStart and Throw, so the release alone decides
        // what appears.
        shared().SetHitResult(HitResult::None);
        info().pitchInfo.pitchRelease = c.release;
        // The same panel goes through all four releases, so ThrowStart also has to clear the flags
        // and images of the pitch before.
        point->OnEnter(State::ThrowStart);
        ASSERT_TRUE(point->isActive());
        EXPECT_EQ(point->isBallFollowActive, c.follows);
        EXPECT_EQ(point->isFinalPosActive, c.endPoint);
        for (const auto& image : {point->img_Ball, point->img_BallEndPoint, point->img_finalPoint})
            EXPECT_FALSE(Shown(image));
        point->OnEnter(State::Throw);
        EXPECT_EQ(Shown(point->img_BallEndPoint), c.endPoint);
        // At the release the ball is short of the shown part of its path; halfway it is in it.
        gm->ballMgr->UpdateBallLocation(0.0f, 1.0f);
        point->OnUpdate(State::Throw);
        EXPECT_FALSE(Shown(point->img_Ball));
        gm->ballMgr->pitchRatio = 0;
        // 0.6 of the flight is past the hidden first fifth, so a point to follow exists here.
        gm->ballMgr->UpdateBallLocation(0.6f, 1.0f);
        point->OnUpdate(State::Throw);
        // For the other releases the ball has reached the same place, yet its image stays hidden:
        // the flag, not the position, makes the difference.
        EXPECT_EQ(Shown(point->img_Ball), c.follows);
        EXPECT_FALSE(Shown(point->img_finalPoint));
    }
    // An intentional walk shows nothing during the throw.
    shared().SetHitResult(HitResult::Balls);
    // Balls makes ShownIn answer false at ThrowStart, so OnEnter hides the panel that the loop
    // left visible.
    point->OnEnter(State::ThrowStart);
    EXPECT_FALSE(point->isActive());
}

TEST_F(ZonePanelTest, TheSecondMarkersIconTellsStrikeBallOrACarelessPitchAtTheCrossingPoint) {
    BatterView();
    engine::Ref<PitchPointUI_v2> point = Panel<PitchPointUI_v2>("PitchPointUI_v2");
    ASSERT_TRUE(point->atlas);
    // Works out the zone that strikeZoneSize returns on the next line, so it has to be called
    // first.
    Match::MatchUtility::CalcStrikeZone();
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    // The zone's x and y are a corner, so adding half of each side gives its centre.
    const engine::Vector2 inZone(zone.x + zone.width / 2, zone.y + zone.height / 2);
    // Three widths from the left corner is two widths beyond the right edge, at the same height,
    // so only the sideways distance puts it outside.
    const engine::Vector2 outside(zone.x + zone.width * 3, zone.y + zone.height / 2);
    using Careless = CarelessPitchType;
    struct Case {
        engine::Vector2 crossing;
        Careless careless;
        bool hit;
        bool swing;
        const char* icon;
    };
    // In the zone the icon is a strike even for a hit ball. Outside, a swing without a hit is a
    // strike and a swing with one is a ball. A careless pitch overrides both, as the last three
    // rows show.
    const Case cases[] = {
        {inZone, Careless::Max, false, false, PitchPointUI_v2::kStrikeIcon},
        {inZone, Careless::Max, true, false, PitchPointUI_v2::kStrikeIcon},
        {outside, Careless::Max, false, true, PitchPointUI_v2::kStrikeIcon},
        {outside, Careless::Max, true, true, PitchPointUI_v2::kBallIcon},
        {outside, Careless::Max, false, false, PitchPointUI_v2::kBallIcon},
        {inZone, Careless::CenterPitch, false, false, PitchPointUI_v2::kErrorIcon},
        {outside, Careless::HitByPitch, false, false, PitchPointUI_v2::kErrorIcon},
        {outside, Careless::WildPitch, false, true, PitchPointUI_v2::kErrorIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0},{1} {2} hit {3} swing {4}", c.crossing.x, c.crossing.y, N(c.careless), c.hit,
                                    c.swing));
        gm->ballMgr->splineZeroPos = c.crossing;
        info().pitchInfo.carelessPitch = c.careless;
        shared().isHit = c.hit;
        info().isSwing = c.swing;
        // Keeps the panel visible at ThrowEnd. The result stays Ball even in rows that expect the
        // strike icon, which shows that the icon does not come from it.
        shared().SetHitResult(HitResult::Ball);
        // Both images are switched on by hand, so that ThrowEnd has to hide them.
        point->img_Ball->gameObject()->SetActive(true);
        point->img_BallEndPoint->gameObject()->SetActive(true);
        point->OnEnter(State::ThrowEnd);
        EXPECT_FALSE(Shown(point->img_Ball));
        EXPECT_FALSE(Shown(point->img_BallEndPoint));
        ASSERT_TRUE(Shown(point->img_finalPoint));
        // The sprite's name is read next, so a null sprite has to stop the test before that.
        ASSERT_TRUE(point->img_finalPoint->sprite);
        EXPECT_EQ(point->img_finalPoint->sprite->Name(), c.icon);
        const engine::Vector2 screen =
            Match::GameUtil::GameWorldToScreen(engine::Vector3(c.crossing.x, c.crossing.y, 0));
        EXPECT_NEAR(point->pickerPos().x, screen.x, 1e-3f);
        EXPECT_NEAR(point->pickerPos().y, screen.y, 1e-3f);
    }
    point->OnEnter(State::TurnEnd);
    // TurnEnd leaves the panel itself active; only its images go.
    EXPECT_TRUE(point->isActive());
    EXPECT_FALSE(Shown(point->img_finalPoint));
}

TEST_F(ZonePanelTest, AnIconTheAtlasLacksIsLoggedAndLeavesTheIconAsItWas) {
    engine::Ref<PitchPointUI_v2> point = Panel<PitchPointUI_v2>("PitchPointUI_v2");
    // A valid icon is set first, so there is one to keep. Without it the later comparison would be
    // between two null sprites and prove nothing.
    point->SetFinalPointImage(PitchPointUI_v2::kBallIcon);
    const engine::Ref<engine::Sprite> kept = point->img_finalPoint->sprite;
    ASSERT_TRUE(kept);
    point->SetFinalPointImage("ID_ICON_NONE");
    EXPECT_EQ(point->img_finalPoint->sprite, kept);
    EXPECT_TRUE(LogContains("[PitchPointUI_v2] sprite(ID_ICON_NONE) is not in the atlas"));
}

// ---- minimap ----

TEST_F(ZonePanelTest, MinimapPutsHomeAndSecondAtTheMapsBottomAndTopCorners) {
    engine::Ref<MiniMapUI> map = Panel<MiniMapUI>("MinimapUI");
    // Works out the stadium and map sizes that the checks and MapPosition rely on.
    map->ResizeMinimapUI();
    EXPECT_NEAR(map->stadiumSize.x, 38.2f, 0.05f);
    EXPECT_NEAR(map->stadiumSize.y, 38.5f, 0.05f);
    const engine::Vector2 picture = map->widget_Minimap->Size();
    // The field stands on its corner, so the map's extent is the picture's diagonal: a 100 by 100
    // picture would give about 141.4.
    const float d = std::sqrt(picture.x * picture.x + picture.y * picture.y);
    EXPECT_FLOAT_EQ(map->minimapSize.x, d);
    // Home at the bottom corner, second at the top, first at the right and third at the left.
    using Match::BaseType;
    struct Case {
        BaseType base;
        float x;
        float y;
    };
    // A corner lies half a diagonal from the centre, which is why each base has one coordinate at
    // zero.
    const float half = d / 2;
    const Case cases[] = {
        {BaseType::Base_H, 0, -half},
        {BaseType::Base_2, 0, half},
        {BaseType::Base_1, half, 0},
        {BaseType::Base_3, -half, 0},
    };
    for (const Case& c : cases) {
        const engine::Vector3 at = map->MapPosition(Match::MatchUtility::GetBasePos(c.base));
        // The bases need not fall exactly on the corners, so a deviation of up to 1.5 is allowed.
        EXPECT_NEAR(at.x, c.x, 1.5f) << N(c.base);
        EXPECT_NEAR(at.y, c.y, 1.5f) << N(c.base);
    }
}

TEST_F(ZonePanelTest, RunnerMarkerFollowsTheRunnerUntilHeIsOutOrHasScored) {
    engine::Ref<MiniMapUI> map = Panel<MiniMapUI>("MinimapUI");
    map->ResizeMinimapUI();
    // Without a runner the marker goes.
    map->SetRunnerPosition(0, nullptr);
    EXPECT_FALSE(map->item_MinimapItem[0]->ActiveSelf());
    Vark::Mechanism::Actor actor;
    actor.SetPlayerPosition(E_PLAYER_POSITION::ePP_BATTER);
    // Gives the actor the runner AI whose direction, out flag and score the rows below change.
    actor.SetRunnerAI();
    Vark::Mechanism::Actor* batter = &actor;
    ASSERT_TRUE(batter->aiRunner);
    Vark::Mechanism::RunnerAI& runner = *batter->aiRunner;
    engine::Ref<engine::Object> marker = map->item_MinimapItem[0];
    struct Case {
        Vark::Mechanism::runDirection run;
        bool out;
        bool scored;
        bool shown;
    };
    using Vark::Mechanism::runDirection;
    // The marker shows only for a runner who has a direction and is neither out nor home. Each of
    // the other rows breaks one of these conditions.
    const Case cases[] = {
        {runDirection::RunTo1B, false, false, true},
        {runDirection::RunTo1B, true, false, false},
        {runDirection::RunToH, false, true, false},
        {runDirection::None, false, false, false},
    };
    for (const Case& c : cases) {
        runner.SetRunDirection(c.run);
        runner.SetOutFlag(c.out);
        runner.SetScore(c.scored);
        // Switched on before each row, so that a hidden marker is the work of SetRunnerPosition
        // and not left over.
        marker->SetActive(true);
        map->SetRunnerPosition(0, batter);
        EXPECT_EQ(marker->ActiveSelf(), c.shown) << N(c.run) << " out " << c.out << " scored " << c.scored;
        if (c.shown) {
            // The marker stands at the actor's footprint on the map, or at the origin's map
            // position when the actor has no model.
            const engine::Vector3 at =
                map->MapPosition(batter->model ? batter->model->GetFootStepPos() : engine::Vector3());
            EXPECT_EQ(marker->transform()->localPosition(), at);
        }
    }
}

// The pitch's place on the display's zone, carried over to the map's zone by the pictures' sizes.
TEST_F(ZonePanelTest, HitPointTakesThePitchsPlaceOnTheDisplaysZone) {
    engine::Ref<MiniMapUI> map = Panel<MiniMapUI>("MinimapUI");
    engine::Ref<StrikeZoneUI> zone = Panel<StrikeZoneUI>("StrikeZoneUI");
    // A fixed size and centre instead of the camera's projection keep the expected numbers simple.
    zone->Resize(engine::Rect(0, 0, 200, 300));
    zone->Reposition(engine::Vector2(640, 360));
    engine::Vector3 shown;
    const engine::Vector3 centre = zone->GetStrike2PitchPoint(shown);
    // Confirms the displayed size on which the fractions below are based.
    ASSERT_EQ(shown, engine::Vector3(200, 300, 1));
    const engine::Vector2 small = map->img_strikeZone->rectTransform()->Size();
    const engine::Vector3 mapCentre = map->img_strikeZone->transform()->position();
    struct Case {
        engine::Vector2 offset; // on the display's zone
        engine::Vector2 expected; // on the map's zone
    };
    // An offset counts as a fraction of the 200 by 300 zone: 100 across is half of it, and so half
    // of the map zone's width. The last row's 300 is a whole height, which lies outside the zone
    // and is not held back at its edge.
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{100, 0}, {small.x / 2, 0}},
        {{-100, -150}, {-small.x / 2, -small.y / 2}},
        {{50, 300}, {small.x / 4, small.y}},
    };
    for (const Case& c : cases) {
        map->ApplyHitPoint(zone, centre + engine::Vector3(c.offset.x, c.offset.y, 0));
        const engine::Vector3 at = map->img_hitPoint->transform()->position();
        // Compared relative to the map zone's centre, so the map's own place on screen does not
        // matter.
        EXPECT_NEAR(at.x - mapCentre.x, c.expected.x, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(at.y - mapCentre.y, c.expected.y, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_TRUE(map->img_hitPoint->gameObject()->ActiveSelf());
    }
}

TEST_F(ZonePanelTest, InnerHitBoxAnchorsByTheSwingAreaMirroredForThePitcher) {
    using Pivot = UIUtil::Pivot;
    struct Case {
        SwingzoneArea area;
        Pivot batter;
        Pivot pitcher;
    };
    // The pitcher sees the zone from the other side, so left and right swap while top, bottom and
    // centre stay. None and Max name no area and fall back to the centre.
    const Case cases[] = {
        {SwingzoneArea::Top_left, Pivot::LeftTop, Pivot::RightTop},
        {SwingzoneArea::Top_center, Pivot::Top, Pivot::Top},
        {SwingzoneArea::Top_right, Pivot::RightTop, Pivot::LeftTop},
        {SwingzoneArea::Mid_left, Pivot::Left, Pivot::Right},
        {SwingzoneArea::Mid_center, Pivot::Center, Pivot::Center},
        {SwingzoneArea::Mid_right, Pivot::Right, Pivot::Left},
        {SwingzoneArea::Bottom_left, Pivot::LeftBottom, Pivot::RightBottom},
        {SwingzoneArea::Bottom_center, Pivot::Bottom, Pivot::Bottom},
        {SwingzoneArea::Bottom_right, Pivot::RightBottom, Pivot::LeftBottom},
        {SwingzoneArea::None, Pivot::Center, Pivot::Center},
        {SwingzoneArea::Max, Pivot::Center, Pivot::Center},
    };
    for (const Case& c : cases) {
        // The second argument asks for the mirrored, pitcher's view.
        EXPECT_EQ(MiniMapUI::InnerHitBoxPivot(static_cast<int>(c.area), false), c.batter) << N(c.area);
        EXPECT_EQ(MiniMapUI::InnerHitBoxPivot(static_cast<int>(c.area), true), c.pitcher) << N(c.area);
    }
}

TEST_F(ZonePanelTest, HitBoxSizeOnScreenIsTheSameInReferenceUnitsOnEveryScreen) {
    // Taller than wide, so the check that y exceeds x can tell swapped axes.
    const float w = 0.4f, h = 0.5f;
    engine::Vector2 at720;
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SetScreen(width, height);
        BatterView();
        const engine::Vector2 size = MiniMapUI::GetHitBoxSize(w, h);
        // Rules out a size of about zero, which would be equal on both screens as well.
        EXPECT_GT(size.x, 10) << width;
        EXPECT_GT(size.y, size.x) << width;
        if (width == 1280) {
            at720 = size;
        } else {
            EXPECT_NEAR(size.x, at720.x, 0.01f);
            EXPECT_NEAR(size.y, at720.y, 0.01f);
        }
    }
}

TEST_F(ZonePanelTest, MinimapShowsAtControlWithTheZoneOnlyWhenNotWatchedOrStolen) {
    engine::Ref<MiniMapUI> map = Panel<MiniMapUI>("MinimapUI");
    struct Case {
        bool watched;
        bool steal;
        bool userFields;
        bool zone;
    };
    // Watching hides the zone and the hit point. A steal hides them only while the user fields; in
    // the last row the user bats and they stay.
    const Case cases[] = {
        {false, false, true, true},
        {true, false, true, false},
        {false, true, true, false},
        {false, true, false, true},
    };
    for (const Case& c : cases) {
        // The watched module lasts for one row, and the real one is back before the next.
        std::unique_ptr<Watched> view = c.watched ? std::make_unique<Watched>(*gm) : nullptr;
        info().SetInningType(c.userFields ? Match::InningType::Bottom : Match::InningType::Top);
        info().SetStealBase(Match::BaseType::Base_2, c.steal, 0);
        map->OnEnter(State::Control);
        EXPECT_TRUE(map->isActive());
        EXPECT_EQ(map->img_strikeZone->gameObject()->ActiveSelf(), c.zone) << c.watched << c.steal << c.userFields;
        EXPECT_EQ(map->img_hitPoint->gameObject()->ActiveSelf(), c.zone) << c.watched << c.steal << c.userFields;
    }
    // The last row leaves the steal set, so it is cleared before the other states are tried.
    info().SetStealBase(Match::BaseType::Base_2, false, 0);
    for (State state : {State::Ready2Hit, State::Throw, State::Hit, State::ThrowEnd}) {
        map->OnEnter(state);
        EXPECT_FALSE(map->isActive()) << N(state);
    }
    // Shown by hand first, because ControlEnd is expected to leave the map's visibility unchanged.
    map->UIBase::SetActive(true);
    map->OnEnter(State::ControlEnd);
    EXPECT_TRUE(map->isActive());
}

TEST_F(ZonePanelTest, MinimapHidesAtOnceWithoutAHitAndAfterItsAnimationWithOne) {
    engine::Ref<MiniMapUI> map = Panel<MiniMapUI>("MinimapUI");
    for (bool hit : {false, true}) {
        map->OnEnter(State::Control);
        // Set after Control and before TurnEnd, the state that reads it to choose between hiding
        // at once and playing the animation.
        shared().isHit = hit;
        map->OnEnter(State::TurnEnd);
        EXPECT_EQ(map->isActive(), hit) << hit;
        // Without a hit the map is already gone and no animation is expected.
        if (!hit) continue;
        EXPECT_TRUE(map->anim_HideMinimap->IsPlaying());
        // The engine has to run for the animation to finish and hide the map; the limit of 120
        // keeps the test from waiting forever.
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return !map->isActive(); }, 120));
    }
}

// ---- camera shots ----

TEST_F(ZonePanelTest, ShotsPutTheirPoseFieldOfViewAndPlanesOnTheCamera) {
    Match::GameCamera& view = Match::GameCamera::Inst();
    std::vector<const CameraData*> rows;
    ASSERT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::Batter_View_01, CameraLevel::_02, rows));
    // The expected pose is read from the table row, so retuning the shot does not break the test.
    const CameraData& shot = *rows.front();
    for (bool mirror : {false, true}) {
        // Cleared so that the second pass asks for a kind that differs from the current one;
        // otherwise both passes would request the same kind in a row.
        view.cameraType = CameraType::None;
        view.ActiveCamera(CameraType::Batter_View_01, mirror);
        const engine::Vector3 p = camera->transform()->localPosition();
        // Mirroring turns the sign of x only; height and depth stay the same.
        EXPECT_NEAR(p.x, mirror ? -shot.position.x : shot.position.x, 1e-4f) << mirror;
        EXPECT_NEAR(p.y, shot.position.y, 1e-4f);
        EXPECT_NEAR(p.z, shot.position.z, 1e-4f);
        const engine::Vector3 forward = camera->transform()->Forward();
        // Yaw mirrored: the view turns the other way.
        const float yaw = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
        // A mirrored shot also turns the other way: a yaw of 10 degrees becomes -10. Comparing the
        // forward vector avoids depending on how the rotation is stored.
        EXPECT_NEAR(yaw, mirror ? -shot.rotation.y : shot.rotation.y, 0.01f) << mirror;
        EXPECT_FLOAT_EQ(camera->fieldOfView, shot.fov);
        EXPECT_FLOAT_EQ(camera->nearClipPlane, shot.near);
        EXPECT_FLOAT_EQ(camera->farClipPlane, shot.far);
    }
    // A kind without a shot keeps the pose.
    const engine::Vector3 before = camera->transform()->localPosition();
    view.ActiveCamera(CameraType::Max, false);
    // The kind is recorded even though it has no shot, while the camera stays where it was.
    EXPECT_EQ(view.cameraType, CameraType::Max);
    EXPECT_EQ(camera->transform()->localPosition(), before);
}

TEST_F(ZonePanelTest, ShotVariantsLeaveTheMatchsDrawsAlone) {
    Match::GameCamera& view = Match::GameCamera::Inst();
    std::vector<const CameraData*> rows;
    ASSERT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::TraceCamera_01, CameraLevel::_02, rows));
    // Several variants are needed, since with a single one there would be nothing to choose
    // between.
    ASSERT_GT(rows.size(), 1u);
    // The state of the shared random generator; any draw from it during the switches would show up
    // in the comparison at the end.
    const engine::RandomState before = engine::Random::State();
    // Alternating with another kind makes each call a real change of shot, so a variant of the
    // trace camera is chosen over and over.
    for (int i = 0; i < 6; ++i) {
        view.ActiveCamera(CameraType::TraceCamera_01, false);
        view.ActiveCamera(CameraType::Batter_View_01, false);
    }
    EXPECT_EQ(engine::Random::State(), before);
}

} // namespace
