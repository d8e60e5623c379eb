/*
 * Checks the text-based inspection tools against small scenes built in each test: the scene dump,
 * object lookup, visible text collection, and the per-frame records of GUI labels and debug lines.
 * A test builds objects, usually under the fixture's canvas, runs frames where timing matters,
 * then compares what the tool reports. Labels and lines exist only after a frame has run the
 * component callbacks that issue them.
 */
#include "engine/core/Resources.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Debug.h"
#include "engine/ui/Gui.h"
#include "engine/ui/SceneDump.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui_test {
namespace {

class UiProbeTest : public UiFixture {};

TEST_F(UiProbeTest, SceneDumpIsStable) {
    Ref<Texture2D> atlas = Resources::Register("ui/atlas", std::make_unique<Texture2D>("atlas", 256, 256));
    Ref<Sprite> sprite =
        Resources::Register("ui/panel", std::make_unique<Sprite>("panel", atlas, engine::Rect(0, 0, 64, 32)));
    Ref<Object> panel = MakeRect("Panel", canvas, Vector2(100, 50), Vector2(400, 300));
    Ref<Image> image = panel->AddComponent<Image>();
    image->sprite = sprite;
    image->color = Color(1, 0, 0, 0.5f);
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Ref<Object> label = MakeRect("Label", panel, Vector2(0, 100), Vector2(300, 40));
    label->AddComponent<Text>()->text = "Say \"hi\"\nthere";
    Ref<Object> check = MakeRect("Check", panel, Vector2(0, -100), Vector2(40, 40));
    check->AddComponent<Toggle>()->SetIsOn(true);
    // Disabling the component and deactivating the object are separate states: the dump shows the
    // first inside the Toggle entry and the second after the object's name, and still lists the
    // object.
    check->GetComponent<Toggle>()->SetEnabled(false);
    check->SetActive(false);
    Object::Create("World");

    // Rects are in screen pixels with the origin at the bottom left. Panel's centre is (1200 +
    // 100, 540 + 50) = (1300, 590), so a 400x300 rect starts at (1100, 440). Alpha 0.5 prints as
    // 80 because 127.5 rounds up to 128.
    const std::string expected =
        "scene Main\n"
        "  EventSystem [Transform, EventSystem]\n"
        "  Canvas [RectTransform, Canvas(Overlay, order 0)] rect (0.00, 0.00, 2400.00, 1080.00)\n"
        "    Panel [RectTransform, Image(sprite \"panel\", #FF000080), CanvasGroup(alpha 0.50)]"
        " rect (1100.00, 440.00, 400.00, 300.00)\n"
        "      Label [RectTransform, Text(\"Say \\\"hi\\\"\\nthere\", size 14, #323232FF)]"
        " rect (1150.00, 670.00, 300.00, 40.00)\n"
        "      Check (inactive) [RectTransform, Toggle(disabled, on)] rect (1280.00, 470.00, 40.00, 40.00)\n"
        "  World [Transform]\n";
    EXPECT_EQ(SceneDump::Dump(), expected);
    // Running frames must leave the dump unchanged, or dumps taken at different moments could not
    // be compared.
    Engine::RunFrames(3);
    EXPECT_EQ(SceneDump::Dump(), expected);
}

TEST_F(UiProbeTest, FindAcceptsNamesRootPathsAndPathTails) {
    Ref<Object> panel = MakeRect("Panel", canvas, Vector2(), Vector2(100, 100));
    Ref<Object> ok = MakeRect("OK", panel, Vector2(), Vector2(10, 10));
    EXPECT_EQ(UiProbe::Find("Canvas/Panel/OK"), ok);
    EXPECT_EQ(UiProbe::Find("Panel/OK"), ok);
    EXPECT_EQ(UiProbe::Find("OK"), ok);
    // Lookup skips inactive objects, so the path that matched a moment ago now yields an empty
    // reference.
    ok->SetActive(false);
    EXPECT_FALSE(UiProbe::Find("Panel/OK"));
}

TEST_F(UiProbeTest, VisibleTextsSkipHiddenOnes) {
    // The expected result is the plain word, without the bold tags.
    MakeRect("Shown", canvas, Vector2(0, 100), Vector2(300, 40))->AddComponent<Text>()->text = "<b>Shown</b>";
    Ref<Object> faded = MakeRect("Faded", canvas, Vector2(), Vector2(300, 40));
    faded->AddComponent<Text>()->text = "Faded";
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    MakeRect("Off", canvas, Vector2(), Vector2(300, 40))->AddComponent<Text>()->SetEnabled(false);
    // This text is enabled and opaque but has no canvas above it, so it must not be reported.
    Object::CreateUI("Outside")->AddComponent<Text>()->text = "Outside";
    EXPECT_EQ(UiProbe::VisibleTexts(), (std::vector<std::string>{"Shown"}));
}

TEST_F(UiProbeTest, GuiLabelsAreKeptForTheLastFrame) {
    struct Overlay : Cloneable<Overlay> {
        void OnGui() override {
            Gui::Label(engine::Rect(0, 0, 100, 20), "60 FPS", GuiStyle{20, TextAnchor::UpperRight});
        }
    };
    Ref<Overlay> overlay = Object::Create("Overlay")->AddComponent<Overlay>();
    // Two frames each issue the label, yet one is expected: the list is replaced per frame, not
    // appended to.
    Engine::RunFrames(2);
    ASSERT_EQ(Gui::Labels().size(), 1u);
    EXPECT_EQ(Gui::Labels()[0].text, "60 FPS");
    EXPECT_EQ(Gui::Labels()[0].style.alignment, TextAnchor::UpperRight);
    overlay->SetEnabled(false);
    Engine::Frame();
    EXPECT_TRUE(Gui::Labels().empty());
}

TEST_F(UiProbeTest, DebugLinesLastTheirFrameAndThenTheirDuration) {
    struct Drawer : Cloneable<Drawer> {
        float duration = 0;
        int frames = 1;
        void Update() override {
            if (frames-- > 0) Debug::DrawLine(Vector3(0, 0, 0), Vector3(1, 2, 3), Color::red, duration);
        }
    };
    Ref<Drawer> drawer = Object::Create("Drawer")->AddComponent<Drawer>();
    Engine::RunFrames(1);
    ASSERT_EQ(Debug::Lines().size(), 1u);
    EXPECT_EQ(Debug::Lines()[0].to, Vector3(1, 2, 3));
    EXPECT_EQ(Debug::Lines()[0].color, Color::red);
    Engine::RunFrames(1);
    EXPECT_TRUE(Debug::Lines().empty());

    // 0.1 s of game time is six frames at 60 per second.
    drawer->duration = 0.1f;
    // The counter went from 1 to 0 to -1 over the two earlier frames, so it must be set again to
    // get one more line.
    drawer->frames = 1;
    Engine::RunFrames(1);
    // Five frames after the drawing one is about 0.083 s, still inside 0.1 s; two more make about
    // 0.117 s. The exact six-frame boundary is not asserted, so rounding there cannot break the
    // test.
    Engine::RunFrames(5);
    EXPECT_EQ(Debug::Lines().size(), 1u);
    Engine::RunFrames(2);
    EXPECT_TRUE(Debug::Lines().empty());
}

} // namespace
} // namespace engine::ui_test
