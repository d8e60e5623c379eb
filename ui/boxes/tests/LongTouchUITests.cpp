/*
 * Checks two parts of the long touch: the ring that appears beside a held item and fills up, and
 * the trigger that fires when a press lasts long enough. The ring is a shared instance driven by
 * static Active and Inactive calls, and its tests advance the clock to compare the fill with delay
 * and rate. The trigger tests build on the same fixture, add an item to the UI and touch it with
 * simulated fingers.
 */
#include "engine/core/Screen.h"
#include "engine/testing/UiProbe.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"
#include "ui/boxes/LongTouchUI.h"
#include "ui/templates/TemplateParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

class LongTouchUITest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
        ASSERT_TRUE(LongTouchUI::instance);
    }
    static LongTouchUI& Ring() { return *LongTouchUI::instance; }
    static bool RingShown() { return Ring().rt_Parent->gameObject()->ActiveSelf(); }
    // Taken from the current screen, so the cases around the middle hold at any width.
    static float HalfWidth() { return static_cast<float>(engine::Screen::Width()) / 2; }
};

TEST_F(LongTouchUITest, TheRingShowsAfterItsDelayAndFillsAtItsRate) {
    // Without further arguments the delay is 0.5 s and the ring fills once per second. The fill is
    // therefore about 0.05 at 0.55 s, 0.5 at 1 s and 1 at 1.5 s.
    LongTouchUI::Active(engine::Vector3(300, 300, 0), 100, 100);
    EXPECT_TRUE(LongTouchUI::isPlay());
    EXPECT_TRUE(Ring().isActive());
    engine::Engine::RunFor(0.45);
    EXPECT_FALSE(RingShown());
    engine::Engine::RunFor(0.1);
    EXPECT_TRUE(RingShown());
    EXPECT_NEAR(Ring().mFillAcount, 0.05f, 0.04f);
    engine::Engine::RunFor(0.45);
    EXPECT_NEAR(Ring().image_Fill->fillAmount(), 0.5f, 0.04f);
    engine::Engine::RunFor(0.5);
    EXPECT_NEAR(Ring().mFillAcount, 1.0f, 0.04f);
    engine::Engine::RunFor(1);
    // The counter runs on past 1, while the picture's fill stops at 1.
    EXPECT_GT(Ring().mFillAcount, 1.5f);
    EXPECT_FLOAT_EQ(Ring().image_Fill->fillAmount(), 1);

    LongTouchUI::Inactive();
    EXPECT_FALSE(LongTouchUI::isPlay());
    EXPECT_FALSE(RingShown());
}

