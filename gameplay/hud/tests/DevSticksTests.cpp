// The two development sticks: the test panel over a started match (when it shows, what a drag
// gives, through real touches), and the standalone stick's touch step.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/RectUtil.h"
#include "gameplay/hud/JS_Test.h"
#include "gameplay/hud/Joystick_dev_dev.h"
#include "testing/EngineFixture.h"
#include "testing/HudFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::InputSim;
using engine::Vector2;
using hud_test::Side;
using S = Match::GameStateType;

// ---- the test panel ----

class JSTestPanelTest : public hud_test::HudFixture {
protected:
    // The base fixture must be up before StartMatch, and the panel is looked up only once the
    // match has been started. A failed ASSERT here keeps the test body from running, so tests can
    // use the stick without a null check.
    void SetUp() override {
        HudFixture::SetUp();
        StartMatch();
        stick = Panel<JS_Test>("JS_Test");
        ASSERT_TRUE(stick);
        engine::Engine::RunFrames(1);
    }
    static void Frame() { engine::Engine::RunFrames(1); }
    // The background's width on screen.
    float ShownWidth() const {
        // ScreenRect reports through its return value and writes the rectangle into the argument.
        // ASSERT cannot be used in a function that returns a value, so a failed lookup is recorded
        // and the test goes on with the width of a default Rect.
        engine::Rect rect;
        EXPECT_TRUE(engine::RectUtil::ScreenRect(stick->background->gameObject(), rect));
        return rect.width;
    }
    // Builds an event with only the position filled in, for tests that call the stick's pointer
    // handlers directly instead of going through InputSim.
    static engine::PointerEventData At(Vector2 position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }

    engine::Ref<JS_Test> stick;
};

TEST_F(JSTestPanelTest, ShownForAnAimingBatterOrAFielderAndDuringTheThrowForTheBatterOnly) {
    // The panel already shows after SetUp, before the test has called OnEnter itself.
    EXPECT_TRUE(stick->background->gameObject()->ActiveSelf());
    struct Case {
        S state;
        Side side;
        Match::HitResult result;
        bool shown;
    };
    // The hit result decides only the batter's throw rows: a Strike at ThrowStart keeps the panel,
    // Balls in Throw hides it. A watching user gets no panel even in Ready2Hit.
    const Case cases[] = {
        {S::Ready2Hit, Side::Bats, Match::HitResult::None, true},
        {S::Ready2Hit, Side::Fields, Match::HitResult::None, true},
        {S::Ready2Hit, Side::Watches, Match::HitResult::None, false},
        {S::ThrowWait, Side::Bats, Match::HitResult::None, true},
        {S::ThrowStart, Side::Bats, Match::HitResult::Strike, true},
        {S::Throw, Side::Bats, Match::HitResult::None, true},
        {S::Throw, Side::Bats, Match::HitResult::Balls, false},
        {S::ThrowStart, Side::Fields, Match::HitResult::None, false},
        {S::Hit, Side::Bats, Match::HitResult::None, false},
        {S::BatterAdmission, Side::Fields, Match::HitResult::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)) + " " + std::to_string(static_cast<int>(c.side)) + " " +
                     engine::EnumName(c.result));
        SetSide(c.side);
        Vark::Mechanism::Instance::INFO_CONTAINER->SetHitResult(c.result);
        // The panel is first put into the opposite of the expected state, so a row fails if
        // OnEnter leaves it alone. The qualified call runs the UIBase version, without virtual
        // dispatch.
        stick->UIBase::SetActive(!c.shown);
        stick->OnEnter(c.state);
        EXPECT_EQ(stick->isActive(), c.shown);
    }
}

