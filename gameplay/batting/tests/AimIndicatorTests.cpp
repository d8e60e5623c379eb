// The pitcher's view of the batter's aim, the guess box and the batter indicator's holding ring,
// over a running single-player match.
#include "engine/core/Clock.h"
#include "gameplay/batting/BatterIndicatorUI.h"
#include "gameplay/batting/GuessHitUI.h"
#include "gameplay/batting/PredictUI.h"
#include "match/game/Instance.h"
#include "testing/BattingFixture.h"

#include <gtest/gtest.h>

namespace {

using batting_test::BattingFixture;
using batting_test::GameStateType;

TEST(PredictCells, SwingAreaShowsTheMirroredCell) {
    // Swing area 1 (the batter's left-top) is the pitcher's right-top; 0 shows the centre.
    const int cells[] = {4, 2, 1, 0, 5, 4, 3, 8, 7, 6};
    // The current pivot of 7 is what the values outside 0..9 below have to hand back; within the
    // range the table decides, so area 4 gives 5.
    for (int area = 0; area <= 9; ++area) EXPECT_EQ(PredictUI::PivotOfSwingArea(area, 7), cells[area]) << area;
    for (int other : {-1, 10, 99}) EXPECT_EQ(PredictUI::PivotOfSwingArea(other, 7), 7) << other;
}

class AimIndicators : public BattingFixture {
protected:
    void SetUp() override {
        BattingFixture::SetUp();
        AtThePlate();
    }
};

// The panel hears the result through the delegate it attached in Init, so this covers the path
// from the match interface to the box as well as the choice of cell.
TEST_F(AimIndicators, MissedSwingShowsThePitcherTheMirroredInnerBox) {
    engine::Ref<PredictUI> predict = MakePanel<PredictUI>("PredictUI");
    ASSERT_TRUE(predict);
    const struct {
        batter_swing swing;
        bool hit;
        SwingzoneArea area;
        bool innerShown;
        // A row that shows the inner box expects the mirror of its area, so Top_left gives 2. The
        // foul and the hit keep 4, the cell of the Mid_center area set before Ready2Hit, because
        // the result is ignored.
        int pivot;
    } cases[] = {
        {batter_swing::miss, false, SwingzoneArea::Top_left, true, 2},
        {batter_swing::miss, false, SwingzoneArea::None, true, 4},
        {batter_swing::miss, false, SwingzoneArea::Bottom_right, true, 6},
        {batter_swing::foul, false, SwingzoneArea::Top_left, false, 4},
        {batter_swing::hit_normal, true, SwingzoneArea::Top_left, false, 4},
    };
    for (const auto& c : cases) {
        // Each row starts as a fresh pitch: no swing, the centre area, and an inner box hidden by
        // Ready2Hit even if the row before showed it.
        info().SetSwing(false);
        info().swingzoneArea = SwingzoneArea::Mid_center;
        predict->OnEnter(GameStateType::Ready2Hit);
        EXPECT_TRUE(Shown(predict->gameObject()));
        EXPECT_FALSE(Shown(predict->img_InnerHitBox->gameObject()));
        info().SetSwing(true);
        info().SetSwingMotion(c.swing, info().strikezoneType());
        Match::HitInfo hit;
        hit.active = c.hit;
        info().SetHitInfo(hit);
        // Changed only after Ready2Hit, so a new pivot proves that the area was read again at the
        // turn result.
        info().swingzoneArea = c.area;
        ui().OnTurnResult(Match::TurnResult::Strike, nullptr);
        EXPECT_EQ(Shown(predict->img_InnerHitBox->gameObject()), c.innerShown) << engine::EnumName(c.swing);
        EXPECT_EQ(predict->pivot, c.pivot) << engine::EnumName(c.area);
        // Keeps the hit of one row from reaching the next.
        info().SetHitInfo(Match::HitInfo{});
    }
}

TEST_F(AimIndicators, GuessBoxNeverStaysShownAndRecordsOnlyWhenShownAtThrowWait) {
    engine::Ref<GuessHitUI> guess = MakePanel<GuessHitUI>("GuessHitUI");
    ASSERT_TRUE(guess);
    // A value put in beforehand: as long as predictionPos still equals it, the box has written
    // nothing.
    const engine::Vector2 marker(9, 9);
    Match::Instance::MatchInfo::predictionPos(marker);
    for (GameStateType s : {GameStateType::Ready2Hit, GameStateType::ThrowWait, GameStateType::Throw}) {
        guess->OnEnter(s);
        EXPECT_FALSE(Shown(guess->gameObject())) << engine::EnumName(s);
    }
    EXPECT_EQ(Match::Instance::MatchInfo::predictionPos(), marker) << "hidden at ThrowWait: nothing recorded";
    // Shows the box by hand, so that the next ThrowWait finds it shown, records a position and
    // hides it again.
    guess->SetAutoTracking(false);
    EXPECT_TRUE(Shown(guess->gameObject()));
    guess->OnEnter(GameStateType::ThrowWait);
    EXPECT_FALSE(Shown(guess->gameObject()));
    EXPECT_NE(Match::Instance::MatchInfo::predictionPos(), marker);
}

// The two steps of 0.6 bracket the holding time: one is too short, both together are enough.
// Refresh does the work, even though the panel itself stays hidden.
TEST_F(AimIndicators, StickKeptInOnePlaceStartsHoldingAndLeavingRestartsTheTimer) {
    engine::Ref<BatterIndicatorUI> indicator = MakePanel<BatterIndicatorUI>("BatterIndicatorUI");
    ASSERT_TRUE(indicator);
    indicator->OnEnter(GameStateType::Ready2Hit);
    EXPECT_FALSE(Shown(indicator->gameObject())) << "kept hidden in every state";
    const engine::Vector2 spot(20, 10);
    indicator->Refresh(spot);
    engine::Clock::AdvanceReal(0.6);
    // Half a unit of wobble must not restart the timer. If it did, only 0.6 would have passed at
    // the next check and holding would not begin.
    indicator->Refresh(spot + engine::Vector2(0.5f, 0));
    EXPECT_FALSE(indicator->isHolding) << "within the circle, before the holding time";
    engine::Clock::AdvanceReal(0.6);
    indicator->Refresh(spot);
    EXPECT_TRUE(indicator->isHolding);
    EXPECT_EQ(indicator->holdingPos, spot);

    const engine::Vector2 moved(-30, 5);
    // The first refresh at the new place restarts the timer. The old holding position stays until
    // the stick has rested here for the full time.
    indicator->Refresh(moved);
    engine::Clock::AdvanceReal(0.6);
    indicator->Refresh(moved);
    EXPECT_EQ(indicator->holdingPos, spot) << "the timer restarted at the new place";
    engine::Clock::AdvanceReal(0.6);
    indicator->Refresh(moved);
    EXPECT_EQ(indicator->holdingPos, moved);

    // Ends both the holding and the running timer, as the batting display asks for when the stick
    // is let go.
    indicator->ResetHolding();
    EXPECT_FALSE(indicator->isHolding);
    EXPECT_FALSE(indicator->isActiveTimer);
}

} // namespace
