/*
 * Drives a hold button, a toggle with a linked look and the reversed layout groups, mostly through
 * simulated touches. The fixtures build a control on a UI layer and count its events, then run a
 * frame before the test touches it. Tests step engine time by hand, so the order of press, wait
 * and release decides what a control sees. Tables of cases share one control, and so counters are
 * reset between cases.
 */
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"
#include "ui/UIBase.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/ReverseLayoutGroup.h"
#include "ui/controls/ToggleEx.h"
#include "ui/templates/TemplateParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using ui_templates::AddImage;
using ui_templates::Rect;

class ControlFixture : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
    }
    // The name matters: UiProbe finds the object to touch by it.
    static engine::Ref<engine::Object> Place(const std::string& name, engine::Vector2 position,
                                             engine::Vector2 size = engine::Vector2(200, 100)) {
        engine::Ref<engine::Object> object = Rect(MainUI::Layer(1000), name, position, size);
        AddImage(object, engine::Color::white);
        return object;
    }
};

// Counts clicks and long presses apart, since one touch should end as one or the other or as
// neither.
class ButtonExTest : public ControlFixture {
protected:
    engine::Ref<ButtonEx> button;
    int clicks = 0;
    int longPresses = 0;

    void SetUp() override {
        ControlFixture::SetUp();
        button = Place("HoldButton", engine::Vector2(0, 0))->AddComponent<ButtonEx>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onLongPress().AddListener([this] { ++longPresses; });
        // Lets the button go through a frame before the first touch.
        engine::Engine::RunFrames(1);
    }
};

