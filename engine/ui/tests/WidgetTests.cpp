/*
 * Drives toggles, sliders and dropdowns through their setters and through simulated taps and
 * drags, then checks both the resulting state and the exact sequence of change events. Widgets are
 * built by hand under the fixture's canvas. Where behaviour depends on Start, as with a toggle
 * group's first choice or the hiding of a dropdown's template, Engine::Frame has to run after the
 * widget is wired up and before the first tap.
 */
#include "engine/testing/UiProbe.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui_test {
namespace {

using Strings = std::vector<std::string>;

class UiWidgetTest : public UiFixture {};

TEST_F(UiWidgetTest, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed) {
    struct Case {
        const char* what;
        bool allowSwitchOff;
        Strings taps;
        std::vector<bool> on;  // A, B, C after the taps
        Strings changes;
    };
    // The event order matters as much as the final state. In the second case Start turns A on, and
    // the tap on B then reports A:off before B:on, so a listener never sees two toggles on. A
    // second tap on B adds no event unless switching off is allowed.
    const Case cases[] = {
        {"without switch-off the first is turned on at start", false, {}, {true, false, false}, {"A:on"}},
        {"turning one on turns the others off first", false, {"B"}, {false, true, false}, {"A:on", "A:off", "B:on"}},
        {"tapping the one that is on keeps it on", false, {"B", "B"}, {false, true, false},
         {"A:on", "A:off", "B:on"}},
        {"with switch-off none is forced on", true, {}, {false, false, false}, {}},
        {"with switch-off the one that is on turns off", true, {"B", "B"}, {false, false, false},
         {"B:on", "B:off"}},
        {"with switch-off another still takes over", true, {"B", "C"}, {false, false, true},
         {"B:on", "B:off", "C:on"}},
    };
    for (const Case& c : cases) {
        Ref<Object> panel = MakeRect("Panel", canvas, Vector2(), Vector2(1200, 200));
        Ref<ToggleGroup> group = panel->AddComponent<ToggleGroup>();
        group->allowSwitchOff = c.allowSwitchOff;
        Strings changes;
        std::vector<Ref<Toggle>> toggles;
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            // Centres at -300, 0 and 300 with a width of 200 leave gaps of 100, so a tap hits one
            // toggle only.
            Ref<Object> o = MakeRect(names[i], panel, Vector2(-300.0f + 300.0f * static_cast<float>(i), 0),
                                     Vector2(200, 80));
            o->AddComponent<Image>();
            Ref<Toggle> toggle = o->AddComponent<Toggle>();
            toggle->SetGroup(group);
            std::string name = names[i];
            // Attached before the frame below, otherwise the A:on that comes from Start would be
            // missed.
            toggle->onValueChanged.AddListener(
                [&changes, name](bool on) { changes.push_back(name + (on ? ":on" : ":off")); });
            toggles.push_back(toggle);
        }
        Engine::Frame();  // Start
        for (const std::string& tap : c.taps) ASSERT_TRUE(UiProbe::Tap("Canvas/Panel/" + tap)) << c.what;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->isOn(), c.on[i]) << c.what << " " << names[i];
        EXPECT_EQ(changes, c.changes) << c.what;
        // The next case builds another panel under the same path, so this one must be gone at once
        // for its taps to reach the new toggles. It also removes the toggles whose listeners refer
        // to this case's list.
        Object::DestroyImmediate(panel);
    }
}

TEST_F(UiWidgetTest, ToggleNotifiesOnlyOnChange) {
    Ref<Object> o = MakeRect("Check", canvas, Vector2(), Vector2(80, 80));
    Ref<Toggle> toggle = o->AddComponent<Toggle>();
    Ref<Object> mark = MakeRect("Mark", o, Vector2(), Vector2(40, 40));
    toggle->graphic = mark->AddComponent<Image>();
    int changes = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++changes; });
    toggle->SetIsOn(true);
    // Setting the same value again must not raise a second event.
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(toggle->graphic->tint().a, 1.0f);
    // Skips the event but still updates the state and fades the mark out, as the checks below show
    // without a frame in between.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->graphic->tint().a, 0.0f);
}

