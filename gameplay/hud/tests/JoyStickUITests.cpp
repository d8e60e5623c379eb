// The stick through real touches at two screen sizes: the same drag in reference units gives the
// same result on a 2400x1080 and a 1280x720 screen.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "gameplay/hud/JoyStickUI.h"
#include "match/game/GameUtil.h"
#include "tables/DefaultCommonTBL.h"
#include "testing/HudFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::InputSim;
using engine::Vector2;

// The owning display's part: the stick's step once per rendered frame while it refreshes.
class StickOwner : public engine::Cloneable<StickOwner> {
public:
    engine::Ref<JoyStickUI> stick;
    bool refreshing = true;
    void Update() override {
        if (refreshing && stick) stick->Refresh();
    }
};

struct Event {
    char kind;  // 'b'egin, 'm'ove, 'e'nd
    Joystick_N::Result result;
};

struct Screen {
    int width, height;
};
constexpr Screen kScreens[] = {{2400, 1080}, {1280, 720}};

bool Finite(engine::Rect r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

class JoyStickTest : public hud_test::HudFixture {
protected:
    // The stick made afresh on each screen size; the body runs once per screen.
    template <class Body>
    void OnEachScreen(Body body) {
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
            engine::Screen::SetResolution(screen.width, screen.height, false);
            engine::Engine::RunFrames(1);
            Make();
            body();
            engine::Object::Destroy(stick->gameObject());
            engine::Object::Destroy(owner->gameObject());
            engine::Engine::RunFrames(1);
            events.clear();
        }
    }

    void Make() {
        stick = Panel<JoyStickUI>("JoyStickUI");
        ASSERT_TRUE(stick);
        stick->onBeginEvent = [this](const Joystick_N::Result& r) { events.push_back({'b', r}); };
        stick->onMoveEvent = [this](const Joystick_N::Result& r) { events.push_back({'m', r}); };
        stick->onEndEvent = [this](const Joystick_N::Result& r) { events.push_back({'e', r}); };
        owner = engine::Object::Create("StickOwner")->AddComponent<StickOwner>();
        owner->stick = stick;
        // Laid out and the touch area measured after the first frame.
        engine::Engine::RunFrames(2);
    }

    static float Scale() { return Match::GameUtil::resolutionMin(); }
    // A screen point at an offset in reference units from the stick's centre.
    Vector2 At(Vector2 offset) const { return ScreenCentre(stick->go_Joystick) + offset * Scale(); }
    static float CentreRange() {
        return 240 * DefaultCommonTBL::GetData(DefaultCommonData::Joystick_CenterRange);
    }

    static void Frame() { engine::Engine::RunFrames(1); }
    int Count(char kind) const {
        int n = 0;
        for (const Event& e : events) n += e.kind == kind ? 1 : 0;
        return n;
    }
    // A touch that begins at the point and lifts in the next frame; the result at the begin.
    Joystick_N::Result TouchAt(Vector2 point, int finger = 0) {
        InputSim::TouchBegin(finger, point);
        Frame();
        Joystick_N::Result begin = stick->GetJoystick()->result;
        InputSim::TouchEnd(finger);
        Frame();
        return begin;
    }

    engine::Ref<JoyStickUI> stick;
    engine::Ref<StickOwner> owner;
    std::vector<Event> events;
};

TEST_F(JoyStickTest, EachSectorHoldsItsLowerBoundAndTheCentreRangeItsExactDistance) {
    struct Case {
        float degrees;
        int direction;
    };
    // Just either side of every sector bound, at a radius well outside the centre range.
    const Case cases[] = {{0, 2},       {22.4f, 2},  {22.6f, 1},  {67.4f, 1},  {67.6f, 0},  {112.4f, 0},
                          {112.6f, 7},  {157.4f, 7}, {157.6f, 6}, {202.4f, 6}, {202.6f, 5}, {247.4f, 5},
                          {247.6f, 4},  {292.4f, 4}, {292.6f, 3}, {337.4f, 3}, {337.6f, 2}, {359.9f, 2}};
    OnEachScreen([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.degrees);
            const float rad = c.degrees * 3.14159265f / 180;
            const Joystick_N::Result r = TouchAt(At(Vector2(std::cos(rad), std::sin(rad)) * 80));
            EXPECT_EQ(r.direction, c.direction);
        }
        // At the centre range's exact distance no direction, the delta still reported; beyond it, right.
        const Joystick_N::Result inside = TouchAt(At(Vector2(CentreRange(), 0)));
        EXPECT_EQ(inside.direction, -1);
        EXPECT_NEAR(inside.deltaPosition.x, CentreRange(), 1e-3f);
        EXPECT_EQ(TouchAt(At(Vector2(CentreRange() + 0.05f, 0))).direction, 2);
        EXPECT_EQ(Count('b'), static_cast<int>(std::size(cases)) + 2);
        EXPECT_EQ(Count('e'), Count('b'));
    });
}