// The cases bracket the button's default press time: a hold of 0.6 seconds still counts as a
// click, one of 1.2 seconds as a long press.
TEST_F(ButtonExTest, LongPressClickAndSlideOffThroughRealTouches) {
    // The screen's corner, away from the button.
    const engine::Vector2 outside(10, 10);
    // The counts are those expected once the touch has ended and a further wait has passed.
    struct Case {
        const char* name;
        std::function<void()> touch;
        int clicks, longPresses;
    };
    const Case cases[] = {
        {"tap", [] { engine::UiProbe::Tap("HoldButton"); }, 1, 0},
        {"held past its time",
         [] {
             engine::UiProbe::Press("HoldButton");
             // Long enough for the long press to fire with the finger still down; the release that
             // follows must then add no click.
             engine::Engine::RunFor(1.2);
             engine::UiProbe::Release();
         },
         0, 1},
        {"released early",
         [] {
             engine::UiProbe::Press("HoldButton");
             engine::Engine::RunFor(0.6);
             engine::UiProbe::Release();
         },
         1, 0},
        {"slid off early",
         [outside] {
             engine::UiProbe::Press("HoldButton");
             engine::Engine::RunFor(0.4);
             // The finger leaves after 0.4 seconds, before the press time, and stays down
             // elsewhere for 1.5 more. That wait would bring out a long press still being timed,
             // and the release outside must not click.
             engine::UiProbe::MoveTo(outside);
             engine::Engine::RunFor(1.5);
             engine::UiProbe::Release();
         },
         0, 0},
        {"a second finger lifts while the first holds",
         [] {
             engine::UiProbe::Press("HoldButton", 0);
             engine::UiProbe::Press("HoldButton", 1);
             // Finger 1 goes up at once, which must neither end finger 0's hold nor click: the
             // long press still comes from finger 0.
             engine::UiProbe::Release(1);
             engine::Engine::RunFor(1.2);
             engine::UiProbe::Release(0);
         },
         0, 1},
        {"the first finger lifts while a second holds",
         [] {
             engine::UiProbe::Press("HoldButton", 0);
             engine::UiProbe::Press("HoldButton", 1);
             // The click belongs to finger 0, which pressed first. Finger 1 stays down for 1.5
             // seconds, longer than the press time, yet must not start a long press of its own.
             engine::UiProbe::Release(0);
             engine::Engine::RunFor(1.5);
             engine::UiProbe::Release(1);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The button is shared by the cases, so the counts start again from zero.
        clicks = longPresses = 0;
        c.touch();
        // Waits past the press time after the release, so that a long press left running would
        // show up in the counts.
        engine::Engine::RunFor(1.5);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(longPresses, c.longPresses);
        // isHold outlasts the release after a long press, and a later short press has to find it
        // cleared: the early release follows a full hold in the table and expects false.
        EXPECT_EQ(button->isHold, c.longPresses > 0);
        // A fired long press clears the pressed look at once.
        if (c.longPresses > 0) {
            EXPECT_EQ(button->CurrentSelectionState(), engine::SelectionState::Normal);
        }
    }
}

// One press is held through the whole test: two seconds at time scale 0 must add nothing to its
// time, and 0.6 seconds at scale 1 then pass the 0.5 set here.
TEST_F(ButtonExTest, ThePressTimeFollowsTheTimeScale) {
    button->SetPressTime(0.5f);
    engine::Time::SetTimeScale(0);
    engine::UiProbe::Press("HoldButton");
    engine::Engine::RunFor(2);
    // A failed EXPECT lets the test go on, so the time scale is set back to 1 either way.
    EXPECT_EQ(longPresses, 0);
    engine::Time::SetTimeScale(1);
    engine::Engine::RunFor(0.6);
    EXPECT_EQ(longPresses, 1);
    engine::UiProbe::Release();
    engine::Engine::RunFrames(1);
    // The finger was lifted after the long press had fired, so no click may follow.
    EXPECT_EQ(clicks, 0);
}

// Builds the toggle with a listener that counts value changes, which lets a test tell a repainted
// look from a real change.
class ToggleExTest : public ControlFixture {
protected:
    const engine::Color kOff = engine::Color(0.5f, 0.5f, 0.5f, 1);
    const engine::Color kOn = engine::Color(1, 0.8f, 0, 1);

    engine::Ref<ToggleEx> toggle;
    engine::Ref<engine::Text> label;
    int changes = 0;

    // A toggle whose label turns grey off and yellow on, showing a linked object while on.
    void Make(bool templateOn, const engine::Ref<engine::Object>& linked) {
        engine::Ref<engine::Object> object = Place("Toggle", engine::Vector2(0, 0));
        toggle = object->AddComponent<ToggleEx>();
        // Sets the template's state before the toggle starts and without calling listeners, as a
        // saved template would carry it.
        toggle->SetIsOnWithoutNotify(templateOn);
        label = ui_templates::Label(object, "Label", engine::Vector2(0, 0), engine::Vector2(180, 60), 28, "Sound");
        engine::Ref<ColorSetter> setter = label->gameObject()->AddComponent<ColorSetter>();
        // Custom0 and Custom1 are the states ToggleEx uses by default for off and on, so the
        // toggle's own state fields need no setting.
        for (const auto& [state, color] : {std::pair{ColorSetter::State::Custom0, kOff}, std::pair{ColorSetter::State::Custom1, kOn}}) {
            ColorSetter::ColorUnit unit;
            unit.mTarget = label->gameObject();
            unit.mState = state;
            unit.mColor = color;
            setter->mList.push_back(unit);
        }
        toggle->mTextColor = setter;
        toggle->mObject = linked;
        toggle->onValueChanged.AddListener([this](bool) { ++changes; });
        // Start runs in this frame: it binds the look's listener and applies the off look.
        engine::Engine::RunFrames(1);
    }
    // Compares the colours within 0.01 per channel and leaves alpha out.
    static bool Same(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
};

// The toggle is built on, yet must start with a grey label and a hidden object. Its value stays
// on, so the first tap turns it off.
TEST_F(ToggleExTest, StartsWithTheOffLookThenFollowsItsStateFromTapsAndCode) {
    engine::Ref<engine::Object> linked = Place("Linked", engine::Vector2(0, 200));
    Make(true, linked);
    EXPECT_TRUE(toggle->isInit);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(Same(label->color, kOff));
    EXPECT_FALSE(linked->ActiveSelf());

    struct Step {
        const char* name;
        std::function<void(ToggleEx&)> act;
        bool on;
        int changes;
    };
    // The steps build on one another: on, tapped off, tapped on, set to on again, set off. The
    // third changes no value, so it expects 0 changes, but SetIsOn still applies the look.
    const Step steps[] = {
        {"tap", [](ToggleEx&) { engine::UiProbe::Tap("Toggle"); }, false, 1},
        {"tap again", [](ToggleEx&) { engine::UiProbe::Tap("Toggle"); }, true, 1},
        {"set to its value", [](ToggleEx& t) { t.SetIsOn(true); }, true, 0},
        {"set off", [](ToggleEx& t) { t.SetIsOn(false); }, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        changes = 0;
        // Black is neither the on nor the off colour, so the check below passes only if the step
        // painted the label again.
        label->color = engine::Color::black;
        s.act(*toggle);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(toggle->isOn(), s.on);
        EXPECT_EQ(changes, s.changes);
        EXPECT_TRUE(Same(label->color, s.on ? kOn : kOff));
        EXPECT_EQ(linked->ActiveSelf(), s.on);
    }
}

// The linked object carries a UIBase, so ApplyLook has to go through the panel's SetActive, and
// the panel's own state is what is checked.
TEST_F(ToggleExTest, ALinkedPanelIsShownThroughItsPanel) {
    engine::Ref<engine::Object> linked = Place("LinkedPanel", engine::Vector2(0, 200));
    engine::Ref<UIBase> panel = linked->AddComponent<UIBase>();
    Make(false, linked);
    // The object was placed active, so the off look at Start is what closed the panel.
    EXPECT_FALSE(panel->isActive());
    toggle->SetIsOn(true);
    // No frame runs in between: SetIsOn has applied the look by the time it returns.
    EXPECT_TRUE(panel->isActive());
}

// Three children A, B and C must be laid out as C, B, A along the group's direction while their
// sibling order stays as it was.
TEST_F(ControlFixture, ReverseGroupsPlaceChildrenAgainstTheirSiblingOrder) {
    struct Case {
        const char* name;
        bool horizontal;
    };
    for (const Case& c : {Case{"horizontal", true}, Case{"vertical", false}}) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> group = Rect(MainUI::Layer(1000), c.name, engine::Vector2(0, 0),
                                                 engine::Vector2(600, 600));
        if (c.horizontal)
            group->AddComponent<ReverseHorizontalLayoutGroup>();
        else
            group->AddComponent<ReverseVerticalLayoutGroup>();
        std::vector<engine::Ref<engine::RectTransform>> children;
        for (const char* name : {"A", "B", "C"})
            children.push_back(engine::Ref<engine::RectTransform>::Cast(
                Rect(group, name, engine::Vector2(0, 0), engine::Vector2(100, 100))->transform()));
        // The positions are read after the groups have had frames to lay out their children.
        engine::Engine::RunFrames(2);
        const int axis = c.horizontal ? 0 : 1;
        // Turns a position into a distance along the layout. y grows upwards, so a column's y is
        // negated: a child at -250 lies at 250, further along than one at -50.
        auto along = [axis](const engine::Ref<engine::RectTransform>& rect) {
            const engine::Vector2 p = rect->anchoredPosition();
            // Rightwards for a row, downwards for a column.
            return axis == 0 ? p.x : -p.y;
        };
        EXPECT_LT(along(children[2]), along(children[1]));
        EXPECT_LT(along(children[1]), along(children[0]));
        // The reversal must come from the placing alone; moving the children among their siblings
        // would also change the order they are drawn in.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(children[static_cast<size_t>(i)]->gameObject()->SiblingIndex(), i);
    }
}

} // namespace
} // namespace ui_test
