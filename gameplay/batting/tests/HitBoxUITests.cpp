// The hit box over a running single-player match: the stick's direction picks the cell, the cell
// + 1 is the swing area the match keeps, the cell lasts the plate appearance, and the box shows
// by the pitch's state and result.
#include "gameplay/batting/HitBoxUI.h"
#include "testing/BattingFixture.h"

#include <gtest/gtest.h>

namespace {

using batting_test::BattingFixture;
using batting_test::GameStateType;
using Match::HitResult;

// Directions run clockwise from up in eighths, while cells are numbered row by row from the top
// left. Up (0) is cell 1, right (2) is cell 5, down (4) is cell 7 and left (6) is cell 3, with the
// odd directions on the corners. Anything outside 0 to 7, such as -1 or 8, falls on the centre
// cell 4.
TEST(HitBoxCells, EachStickDirectionPicksItsCell) {
    const struct {
        int direction;
        int cell;
    } cases[] = {{0, 1}, {1, 2}, {2, 5}, {3, 8}, {4, 7}, {5, 6}, {6, 3}, {7, 0}, {-1, 4}, {8, 4}, {-2, 4}};
    for (const auto& c : cases) EXPECT_EQ(HitBoxUI::CellOfDirection(c.direction), c.cell) << c.direction;
}

// The offset is counted from the centre cell: (column - 1) widths across and (1 - row) heights up.
// Pivot 6 is column 0, row 2, so it gives (-30, -40). Pivots outside 0 to 8 give no offset, the
// same as the centre.
TEST(HitBoxCells, PowerZoneMarkerMovesOneCellWidthPerColumnAndRow) {
    // Width and height differ so that a mix-up of the two axes shows.
    const float w = 30, h = 40;
    const struct {
        int pivot;
        engine::Vector2 offset;
    } cases[] = {{0, {-w, h}},  {1, {0, h}},  {2, {w, h}},   {3, {-w, 0}}, {4, {0, 0}}, {5, {w, 0}},
                 {6, {-w, -h}}, {7, {0, -h}}, {8, {w, -h}}, {-1, {0, 0}}, {9, {0, 0}}};
    for (const auto& c : cases) {
        engine::Vector2 got = HitBoxUI::GetPowerZonePos(c.pivot, w, h);
        EXPECT_FLOAT_EQ(got.x, c.offset.x) << c.pivot;
        EXPECT_FLOAT_EQ(got.y, c.offset.y) << c.pivot;
    }
}

class HitBox : public BattingFixture {
protected:
    void SetUp() override {
        BattingFixture::SetUp();
        AtThePlate();
        box = MakePanel<HitBoxUI>("HitBoxUI");
        ASSERT_TRUE(box);
        // The callback reads the member each time it is called, so a test moves the stick just by
        // assigning direction. It captures the fixture, which must outlive any call.
        box->joystick = [this] { return direction; };
    }
    // The stick held in a direction over one frame of aiming, then let go.
    void Aim(int dir) {
        // The press has to come before the update, because a stick that is not held is ignored.
        // After the release, direction keeps its last value.
        box->OnStickPressed();
        direction = dir;
        box->OnUpdate(GameStateType::Ready2Hit);
        box->OnStickReleased();
    }
    // Reads the area from the match and not from the box, so a check on it proves that the box
    // passed its choice on.
    SwingzoneArea kept() const { return info().swingzoneArea; }