TEST_F(JoyStickTest, ADragFarOutsideReachesTheControlRectanglesEdgeOrCorner) {
    struct Case {
        Vector2 to;  // screen pixels from the stick's centre
        Vector2 delta;
        int direction;
    };
    const Case cases[] = {
        {{1e6f, 1e6f}, {120, 120}, 1},
        {{-1e6f, -1e6f}, {-120, -120}, 5},
        {{1e6f, 0}, {120, 0}, 2},
        {{0, -1e6f}, {0, -120}, 4},
    };
    OnEachScreen([&] {
        for (const Case& c : cases) {
            InputSim::TouchBegin(0, At(Vector2(10, 10)));
            Frame();
            InputSim::TouchMove(0, ScreenCentre(stick->go_Joystick) + c.to);
            Frame();
            ASSERT_FALSE(events.empty());
            const Event& moved = events.back();
            EXPECT_EQ(moved.kind, 'm');
            EXPECT_NEAR(moved.result.deltaPosition.x, c.delta.x, 1e-3f);
            EXPECT_NEAR(moved.result.deltaPosition.y, c.delta.y, 1e-3f);
            EXPECT_EQ(moved.result.direction, c.direction);
            InputSim::TouchEnd(0);
            Frame();
        }
    });
}

// A second finger neither takes over nor ends the drag; the first is followed throughout.
TEST_F(JoyStickTest, ASecondFingerLeavesTheDragToTheFirst) {
    OnEachScreen([&] {
        InputSim::TouchBegin(0, At(Vector2(0, 60)));
        Frame();
        InputSim::TouchBegin(1, At(Vector2(-60, 0)));
        InputSim::TouchMove(0, At(Vector2(60, 0)));
        Frame();
        InputSim::TouchMove(1, At(Vector2(0, -60)));
        Frame();
        InputSim::TouchEnd(1);
        Frame();
        EXPECT_TRUE(stick->isDraging());
        EXPECT_EQ(stick->GetJoystick()->caches.fingerID, 0);
        InputSim::TouchEnd(0);
        Frame();
        ASSERT_EQ(Count('b'), 1);
        EXPECT_EQ(events.front().result.direction, 0);
        EXPECT_EQ(Count('e'), 1);
        for (const Event& e : events) {
            if (e.kind == 'm') {
                EXPECT_EQ(e.result.direction, 2) << "only finger 0's moves";
            }
        }
        EXPECT_FALSE(stick->isDraging());
    });
}

// Outside the area a touch starts no drag, but still re-centres and re-opens the stick.
TEST_F(JoyStickTest, ATouchBeginningOutsideTheAreaStartsNoDragButReopensTheStick) {
    OnEachScreen([&] {
        stick->SetEnable(false);
        InputSim::TouchBegin(0, At(Vector2(200, 0)));
        Frame();
        InputSim::TouchMove(0, At(Vector2(20, 60)));
        Frame();
        EXPECT_FALSE(stick->isDraging());
        EXPECT_TRUE(stick->isEnable());
        EXPECT_TRUE(events.empty());
        InputSim::TouchEnd(0);
        Frame();
        EXPECT_TRUE(events.empty());
    });
}

TEST_F(JoyStickTest, TouchesOffTheScreenPressNothingAndLeaveEveryRectFinite) {
    const Vector2 points[] = {{-5, -5}, {-1e6f, 300}, {300, -1e6f}, {1e6f, 1e6f}, {-1e6f, -1e6f}, {5000, 5000}};
    OnEachScreen([&] {
        int finger = 0;
        for (Vector2 p : points) {
            TouchAt(p, finger++);
            EXPECT_FALSE(stick->isDraging());
        }
        EXPECT_TRUE(events.empty());
        const Joystick_N& joystick = *stick->GetJoystick();
        EXPECT_TRUE(Finite(stick->inputArea));
        EXPECT_TRUE(Finite(joystick.caches.inputArea));
        EXPECT_TRUE(Finite(joystick.caches.controlRect));
        EXPECT_TRUE(Finite(joystick.caches.centerPosition));
        EXPECT_TRUE(Finite(joystick.result.inputPosition));
        EXPECT_TRUE(Finite(joystick.result.deltaPosition));
    });
}

TEST_F(JoyStickTest, TenFingersAtOnceMakeOneDragAndOneEnd) {
    OnEachScreen([&] {
        for (int finger = 0; finger < 10; ++finger) InputSim::TouchBegin(finger, At(Vector2(-50 + 10.0f * finger, 30)));
        Frame();
        for (int finger = 0; finger < 10; ++finger) InputSim::TouchMove(finger, At(Vector2(0, -80)));
        Frame();
        for (int finger = 9; finger >= 0; --finger) InputSim::TouchEnd(finger);
        Frame();
        Frame();
        EXPECT_EQ(Count('b'), 1);
        EXPECT_EQ(Count('m'), 1);
        EXPECT_EQ(Count('e'), 1);
        EXPECT_FALSE(stick->isDraging());
    });
}