TEST_F(UiWidgetTest, SliderClampsAndRoundsItsValue) {
    struct Case {
        const char* what;
        float min, max;
        bool whole;
        float set;
        float value;
        float normalized;
    };
    // The normalized value is the position within the range, such as 2.5 / 10 = 0.25. Halves go to
    // the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. With min equal to max there is no
    // span to divide by, and 0 is expected.
    const Case cases[] = {
        {"inside the range", 0, 10, false, 2.5f, 2.5f, 0.25f},
        {"clamped below", 0, 10, false, -3, 0, 0},
        {"clamped above", 0, 10, false, 12, 10, 1},
        {"whole numbers round half to even down", 0, 10, true, 2.5f, 2, 0.2f},
        {"whole numbers round half to even up", 0, 10, true, 3.5f, 4, 0.4f},
        {"an empty range", 5, 5, false, 7, 5, 0},
    };
    for (const Case& c : cases) {
        Ref<Slider> slider = MakeRect("Slider", canvas, Vector2(), Vector2(400, 40))->AddComponent<Slider>();
        // The maximum goes first because it starts at 1: setting a minimum of 5 before it would
        // put the minimum above the maximum for a moment.
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.what;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized) << c.what;
        Object::DestroyImmediate(slider->gameObject());
    }
}

TEST_F(UiWidgetTest, SliderRangeChangesReclampAtOnce) {
    Ref<Slider> slider = MakeRect("Slider", canvas, Vector2(), Vector2(400, 40))->AddComponent<Slider>();
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->SetValue(8);  // max is still 1
    // Widening the range does not bring back the 8 asked for earlier. The value was already
    // clamped to 1 and stays there.
    slider->SetMaxValue(10);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    slider->SetValue(8);
    slider->SetMaxValue(3);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->SetValue(3);
    slider->SetValueWithoutNotify(2);
    // The 1 is the first 8 after clamping, the 8 comes from the wider range, and the 3 from
    // lowering the maximum. Setting 3 again and the call without notify add nothing.
    EXPECT_EQ(changes, (std::vector<float>{1, 8, 3}));
}

TEST_F(UiWidgetTest, SliderFollowsTheFinger) {
    Ref<Object> o = MakeRect("Slider", canvas, Vector2(), Vector2(400, 40));
    Ref<Slider> slider = o->AddComponent<Slider>();
    slider->SetMaxValue(100);
    o->AddComponent<Image>();
    Ref<Object> area = MakeRect("Handle Area", o, Vector2(), Vector2(0, 0));
    // Anchors at 0 and 1 with a zero size delta stretch the area over the whole slider, so the
    // handle's travel is the same 400 units.
    RectOf(area)->SetAnchorMin(Vector2(0, 0));
    RectOf(area)->SetAnchorMax(Vector2(1, 1));
    Ref<Object> handle = MakeRect("Handle", area, Vector2(), Vector2(20, 40));
    slider->handleRect = RectOf(handle);
    // The slider spans -200 to 200 around the screen centre, so an offset of 100 is (100 + 200) /
    // 400 = 0.75 of a range of 100. The move to -100 gives 0.25 in the same way.
    UiProbe::PressAt(Screen(Vector2(100, 0)));
    EXPECT_FLOAT_EQ(slider->value(), 75);
    EXPECT_FLOAT_EQ(RectOf(handle)->anchorMin().x, 0.75f);
    UiProbe::MoveTo(Screen(Vector2(-100, 0)));
    EXPECT_FLOAT_EQ(slider->value(), 25);
    UiProbe::Release();
}

class UiDropdownTest : public UiFixture {
protected:
    Ref<Dropdown> dropdown;

