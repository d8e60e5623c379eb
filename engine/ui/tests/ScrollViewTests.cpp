/*
 * Checks scroll view movement, the scrollbar and touch handling by injecting touches and stepping
 * frames. Where the view computes a motion, the test computes the same motion beside it: Rubber
 * gives the stretch past an edge, Damp the spring back, and coasting is worked out inside its own
 * test. The spring and the coast advance by the engine's unscaled frame time, so both sides can be
 * compared after each frame. Press, Move and Lift each run a frame themselves, so an extra
 * Engine::Frame beside them would put the two out of step.
 */
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/tests/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::ui_test {
namespace {

using Strings = std::vector<std::string>;

// The rubber band: (1 - 1 / (|over| x 0.55 / view + 1)) x view.
float Rubber(float over, float viewSize) { return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize; }

// The spring back: critically damped with x = 2dt / smooth time.
float Damp(float current, float target, float& speed, float smoothTime, float dt) {
    const float omega = 2 / smoothTime, x = omega * dt;
    // decay stands in for e^-x. From -50 at rest with a smooth time of 0.1 and a dt of 0.02: omega
    // is 20, x is 0.4, decay 0.670 and temp -20, so speed becomes 268 and the result (-50 - 20) *
    // 0.670 = -46.9. The caller has to carry the speed into the next frame.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target, temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target from either side. The result is then held at the
    // target with no speed left, so the spring does not swing through.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

class ScrollViewTest : public ScrollFixture {
protected:
    const Vector2 centre = Screen();
};

TEST_F(ScrollViewTest, DragFollowsTheFingerAndPastTheEdgesRubberBandsOrClamps) {
    struct Case {
        const char* what;
        ScrollRect::MovementType type;
        float step;  // pointer movement a frame; down pulls the content past its top
        float (*expected)(float moved);
    };
    // `moved` is the pointer's travel since the drag began, 220 by the twelfth move. Past the top
    // that gives -220 unrestricted, 0 clamped, and elastic (1 - 1 / (220 * 0.55 / 400 + 1)) * 400
    // = 92.9, negated. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    const Case cases[] = {
        {"inside the bounds", ScrollRect::MovementType::Elastic, 20, [](float d) { return d; }},
        {"past the top, elastic", ScrollRect::MovementType::Elastic, -20, [](float d) { return -Rubber(d, 400); }},
        {"past the top, clamped", ScrollRect::MovementType::Clamped, -20, [](float) { return 0.0f; }},
        {"past the top, unrestricted", ScrollRect::MovementType::Unrestricted, -20, [](float d) { return -d; }},
    };
    for (const Case& c : cases) {
        MakeView(true, 2000)->movementType = c.type;
        AddRows(40, 50);
        Engine::Frame();
        Press(centre);
        // The drag begins at the first move (20 >= the threshold of 10) and measures from there.
        for (int m = 1; m <= 12; ++m) {
            Move(centre + Vector2(0, c.step * static_cast<float>(m)));
            EXPECT_NEAR(At().y, c.expected(std::fabs(c.step) * static_cast<float>(m - 1)), 1e-3f) << c.what << " move " << m;
            EXPECT_EQ(At().x, 0) << c.what;
        }
        Lift();
        Object::DestroyImmediate(view->gameObject());
    }
}

TEST_F(ScrollViewTest, ReleasedContentCoastsByTheDecelerationRateAndStopsBelowOnePixelASecond) {
    MakeView(true, 8000);
    Engine::Frame();
    const float dt = Time::UnscaledDeltaTime();
    Press(centre);
    float speed = 0;
    for (int m = 1; m <= 8; ++m) {
        // The first move begins the drag without moving the content, so it adds no speed.
        Move(centre + Vector2(0, 20.0f * static_cast<float>(m)));
        // While dragging: velocity = lerp(velocity, moved / dt, 10 dt).
        speed += ((m == 1 ? 0 : 20 / dt) - speed) * (10 * dt);
        EXPECT_NEAR(view->velocity().y, speed, 0.05f) << "move " << m;
    }
    // Coasting is replayed from the view's own speed, so rounding from the drag does not eat into
    // the tighter tolerance below.
    speed = view->velocity().y;
    float y = At().y;
    for (int frame = 0; frame < 400; ++frame) {
        // Lift runs a frame itself, and the content already coasts in it.
        if (frame == 0)
            Lift();
        else
            Engine::Frame();
        // The order matters: slow down, stop below 1, then move. The frame that stops the content
        // therefore does not move it. Over one second the factors multiply to 0.135, whatever the
        // frame rate.
        speed *= std::pow(0.135f, dt);
        if (std::fabs(speed) < 1) speed = 0;
        y += speed * dt;
        ASSERT_NEAR(At().y, y, 0.02f) << "frame " << frame;
        ASSERT_NEAR(view->velocity().y, speed, 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(view->velocity().y, 0);
    const float rest = At().y;
    Engine::RunFrames(10);
    EXPECT_EQ(At().y, rest);
}

TEST_F(ScrollViewTest, APressStopsTheCoastingContent) {
    MakeView(true, 8000);
    AddRows(40, 50);
    Engine::Frame();
    view->SetVelocity(Vector2(0, 3000));
    Engine::RunFrames(5);
    ASSERT_GT(view->velocity().y, 1000);
    Press(centre + Vector2(0, 100));
    EXPECT_EQ(view->velocity(), Vector2::zero);
    const float held = At().y;
    Engine::RunFrames(5);
    EXPECT_EQ(At().y, held);
    Lift();
    EXPECT_EQ(At().y, held);
}

TEST_F(ScrollViewTest, ContentReleasedPastAnEdgeSpringsBackCriticallyDamped) {
    MakeView(true, 2000);
    Engine::Frame();
    const float dt = Time::UnscaledDeltaTime();
    Press(centre);
    for (int m = 1; m <= 6; ++m) Move(centre - Vector2(0, 30.0f * static_cast<float>(m)));
    // The first 30 begin the drag and the other 150 stretch the band to about 68.
    ASSERT_LT(At().y, -50);
    // The spring takes over the speed the drag left; it does not start from rest.
    float speed = view->velocity().y;
    float y = At().y;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 0)
            Lift();
        else
            Engine::Frame();
        // Exactly at the edge the spring has nothing left to do. A speed under 1 is zeroed, but
        // the content keeps closing in from there on.
        if (y != 0) {
            y = Damp(y, 0, speed, 0.1f, dt);
            if (std::fabs(speed) < 1) speed = 0;
        }
        ASSERT_NEAR(At().y, y, 1e-3f) << "frame " << frame;
    }
    // The slow tail lands within a thousandth of a pixel, then rests.
    Engine::RunFrames(120);
    const float rest = At().y;
    EXPECT_NEAR(rest, 0, 1e-5f);
    Engine::RunFrames(5);
    EXPECT_EQ(At().y, rest);
    EXPECT_EQ(view->velocity().y, 0);
}

TEST_F(ScrollViewTest, NormalizedPositionReadsAndSetsBothWays) {
    struct Case {
        const char* what;
        bool vertical;
        float length;
        float value;
        float position;  // of the content along the axis
    };
    // Vertical values count up from the bottom, with 2000 - 400 = 1600 of travel: 0.25 stands at
    // 0.75 * 1600 = 1200, and -0.5 at 1.5 * 1600 = 2400. Horizontal ones count from the left over
    // 1800 - 600 = 1200, and the position is negative.
    const Case cases[] = {
        {"top", true, 2000, 1, 0},          {"bottom", true, 2000, 0, 1600},   {"a quarter up", true, 2000, 0.25f, 1200},
        {"left", false, 1800, 0, 0},        {"right", false, 1800, 1, -1200},  {"middle", false, 1800, 0.5f, -600},
        {"beyond the end", true, 2000, -0.5f, 2400},
    };
    for (const Case& c : cases) {
        MakeView(c.vertical, c.length)->movementType = ScrollRect::MovementType::Unrestricted;
        if (c.vertical)
            view->SetVerticalNormalizedPosition(c.value);
        else
            view->SetHorizontalNormalizedPosition(c.value);
        EXPECT_NEAR(c.vertical ? At().y : At().x, c.position, 1e-3f) << c.what;
        EXPECT_NEAR(c.vertical ? view->verticalNormalizedPosition() : view->horizontalNormalizedPosition(), c.value,
                    1e-5f)
            << c.what;
        Object::DestroyImmediate(view->gameObject());
    }
    // A content no larger than its view reads 0 or 1 and does not move.
    for (float length : {0.0f, 300.0f, 400.0f}) {
        MakeView(true, length);
        const float read = view->verticalNormalizedPosition();
        EXPECT_TRUE(read == 0 || read == 1) << length;
        view->SetVerticalNormalizedPosition(0.3f);
        EXPECT_EQ(At().y, 0) << length;
        Object::DestroyImmediate(view->gameObject());
    }
}

TEST_F(ScrollViewTest, ValueEventFiresOncePerFrameInWhichTheViewMoved) {
    MakeView(true, 4000);
    std::vector<int> frames;
    std::vector<float> values;
    view->onValueChanged.AddListener([&](Vector2 v) {
        frames.push_back(Time::FrameCount());
        values.push_back(v.y);
    });
    Engine::RunFrames(3);
    EXPECT_TRUE(frames.empty()) << "a view at rest says nothing";
    Press(centre);
    for (int m = 1; m <= 6; ++m) Move(centre + Vector2(0, 25.0f * static_cast<float>(m)));
    Lift();
    Engine::RunFrames(300);
    ASSERT_FALSE(frames.empty());
    // Strictly rising numbers also give the last check of this test its force: front = back - size
    // + 1 then holds only without gaps. Events in frames 7 to 11 give 11 - 5 + 1 = 7.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_LT(frames[i - 1], frames[i]) << "one event a frame";
    EXPECT_NEAR(values.back(), view->verticalNormalizedPosition(), 1e-6f);
    const size_t settled = frames.size();
    Engine::RunFrames(20);
    EXPECT_EQ(frames.size(), settled);
    // The frames with events are exactly those in which the content moved: from the second
    // move to the frame it came to rest.
    EXPECT_EQ(frames.front(), frames.back() - static_cast<int>(frames.size()) + 1);
}

TEST_F(ScrollViewTest, ScrollbarFollowsTheViewAndItsHandleMovesTheView) {
    MakeView(true, 2000);
    Ref<Object> area = MakeRect("Bar", canvas, Vector2(400, 0), Vector2(20, 400));
    area->AddComponent<Image>();
    Ref<Scrollbar> bar = area->AddComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    Ref<Object> handle = MakeRect("Handle", area, Vector2(), Vector2());
    handle->AddComponent<Image>();
    bar->handleRect = RectOf(handle);
    view->verticalScrollbar = bar;
    Engine::Frame();
    // The view shows 400 of 2000, so the size is 0.2. At value 1 the handle takes the top fifth,
    // which starts at 0.8.
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(RectOf(handle)->anchorMin().y, 0.8f);

    // Pulled 40 past the top: less of the view shows content.
    Press(centre);
    // 20 begins the drag and 40 more are pulled past the top. The band gives way by 20.9, so the
    // size is (400 - 20.9) / 2000 = 0.19.
    Move(centre - Vector2(0, 20));
    Move(centre - Vector2(0, 60));
    const float over = -At().y;
    EXPECT_NEAR(over, Rubber(40, 400), 1e-3f);
    EXPECT_NEAR(bar->size(), (400 - over) / 2000, 1e-5f);
    Lift();
    Engine::RunFrames(60);

    // The handle dragged down half its free travel: the view at its middle.
    Vector2 handleCentre = Screen(Vector2(400, 200 - 40));
    Press(handleCentre);
    // The handle is 0.2 * 400 = 80 high, which leaves 320 to travel. The first 10 begin the drag
    // and 160 count, half the travel: value 0.5, and y = 0.5 * 1600 = 800.
    Move(handleCentre - Vector2(0, 10));
    Move(handleCentre - Vector2(0, 170));
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    EXPECT_NEAR(At().y, 800, 1e-2f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.5f, 1e-5f);
    Lift();
}

TEST_F(ScrollViewTest, ButtonUnderTheListClicksOnATapNotOnADrag) {
    MakeView(true, 2000);
    AddRows(40, 50);
    int clicks = 0;
    Ref<Button> button = MakeButton("Buy", content->gameObject(), Vector2(0, -125), Vector2(200, 40));
    RectOf(button->gameObject())->SetAnchorMin(Vector2(0.5f, 1));
    RectOf(button->gameObject())->SetAnchorMax(Vector2(0.5f, 1));
    button->onClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(UiProbe::Tap("View/Content/Buy"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(At().y, 0);
    ASSERT_TRUE(UiProbe::Drag("View/Content/Buy", Vector2(0, 120), 6));
    // The button travels with the content under the finger, yet the release is no click once a
    // drag has begun.
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(At().y, 90);
}

// Touches -----------------------------------------------------------------------------------

TEST_F(ScrollViewTest, NonFiniteTouchPositionsAreRefusedAtInjection) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Vector2 bad[] = {{nan, 10}, {10, nan}, {inf, 10}, {10, -inf}};
    for (Vector2 p : bad) {
        Log::Clear();
        InputSim::TouchBegin(0, p);
        InputSim::Tap(p, 1);
        InputSim::Drag(Vector2(10, 10), p, 3, 2);
        InputSim::Drag(p, Vector2(10, 10), 3, 3);
        // Each call has one bad point and is refused as a whole: a drag with a good start and a
        // bad end must not leave its beginning in the queue. One log line per call makes four.
        EXPECT_EQ(InputSim::PendingEvents(), 0u);
        EXPECT_EQ(LogLines().size(), 4u);
        EXPECT_TRUE(LogContains("not finite"));
    }
    // A finger under way keeps its last good position.
    Press(Vector2(100, 100));
    InputSim::TouchMove(0, Vector2(nan, 5));
    Engine::Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(ScrollViewTest, OffScreenTouchesHitNothingAndStillReleaseThePressTarget) {
    // A panel reaching past every edge of the screen.
    Ref<Object> panel = MakeRect("Panel", canvas, Vector2(), Vector2(4000, 3000));
    // The panel covers the four points below, so a miss there is due to the screen's edge and not
    // to an empty spot. x = 2400 and y = 1080 themselves already count as outside.
    panel->AddComponent<Image>();
    panel->AddComponent<PressRecorder>();
    Ref<Object> target = MakeRect("Target", canvas, Vector2(), Vector2(200, 80));
    target->AddComponent<Image>();
    target->AddComponent<PressRecorder>();
    for (Vector2 off : {Vector2(-5, 500), Vector2(2400, 500), Vector2(600, -1), Vector2(600, 1080)}) {
        Events().clear();
        UiProbe::TapAt(off);
        EXPECT_TRUE(Events().empty()) << off.x << "," << off.y;
    }
    Events().clear();
    Press(centre);
    // Leaving the screen does not drop the press: Target still gets its Up, but no click.
    Move(Vector2(-50, 540));
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    Lift();
    EXPECT_EQ(Events(), (Strings{"Target:Down", "Target:Up"}));
}

TEST_F(ScrollViewTest, EndsAndMovesOfFingersNeverBegunAreIgnored) {
    Ref<Object> target = MakeRect("Target", canvas, Vector2(), Vector2(200, 80));
    target->AddComponent<Image>();
    target->AddComponent<PressRecorder>();
    target->AddComponent<DragRecorder>();
    InputSim::TouchEnd(4);
    InputSim::TouchCancel(5);
    InputSim::TouchMove(6, centre);
    Engine::Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(InputSim::PendingEvents(), 0u);
    EXPECT_TRUE(Events().empty());
    // A finger that ended is gone: its late move and end do nothing.
    UiProbe::TapAt(centre, 1);
    Events().clear();
    InputSim::TouchMove(1, centre + Vector2(40, 0));
    InputSim::TouchEnd(1);
    Engine::RunFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(ScrollViewTest, AThousandFingersInAFrameAreAllServed) {
    Ref<Object> target = MakeRect("Target", canvas, Vector2(), Vector2(200, 80));
    target->AddComponent<Image>();
    target->AddComponent<PressRecorder>();
    Events().clear();
    for (int f = 0; f < 1000; ++f) InputSim::TouchBegin(f, centre);
    Engine::Frame();
    EXPECT_EQ(Input::TouchCount(), 1000);
    EXPECT_EQ(Events().size(), 1000u);
    for (int f = 0; f < 1000; ++f) InputSim::TouchEnd(f);
    Engine::Frame();
    EXPECT_EQ(Events().size(), 3000u);  // an up and a click each
    Engine::Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ScrollViewTest, HandlerDestroyingTheViewMidDragEndsTheDrag) {
    Ref<Object> area = MakeRect("Area", canvas, Vector2(), Vector2(1000, 800));
    area->AddComponent<Image>();
    area->AddComponent<DragRecorder>();
    MakeView(true, 2000)->gameObject()->SetParent(area, false);
    // The first move begins the drag, the second scrolls and so destroys the view from inside its
    // own event. Area is the view's parent and records drags, so it would show if the rest of the
    // drag were handed up to it.
    view->onValueChanged.AddListener([this](Vector2) { Object::Destroy(view->gameObject()); });
    Press(centre);
    for (int m = 1; m <= 3; ++m) Move(centre + Vector2(0, 20.0f * static_cast<float>(m)));
    EXPECT_FALSE(view);
    Log::Clear();
    Events().clear();
    for (int m = 4; m <= 8; ++m) Move(centre + Vector2(0, 20.0f * static_cast<float>(m)));
    Lift();
    EXPECT_TRUE(Events().empty()) << "the finger drags nothing else";
    EXPECT_TRUE(LogLines().empty());
    // A new drag works from beginning to end, so the one cut short left nothing blocked.
    UiProbe::Drag("Area", Vector2(0, 100), 4);
    EXPECT_EQ(Events().front(), "Area:BeginDrag");
    EXPECT_EQ(Events().back(), "Area:EndDrag");
}

TEST_F(ScrollViewTest, ZeroSizeViewportKeepsEverythingFiniteWithOneWarning) {
    MakeView(true, 2000, Vector2(0, 0));
    view->viewport = RectOf(view->gameObject());
    Log::Clear();
    Engine::Frame();
    // Speed and position are both set on the empty view, so each has a chance to divide by its
    // zero size.
    view->SetVelocity(Vector2(0, 500));
    view->SetVerticalNormalizedPosition(0.5f);
    Engine::RunFrames(30);
    EXPECT_TRUE(std::isfinite(At().y));
    EXPECT_TRUE(std::isfinite(view->verticalNormalizedPosition()));
    EXPECT_TRUE(std::isfinite(view->horizontalNormalizedPosition()));
    int warnings = 0;
    for (const std::string& line : LogLines()) warnings += line.find("empty view") != std::string::npos;
    // The log was cleared before the first frame, so one warning must cover all 31 frames and not
    // come once a frame.
    EXPECT_EQ(warnings, 1);
    EXPECT_FLOAT_EQ(ScrollRect::RubberDelta(50, 0), 0);
}

} // namespace
} // namespace engine::ui_test