// The tracked finger lifts while its display does not refresh the stick (hidden across a state
// change): the next refresh lets the stick go, once, and a new finger can take it again.
TEST_F(JoyStickTest, AFingerLiftedWhileTheStickWasNotReadIsLetGoOnTheNextRead) {
    OnEachScreen([&] {
        InputSim::TouchBegin(0, At(Vector2(0, 60)));
        Frame();
        owner->refreshing = false;
        InputSim::TouchEnd(0);
        Frame();
        Frame();
        InputSim::TouchBegin(1, At(Vector2(-60, 0)));
        Frame();
        owner->refreshing = true;
        InputSim::TouchMove(1, At(Vector2(-70, 0)));
        Frame();
        EXPECT_EQ(Count('e'), 1);
        EXPECT_FALSE(stick->isDraging()) << "finger 1 began while the stick was not read";
        InputSim::TouchEnd(1);
        Frame();
        InputSim::TouchBegin(2, At(Vector2(0, -60)));
        Frame();
        EXPECT_TRUE(stick->isDraging());
        EXPECT_EQ(stick->GetJoystick()->caches.fingerID, 2);
        ASSERT_EQ(Count('b'), 2);
        EXPECT_EQ(events.back().result.direction, 4);
        InputSim::TouchEnd(2);
        Frame();
        EXPECT_EQ(Count('e'), 2);
    });
}

TEST_F(JoyStickTest, TheTrackedFingerLiftedAsAnotherLandsEndsTheDragOnce) {
    OnEachScreen([&] {
        InputSim::TouchBegin(0, At(Vector2(0, 60)));
        Frame();
        InputSim::TouchEnd(0);
        InputSim::TouchBegin(1, At(Vector2(60, 0)));
        Frame();
        Frame();
        EXPECT_EQ(Count('b'), 1);
        EXPECT_EQ(Count('e'), 1);
        EXPECT_FALSE(stick->isDraging());
        InputSim::TouchEnd(1);
        Frame();
        EXPECT_EQ(Count('e'), 1);
    });
}

// Closed by its owner mid-drag, the stick still ends the drag but tells nobody; moves are ignored.
TEST_F(JoyStickTest, AStickClosedMidDragEndsTheDragSilently) {
    OnEachScreen([&] {
        InputSim::TouchBegin(0, At(Vector2(0, 60)));
        Frame();
        stick->SetEnable(false);
        InputSim::TouchMove(0, At(Vector2(60, 0)));
        Frame();
        EXPECT_EQ(stick->GetJoystick()->result.direction, -1);
        InputSim::TouchEnd(0);
        Frame();
        EXPECT_FALSE(stick->isDraging());
        EXPECT_EQ(Count('b'), 1);
        EXPECT_EQ(Count('m'), 0);
        EXPECT_EQ(Count('e'), 0);
    });
}

// While the user fields the knob follows the clamped delta, in the knob's parent units.
TEST_F(JoyStickTest, TheKnobFollowsTheDeltaWhileNobodyBats) {
    OnEachScreen([&] {
        InputSim::TouchBegin(0, At(Vector2(30, -40)));
        Frame();
        InputSim::TouchMove(0, At(Vector2(500, -40)));
        Frame();
        const engine::Vector3 knob = stick->img_Control->transform()->localPosition();
        EXPECT_NEAR(knob.x, 120, 1e-3f);
        EXPECT_NEAR(knob.y, -40, 1e-3f);
        InputSim::TouchEnd(0);
        Frame();
    });
}

// Shown again after a move, the stick measures its touch area where it now stands, after the frame.
TEST_F(JoyStickTest, ShowingTheStickMeasuresItsTouchAreaAgainAfterTheFrame) {
    OnEachScreen([&] {
        const engine::Rect before = stick->inputArea;
        EXPECT_NEAR(before.width, 240, 1e-3f);
        auto rect = engine::Ref<engine::RectTransform>::Cast(stick->transform());
        stick->SetActive(false);
        rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2(100, 50));
        Frame();
        EXPECT_EQ(stick->inputArea, before) << "hidden: not measured";
        stick->SetActive(true);
        Frame();
        EXPECT_NEAR(stick->inputArea.x, before.x + 100, 1e-3f);
        EXPECT_NEAR(stick->inputArea.y, before.y + 50, 1e-3f);
        EXPECT_EQ(stick->GetJoystick()->caches.inputArea, stick->inputArea);
        EXPECT_FALSE(stick->isResize);
    });
}

} // namespace