TEST_F(JSTestPanelTest, DraggedTwiceTheRadiusRightGivesOneZeroAndTheHandleAtHalfTheWidth) {
    SetSide(Side::Bats);
    stick->OnEnter(S::Ready2Hit);
    Frame();
    // The press is deliberately off the centre by (40, 30); otherwise the checks below could not
    // tell a background that jumps to the finger from one that stays put.
    const Vector2 press = ScreenCentre(stick->gameObject()) + Vector2(40, 30);
    InputSim::TouchBegin(0, press);
    Frame();
    EXPECT_EQ(stick->joystickCenter, press);
    const Vector2 placed = ScreenCentre(stick->background->gameObject());
    EXPECT_NEAR(placed.x, press.x, 1e-2f);
    EXPECT_NEAR(placed.y, press.y, 1e-2f);
    const float width = ShownWidth();
    ASSERT_GT(width, 0);
    // The full width is two radii, so the unclamped value would be 2; the expected 1 shows that it
    // is cut to unit length.
    InputSim::TouchMove(0, press + Vector2(width, 0));
    Frame();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0);
    // The handle is placed in the background's own units, so the expected offset is half of
    // Size(), not half of the width measured on screen.
    EXPECT_NEAR(stick->handle->anchoredPosition().x, stick->background->Size().x / 2, 1e-3f);
    EXPECT_NEAR(stick->handle->anchoredPosition().y, 0, 1e-3f);

    // Release zeroes the value and recentres the handle, but joystickCenter ends at the last touch
    // point, not at the press, and the background stays visible.
    InputSim::TouchEnd(0);
    Frame();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0);
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2::zero);
    EXPECT_EQ(stick->joystickCenter, press + Vector2(width, 0));
    EXPECT_TRUE(stick->background->gameObject()->ActiveSelf());
}

TEST_F(JSTestPanelTest, WithinTheRadiusTheValueIsTheOffsetOverTheRadiusAndTheLimitScalesTheHandle) {
    engine::PointerEventData down = At(Vector2(400, 300));
    // The press sets the point from which the drags below are measured. The loop neither releases
    // nor presses again, so each row's result must come from its own position and not from the row
    // before.
    stick->OnPointerDown(down);
    const float radius = ShownWidth() / 2;
    const float half = stick->background->Size().x / 2;
    struct Case {
        Vector2 offset;  // in radii
        float limit;
        Vector2 value;
    };
    // An offset beyond the radius keeps its direction: (-3, 4) has length 5 and becomes (-0.6,
    // 0.8). The limit touches only the handle: with 0.5 the value stays (0.3, 0.4) while the
    // handle sits at 0.15 and 0.2 of half the width.
    const Case cases[] = {
        {{0.5f, -0.25f}, 1, {0.5f, -0.25f}},
        {{0, 1}, 1, {0, 1}},
        {{0.3f, 0.4f}, 0.5f, {0.3f, 0.4f}},
        {{-3, 4}, 1, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
        stick->handleLimit = c.limit;
        engine::PointerEventData drag = At(Vector2(400, 300) + c.offset * radius);
        stick->OnDrag(drag);
        EXPECT_NEAR(stick->Horizontal(), c.value.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.value.y, 1e-4f);
        EXPECT_NEAR(stick->handle->anchoredPosition().x, c.value.x * half * c.limit, 1e-3f);
        EXPECT_NEAR(stick->handle->anchoredPosition().y, c.value.y * half * c.limit, 1e-3f);
    }
}

TEST_F(JSTestPanelTest, ADragWithoutABackgroundIsLoggedAndChangesNothing) {
    // An empty reference stands for the lost background. The drag has to stop before it writes
    // inputVector, which is still zero because nothing was dragged earlier.
    stick->background = {};
    engine::PointerEventData drag = At(Vector2(10, 10));
    stick->OnDrag(drag);
    EXPECT_EQ(stick->inputVector, Vector2::zero);
    EXPECT_TRUE(LogContains("[JS_Test] the stick has no background to measure the drag against"));
}

// ---- the standalone stick ----

struct Seen {
    char kind;  // 'b'egin, 'm'ove, 'e'nd
    // Held by value, so each entry keeps the data as it was at the callback, even if the stick
    // changes its record later.
    Joystick_dev_dev::InputEvent data;
};

class DevStickTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A 200 x 200 rectangle around (300, 300).
        stick.Init(engine::Rect(200, 200, 200, 200), Vector2(300, 300));
        stick.onStickBegin = [this](const Joystick_dev_dev::InputEvent& e) { seen.push_back({'b', e}); };
        stick.onStickMove = [this](const Joystick_dev_dev::InputEvent& e) { seen.push_back({'m', e}); };
        stick.onStickEnd = [this](const Joystick_dev_dev::InputEvent& e) { seen.push_back({'e', e}); };
    }
    // One frame, then the stick's step.
    void Step() {
        // The frame runs first so that touches queued through InputSim have been taken in when
        // OnUpdate looks for them.
        engine::Engine::RunFrames(1);
        stick.OnUpdate();
    }
    // Joins the event letters in order of arrival, so a whole drag compares as one string such as
    // "bmme".
    std::string Kinds() const {
        std::string kinds;
        for (const Seen& s : seen) kinds += s.kind;
        return kinds;
    }

    Joystick_dev_dev stick;
    std::vector<Seen> seen;
};