    // Builds the tree a dropdown needs: a caption, and a template holding a content rect with one
    // sample item. The base SetUp comes first because it creates the canvas used as the parent.
    void SetUp() override {
        UiFixture::SetUp();
        Ref<Object> o = MakeRect("Choice", canvas, Vector2(0, 200), Vector2(300, 60));
        o->AddComponent<Image>();
        dropdown = o->AddComponent<Dropdown>();
        dropdown->captionText = MakeRect("Label", o, Vector2(), Vector2(300, 60))->AddComponent<Text>();
        Ref<Object> list = MakeRect("Template", o, Vector2(0, -200), Vector2(300, 300));
        list->AddComponent<Image>();
        Ref<Object> content = MakeRect("Content", list, Vector2(), Vector2(0, 60));
        // Content and item are both stretched along the parent's top edge with the pivot at the
        // top, so their zero width delta means the parent's full width and their height extends
        // downwards.
        RectOf(content)->SetAnchorMin(Vector2(0, 1));
        RectOf(content)->SetAnchorMax(Vector2(1, 1));
        RectOf(content)->SetPivot(Vector2(0.5f, 1));
        Ref<Object> item = MakeRect("Item", content, Vector2(), Vector2(0, 60));
        RectOf(item)->SetAnchorMin(Vector2(0, 1));
        RectOf(item)->SetAnchorMax(Vector2(1, 1));
        RectOf(item)->SetPivot(Vector2(0.5f, 1));
        item->AddComponent<Image>();
        item->AddComponent<Toggle>();
        dropdown->itemText = MakeRect("Item Label", item, Vector2(), Vector2(300, 60))->AddComponent<Text>();
        dropdown->listTemplate = RectOf(list);
        dropdown->AddOptions(Strings{"Alpha", "Beta", "Gamma"});
        Engine::Frame();  // Start hides the template
    }
};

TEST_F(UiDropdownTest, ValueIsClampedAndRefreshesTheCaption) {
    struct Case {
        int set;
        int value;
        const char* caption;
    };
    // Three options allow values 0 to 2, so 5 becomes 2 and -3 becomes 0. The last case sets 0
    // again, which is why four calls leave only three events.
    const Case cases[] = {{1, 1, "Beta"}, {5, 2, "Gamma"}, {-3, 0, "Alpha"}, {0, 0, "Alpha"}};
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    for (const Case& c : cases) {
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->value(), c.value) << c.set;
        EXPECT_EQ(dropdown->captionText->text, c.caption) << c.set;
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text, "");
}

TEST_F(UiDropdownTest, OpensFromTheTemplateAndPicksAnItem) {
    // The template's own label must not show up here, which holds because Start has hidden it.
    EXPECT_EQ(UiProbe::VisibleTexts(), (Strings{"Alpha"}));
    ASSERT_TRUE(UiProbe::Tap("Canvas/Choice"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The first Alpha is the caption, the other three are the items of the open list.
    EXPECT_EQ(UiProbe::VisibleTexts(), (Strings{"Alpha", "Alpha", "Beta", "Gamma"}));
    int picked = -1;
    dropdown->onValueChanged.AddListener([&](int v) { picked = v; });
    // Items are named by zero-based index and option text, so index 2 is the third option.
    ASSERT_TRUE(UiProbe::Tap("Item 2: Gamma"));
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(dropdown->captionText->text, "Gamma");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(UiProbe::Find("Dropdown List"));
    EXPECT_EQ(UiProbe::VisibleTexts(), (Strings{"Gamma"}));
}

TEST_F(UiDropdownTest, ATapOutsideTheListClosesIt) {
    UiProbe::Tap("Canvas/Choice");
    ASSERT_TRUE(dropdown->IsExpanded());
    // A point near the screen's corner, far from both the button and the list around the centre.
    UiProbe::TapAt(Vector2(50, 50));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_FALSE(UiProbe::Find("Blocker"));
}

} // namespace
} // namespace engine::ui_test