    engine::Ref<HitBoxUI> box;
    // -1 means the stick points nowhere, which selects the centre cell.
    int direction = -1;
};

// The anchor follows from the cell as (column / 2, 1 - row / 2). Cell 5 is column 2, row 1, so its
// anchor is (1, 0.5) and its swing area is 6.
TEST_F(HitBox, AimedCellGivesTheSwingAreaAndAnchorsBothBoxes) {
    box->OnEnter(GameStateType::Ready2Hit);
    const struct {
        int direction;
        int cell;
        engine::Vector2 anchor;
    } cases[] = {{7, 0, {0, 1}}, {0, 1, {0.5f, 1}}, {1, 2, {1, 1}},   {6, 3, {0, 0.5f}},   {-1, 4, {0.5f, 0.5f}},
                 {2, 5, {1, 0.5f}}, {5, 6, {0, 0}}, {4, 7, {0.5f, 0}}, {3, 8, {1, 0}}};
    for (const auto& c : cases) {
        Aim(c.direction);
        EXPECT_EQ(box->curPivot, c.cell) << c.direction;
        EXPECT_EQ(box->swingArea, c.cell + 1) << c.direction;
        EXPECT_EQ(static_cast<int>(kept()), c.cell + 1) << c.direction;
        // Both images must get the same point for both anchors and for the pivot; updating just
        // one of them would draw the inner and outer boxes apart.
        for (const auto& image : {box->img_OuterHitBox, box->img_InnerHitBox}) {
            EXPECT_EQ(image->rectTransform()->anchorMin(), c.anchor) << c.direction;
            EXPECT_EQ(image->rectTransform()->anchorMax(), c.anchor) << c.direction;
            EXPECT_EQ(image->rectTransform()->pivot(), c.anchor) << c.direction;
        }
    }
}

TEST_F(HitBox, CellLastsThePlateAppearanceAndANewBatterStartsOnTheCentre) {
    box->OnEnter(GameStateType::BatterAdmission);
    box->OnEnter(GameStateType::Ready2Hit);
    EXPECT_EQ(kept(), SwingzoneArea::Mid_center);
    Aim(7);
    EXPECT_EQ(kept(), SwingzoneArea::Top_left);
    // Walks through the rest of one pitch and into the next Ready2Hit. Neither leaving nor
    // entering these states may reset the cell; only the BatterAdmission entry further down does
    // that.
    for (GameStateType s : {GameStateType::ThrowWait, GameStateType::Throw, GameStateType::ThrowEnd,
                            GameStateType::TurnEnd, GameStateType::Ready2Hit}) {
        box->OnExit(s);
        box->OnEnter(s);
    }
    EXPECT_EQ(box->curPivot, 0) << "the next pitch of the same batter starts where he left it";
    EXPECT_EQ(kept(), SwingzoneArea::Top_left);
    box->OnEnter(GameStateType::BatterAdmission);
    box->OnEnter(GameStateType::Ready2Hit);
    EXPECT_EQ(box->curPivot, 4);
    EXPECT_EQ(kept(), SwingzoneArea::Mid_center);
}

TEST_F(HitBox, StickFollowsOnlyWhileHeld) {
    box->OnEnter(GameStateType::Ready2Hit);
    direction = 2;
    box->OnUpdate(GameStateType::Ready2Hit);
    EXPECT_EQ(box->curPivot, 4) << "a stick not held is not taken over";
    box->OnStickPressed();
    box->OnUpdate(GameStateType::Ready2Hit);
    EXPECT_EQ(box->curPivot, 5);
    direction = 4;
    // The stick is still held here and direction 4 would pick cell 7, so it is the Throw state
    // alone that keeps the cell at 5.
    box->OnUpdate(GameStateType::Throw);
    EXPECT_EQ(box->curPivot, 5) << "the cell is fixed once the pitch is on its way";
}

// A cell outside 0 to 8 must leave cell, swing area and anchors untouched together. Starting from
// cell 2, which is area 3 (Top_right) with anchor (1, 1), makes a fall back to the centre visible.
TEST_F(HitBox, AutoPredictWithoutACellKeepsTheBoxAndItsSwingArea) {
    box->SetAutoPredict(2);
    EXPECT_EQ(kept(), SwingzoneArea::Top_right);
    for (int bad : {-1, 9}) {
        box->SetAutoPredict(bad);
        EXPECT_EQ(box->curPivot, 2) << bad;
        EXPECT_EQ(box->swingArea, 3) << bad;
        EXPECT_EQ(kept(), SwingzoneArea::Top_right) << bad;
        EXPECT_EQ(box->img_InnerHitBox->rectTransform()->anchorMin(), engine::Vector2(1, 1)) << bad;
    }
}

// The state alone does not decide. Ready2Hit shows the box with no result yet but hides it after
// Balls, Throw hides it while a bunt is held, and of the ThrowEnd rows only the swung foul shows
// it.
TEST_F(HitBox, ShownByStateAndPitchResult) {
    const struct {
        GameStateType state;
        HitResult result;
        bool swung;
        bool bunt;
        bool shown;
    } cases[] = {
        {GameStateType::Ready2Hit, HitResult::None, false, false, true},
        {GameStateType::ThrowWait, HitResult::None, false, false, true},
        {GameStateType::ThrowStart, HitResult::None, false, false, true},
        {GameStateType::Throw, HitResult::None, false, false, true},
        {GameStateType::Throw, HitResult::None, false, true, false},
        {GameStateType::Hit, HitResult::None, true, false, true},
        {GameStateType::ThrowEnd, HitResult::Foul, true, false, true},
        {GameStateType::ThrowEnd, HitResult::Strike, false, false, false},
        {GameStateType::ThrowEnd, HitResult::StrikeOut, true, false, false},
        {GameStateType::ThrowEnd, HitResult::HitByPitch, true, false, false},
        {GameStateType::TurnEnd, HitResult::None, false, false, false},
        {GameStateType::Ready2Hit, HitResult::Balls, false, false, false},
        {GameStateType::ThrowEnd, HitResult::Balls, true, false, false},
        {GameStateType::TurnEnd, HitResult::Balls, false, false, false},
    };
    for (const auto& c : cases) {
        // Result and swing are written before the entry because the entry decides visibility from
        // them. One box serves all rows, so each entry must be able to show again what an earlier
        // one hid.
        info().SetHitResult(c.result);
        info().SetSwing(c.swung);
        if (c.bunt) ui().OnPressBunt(Match::BuntType::Left);
        box->OnEnter(c.state);
        EXPECT_EQ(Shown(box->gameObject()), c.shown)
            << engine::EnumName(c.state) << " " << engine::EnumName(c.result) << " swung " << c.swung;
        // Releasing the button keeps the bunt from hiding the box in the rows that follow.
        if (c.bunt) ui().OnReleaseBunt(Match::BuntType::Left);
        EXPECT_FALSE(Shown(box->img_PowerHitBox->gameObject())) << "the power marker is hidden at every entry";
    }
}

} // namespace
