/*
 * Checks effect components from three sides: the line SceneDump prints for them, the type lookup
 * that finds them, and the copy that Instantiate makes. Each test starts from one fresh label
 * under the fixture's canvas and adds effects to it. The dump lists components in the order they
 * were added, so the order of the AddComponent calls is part of the expected text.
 */
#include "engine/core/Template.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/SceneDump.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui_test {
namespace {

class UiEffectTest : public UiFixture {
protected:
    Ref<Object> MakeLabel() {
        // The zero offset puts the label's centre at (1200, 540), so the dump prints its corner as
        // 1200 - 100 = 1100 and 540 - 20 = 520.
        Ref<Object> label = MakeRect("Label", canvas, Vector2(), Vector2(200, 40));
        label->AddComponent<Text>()->text = "Hi";
        return label;
    }
};

TEST_F(UiEffectTest, SceneDumpShowsEachEffectsSettings) {
    Ref<Object> label = MakeLabel();
    // Left at its defaults, so the dump also pins down what a new shadow holds.
    label->AddComponent<Shadow>();
    auto outline = label->AddComponent<Outline>();
    outline->effectColor = Color(1, 0, 0, 1);
    outline->effectDistance = Vector2(2, -2);
    // Turning this off drops the words "graphic alpha" from the outline's entry; the shadow's
    // entry keeps them.
    outline->useGraphicAlpha = false;
    auto gradient = label->AddComponent<Gradient>();
    gradient->color1 = Color::red;
    gradient->color2 = Color::blue;
    gradient->direction = GradientDirection::Horizontal;
    auto second = label->AddComponent<UIGradient>();
    second->direction = GradientDirection::Angle;
    second->angle = 30;
    // A disabled effect must still be listed, with "disabled" ahead of its settings.
    second->SetEnabled(false);
    EXPECT_EQ(SceneDump::Dump(label),
              "Label [RectTransform, Text(\"Hi\", size 14, #323232FF), "
              "Shadow(#00000080, distance (1.00, -1.00), graphic alpha), "
              "Outline(#FF0000FF, distance (2.00, -2.00)), "
              "Gradient(#FF0000FF to #0000FFFF, Horizontal), "
              "UIGradient(disabled, #FFFFFFFF to #000000FF, Angle 30.00)] rect (1100.00, 520.00, 200.00, 40.00)\n");
}

TEST_F(UiEffectTest, EachEffectIsFoundOnlyAsItself) {
    Ref<Object> label = MakeLabel();
    label->AddComponent<Outline>();
    label->AddComponent<UIGradient>();
    EXPECT_FALSE(label->GetComponent<Shadow>()) << "an outline is not a shadow";
    EXPECT_TRUE(label->GetComponent<Outline>());
    EXPECT_FALSE(label->GetComponent<Gradient>()) << "the two gradients are separate components";
    EXPECT_TRUE(label->GetComponent<UIGradient>());
}

TEST_F(UiEffectTest, ACopyKeepsTheSettings) {
    Ref<Object> label = MakeLabel();
    auto shadow = label->AddComponent<Shadow>();
    shadow->effectColor = Color::green;
    shadow->effectDistance = Vector2(3, 4);
    auto gradient = label->AddComponent<Gradient>();
    gradient->direction = GradientDirection::Diagonal;
    gradient->color1 = Color::yellow;
    Ref<Object> copy = Instantiate(label, canvas);
    ASSERT_TRUE(copy);
    auto copiedShadow = copy->GetComponent<Shadow>();
    auto copiedGradient = copy->GetComponent<Gradient>();
    ASSERT_TRUE(copiedShadow && copiedGradient);
    // The copy needs a shadow of its own; a shared one would pass the value checks below as well.
    EXPECT_NE(copiedShadow, shadow);
    EXPECT_EQ(copiedShadow->effectColor, Color::green);
    EXPECT_EQ(copiedShadow->effectDistance, Vector2(3, 4));
    EXPECT_EQ(copiedGradient->direction, GradientDirection::Diagonal);
    EXPECT_EQ(copiedGradient->color1, Color::yellow);
}

} // namespace
} // namespace engine::ui_test