TEST_F(LongTouchUITest, TheRingSitsAboveTheItemOnTheSideTowardsTheCentre) {
    struct Case {
        const char* name;
        float x;
        float side;
    };
    // The exact middle belongs to the right half: one unit to the left of it the ring goes right,
    // at the middle it goes left.
    const Case cases[] = {
        {"left edge", 0, 1}, {"just left of the middle", HalfWidth() - 1, 1},
        {"the middle", HalfWidth(), -1}, {"right", HalfWidth() + 400, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongTouchUI::Active(engine::Vector3(c.x, 200, 0), 140, 60);
        EXPECT_FLOAT_EQ(Ring().transform()->position().x, c.x);
        const engine::Vector2 offset = Ring().rt_Parent->anchoredPosition();
        // Half the item's size plus a margin of 20: 140 wide gives 70 + 20 = 90 sideways, and 60
        // high gives 30 + 20 = 50 upwards.
        EXPECT_FLOAT_EQ(offset.x, c.side * (70 + 20));
        EXPECT_FLOAT_EQ(offset.y, 30 + 20);
    }
}

TEST_F(LongTouchUITest, StoppingOrRestartingDuringTheDelayOrFillStartsAfresh) {
    LongTouchUI::Active(engine::Vector3(300, 300, 0), 100, 100);
    engine::Engine::RunFor(0.3);
    LongTouchUI::Inactive();
    // Long enough for the stopped delay to have ended and the ring to have filled, had either
    // still been running.
    engine::Engine::RunFor(2);
    EXPECT_FALSE(RingShown());
    EXPECT_FALSE(Ring().mUpdate);
    EXPECT_FLOAT_EQ(Ring().mFillAcount, 0);

    // Here the rate is 2 and the delay 0.2 s, so after 0.5 s the fill is (0.5 - 0.2) * 2 = 0.6.
    LongTouchUI::Active(engine::Vector3(300, 300, 0), 100, 100, 2, 0.2f);
    engine::Engine::RunFor(0.5);
    EXPECT_TRUE(RingShown());
    EXPECT_NEAR(Ring().mFillAcount, 0.6f, 0.05f);
    // Restarts without an Inactive in between. The ring hides, the fill returns to 0, and the
    // default delay and rate replace the earlier 0.2 s and 2, which gives 0.1 after another 0.6 s.
    LongTouchUI::Active(engine::Vector3(HalfWidth() + 100, 500, 0), 100, 100);
    EXPECT_FALSE(RingShown());
    EXPECT_FLOAT_EQ(Ring().mFillAcount, 0);
    EXPECT_FLOAT_EQ(Ring().transform()->position().y, 500);
    EXPECT_LT(Ring().rt_Parent->anchoredPosition().x, 0);
    engine::Engine::RunFor(0.6);
    EXPECT_TRUE(RingShown());
    EXPECT_NEAR(Ring().mFillAcount, 0.1f, 0.04f);
}

// Places a 200 by 200 item in the UI and counts how often its trigger fires. The image gives the
// touches something to hit, and one frame runs before the first press.
class LongPressEventTriggerTest : public LongTouchUITest {
protected:
    engine::Ref<LongPressEventTrigger> trigger;
    int fired = 0;

    void SetUp() override {
        LongTouchUITest::SetUp();
        engine::Ref<engine::Object> item =
            ui_templates::Rect(MainUI::Layer(1000), "HeldItem", engine::Vector2(0, 0), engine::Vector2(200, 200));
        ui_templates::AddImage(item, engine::Color::white);
        trigger = item->AddComponent<LongPressEventTrigger>();
        trigger->onLongPress().AddListener([this] { ++fired; });
        engine::Engine::RunFrames(1);
    }
};

TEST_F(LongPressEventTriggerTest, OnlyAPressHeldForItsTimeFiresOnce) {
    // The screen's corner, away from the item.
    const engine::Vector2 outside(10, 10);
    struct Case {
        const char* name;
        std::function<void()> touch;
        int fired;
    };
    // The hold time lies between 0.7 s, which is too short, and 1.2 s, which is enough. The finger
    // that pressed first decides: another finger lifting does not break its press, and when it
    // lifts itself a second finger still down does not take over.
    const Case cases[] = {
        {"held", [] { engine::UiProbe::Press("HeldItem"); engine::Engine::RunFor(1.2); engine::UiProbe::Release(); },
         1},
        {"released early", [] { engine::UiProbe::Press("HeldItem"); engine::Engine::RunFor(0.7); engine::UiProbe::Release(); },
         0},
        {"slid off",
         [outside] {
             engine::UiProbe::Press("HeldItem");
             engine::Engine::RunFor(0.5);
             engine::UiProbe::MoveTo(outside);
             // Together with the 0.5 s before the slide this would be long enough to fire, so
             // leaving the item must have ended the press.
             engine::Engine::RunFor(1);
             engine::UiProbe::Release();
         },
         0},
        {"second finger lifts",
         [] {
             engine::UiProbe::Press("HeldItem", 0);
             engine::Engine::RunFor(0.3);
             engine::UiProbe::Press("HeldItem", 1);
             engine::UiProbe::Release(1);
             engine::Engine::RunFor(1);
             engine::UiProbe::Release(0);
         },
         1},
        {"first finger lifts",
         [] {
             engine::UiProbe::Press("HeldItem", 0);
             engine::UiProbe::Press("HeldItem", 1);
             engine::Engine::RunFor(0.3);
             engine::UiProbe::Release(0);
             engine::Engine::RunFor(1.5);
             engine::UiProbe::Release(1);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired = 0;
        c.touch();
        // Gives a press that was not properly ended time to fire late, or a second time.
        engine::Engine::RunFor(1.5);
        EXPECT_EQ(fired, c.fired);
        // The flag keeps its value after the release. The early release follows a successful hold
        // and expects false, so a new press has to clear it.
        EXPECT_EQ(trigger->isLongPress, c.fired > 0);
    }
}

} // namespace
} // namespace ui_test