TEST_F(DevStickTest, ATouchInsideTheRectangleDragsAndItsEndReleases) {
    InputSim::TouchBegin(3, Vector2(100, 100));  // outside: nothing
    Step();
    EXPECT_TRUE(seen.empty());
    InputSim::TouchEnd(3);
    Step();
    InputSim::TouchBegin(0, Vector2(360, 300));
    Step();
    ASSERT_EQ(Kinds(), "b");
    EXPECT_TRUE(stick.isDragStart);
    EXPECT_EQ(seen[0].data.inputType, InputType::Input_Touch);
    EXPECT_EQ(seen[0].data.fingerID, 0);
    EXPECT_EQ(seen[0].data.touchPhase, engine::TouchPhase::Began);
    EXPECT_EQ(seen[0].data.deltaPosition, Vector2(60, 0));
    // Directions count clockwise from up in steps of 45 degrees: 0 is up, 2 right, 4 down, 7
    // up-left. -1 means none.
    EXPECT_EQ(seen[0].data.controllerDir, 2);
    // The raw offset is (0, 600) and is cut to (0, 100), half the rectangle's side. Leaving the
    // rectangle does not end a drag that began inside it.
    InputSim::TouchMove(0, Vector2(300, 900));  // far above: the delta stops at the edge
    Step();
    ASSERT_EQ(Kinds(), "bm");
    EXPECT_EQ(seen[1].data.deltaPosition, Vector2(0, 100));
    EXPECT_EQ(seen[1].data.controllerDir, 0);
    // A finger that rests still gives one move event per step.
    Step();  // held still
    EXPECT_EQ(Kinds(), "bmm");
    InputSim::TouchEnd(0);
    Step();
    EXPECT_EQ(Kinds(), "bmme");
    // The finger id is already -1 in the data the end callback receives, so a listener cannot
    // learn from it which finger was lifted.
    EXPECT_EQ(seen.back().data.fingerID, -1);
    EXPECT_FALSE(stick.isDragStart);
}

TEST_F(DevStickTest, ANewFingerInsideTakesTheDragOver) {
    InputSim::TouchBegin(0, Vector2(250, 300));
    Step();
    InputSim::TouchBegin(1, Vector2(300, 250));
    // Both touches change before the same step, so one OnUpdate has to report the move of the old
    // finger and the start of the new one.
    InputSim::TouchMove(0, Vector2(260, 300));
    Step();
    // Finger 0 moved first in the walk, then finger 1 took over.
    ASSERT_EQ(Kinds(), "bmb");
    EXPECT_EQ(stick.inputData->fingerID, 1);
    EXPECT_EQ(seen.back().data.controllerDir, 4);
    // Lifting finger 0 gives no end event; the added "m" comes from finger 1, which is still held.
    InputSim::TouchEnd(0);  // no longer tracked
    Step();
    EXPECT_EQ(Kinds(), "bmbm");
    EXPECT_TRUE(stick.isDragStart);
    InputSim::TouchEnd(1);
    Step();
    EXPECT_EQ(Kinds(), "bmbme");
}

TEST_F(DevStickTest, TheDeltaScalesBySensitivityAndTheCentreRangeIsAFifthOfATenthOfTheWidth) {
    struct Case {
        float sensitivity;
        bool dragable;
        Vector2 touch;
        Vector2 delta;
        int direction;
    };
    // In the first row the offset (40, -40) is doubled to (80, -80). The centre range includes its
    // border: an offset of 10 gives no direction, 10.5 gives 2. With dragging off, a touch still
    // begins, but with a zero delta and no direction.
    const Case cases[] = {
        {2, true, {340, 260}, {80, -80}, 3},
        {1, true, {310, 300}, {10, 0}, -1},     // exactly 0.05 x 200 from the centre
        {1, true, {310.5f, 300}, {10.5f, 0}, 2},
        {1, true, {280, 320}, {-20, 20}, 7},
        {1, false, {380, 300}, {0, 0}, -1},
    };
    int finger = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.touch.x) + "," + std::to_string(c.touch.y));
        // The end event of the previous row is still in the list and would spoil the "b"
        // comparison.
        seen.clear();
        stick.sensitivity = c.sensitivity;
        stick.isDragable = c.dragable;
        InputSim::TouchBegin(finger, c.touch);
        Step();
        ASSERT_EQ(Kinds(), "b");
        EXPECT_NEAR(seen[0].data.deltaPosition.x, c.delta.x, 1e-4f);
        EXPECT_NEAR(seen[0].data.deltaPosition.y, c.delta.y, 1e-4f);
        EXPECT_EQ(seen[0].data.controllerDir, c.direction);
        EXPECT_EQ(stick.inputData->fingerID, finger);
        InputSim::TouchEnd(finger);
        Step();
        ++finger;
    }
}

TEST_F(DevStickTest, TheStickObjectIsMovedWhenThereIsOneAndClearDropsTheRecordAndCallbacks) {
    EXPECT_EQ(stick.position(), engine::Vector3());
    // Without a stick object the call must simply return, and position() reads as zero.
    stick.OnMoveStick(engine::Vector3(1, 2, 3));  // none: ignored
    engine::Ref<engine::Object> body = engine::Object::Create("Stick");
    // This second Init gives the stick a body and a new rectangle; from here on SetPosition and
    // position() go through the body's transform.
    stick.Init(body, engine::Rect(0, 0, 50, 50), Vector2(25, 25));
    stick.SetPosition(engine::Vector3(4, 5, 0));
    EXPECT_EQ(stick.position(), engine::Vector3(4, 5, 0));
    EXPECT_EQ(body->transform()->position(), engine::Vector3(4, 5, 0));

    stick.Clear();
    EXPECT_FALSE(stick.inputData.has_value());
    EXPECT_FALSE(static_cast<bool>(stick.onStickBegin));
    // The point lies inside the 50 x 50 rectangle of the last Init, so it is the cleared record,
    // not the position, that keeps the drag from starting.
    InputSim::TouchBegin(0, Vector2(10, 10));
    Step();  // no record: the step does nothing
    EXPECT_FALSE(stick.isDragStart);
}

TEST(DevStickEventTest, AMouseInputStartsFromAResetRecord) {
    Joystick_dev_dev::InputEvent data;
    engine::Touch touch;
    touch.fingerId = 4;
    touch.position = Vector2(7, 8);
    touch.phase = engine::TouchPhase::Moved;
    data.Apply(touch);
    // Both fields are set by hand to values a fresh record does not have, so the checks after the
    // second Apply prove a reset.
    data.deltaPosition = Vector2(1, 1);
    data.controllerDir = 3;
    EXPECT_EQ(data.inputType, InputType::Input_Touch);
    EXPECT_EQ(data.touchPhase, engine::TouchPhase::Moved);
    // The mouse overload stores its first argument as the finger id and puts the phase back to
    // Began, although the touch before it had left Moved.
    data.Apply(2, Vector2(9, 9));
    EXPECT_EQ(data.inputType, InputType::Input_Mouse);
    EXPECT_EQ(data.fingerID, 2);
    EXPECT_EQ(data.controlPoint, Vector2(9, 9));
    EXPECT_EQ(data.deltaPosition, Vector2::zero);
    EXPECT_EQ(data.controllerDir, -1);
    EXPECT_EQ(data.touchPhase, engine::TouchPhase::Began);
}

} // namespace
