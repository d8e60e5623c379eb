/*
 * Checks the UIUtil helpers by calling them directly and reading the widget's fields back. The
 * fixture gives each test a new label and sets colour ids 5 and 6, which the text and colour cases
 * refer to. Text cases are tables run in order over one widget, so a later case also has to
 * replace what the earlier one left. Empty references are passed on purpose, because callers may
 * rely on the helpers to skip a missing element.
 */
#include "engine/ui/Slider.h"
#include "testing/UIFrameFixture.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

// Counts its Init calls, so that the GetTemplate test can tell a panel that was reused from one
// that was initialised again.
class CountedPanel : public engine::Cloneable<CountedPanel, UIBase> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

class UIUtilTest : public UIFrameFixture {
protected:
    engine::Ref<engine::Text> label;

    void SetUp() override {
        UIFrameFixture::SetUp();
        // The register is reached through static calls and so outlasts a single test; it is
        // dropped first to keep the expected colours independent of test order.
        ColorRegister::Destroy();
        ColorRegister::SetColor(5, engine::Color(1, 0, 0, 1));
        // The halves and quarters show that channels are cut and not rounded: 0.5 * 255 = 127.5
        // gives 7F and 0.25 * 255 = 63.75 gives 3F.
        ColorRegister::SetColor(6, engine::Color(0.5f, 0.25f, 1, 1));
        label = engine::Object::CreateUI("Label")->AddComponent<engine::Text>();
    }
};

TEST_F(UIUtilTest, TheTextRuleTurnsLineBreaksAndColourIds) {
    struct Case {
        const char* input;
        const char* shown;
    };
    // An opening tag is turned only when its id is registered, is written without a leading zero
    // and has a closing tag after it. The closing tag is turned even when its opening tag stays,
    // as the #05 and #77 cases show.
    const Case cases[] = {
        {"one\\ntwo", "one\ntwo"},
        {"one\ntwo", "one\ntwo"},
        {"<colorid=#5>Win</colorid>", "<color=#FF0000>Win</color>"},
        {"<colorid=#6>x</colorid>", "<color=#7F3FFF>x</color>"},
        {"<colorid=#05>Win</colorid>", "<colorid=#05>Win</color>"},
        {"<colorid=#5>Win", "<colorid=#5>Win"},
        {"<colorid=#77>x</colorid>", "<colorid=#77>x</color>"},
        {"a<colorid=#5>b</colorid>\\n<colorid=#5>c</colorid>", "a<color=#FF0000>b</color>\n<color=#FF0000>c</color>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIUtil::SetText(label, c.input), label);
        EXPECT_EQ(label->text, c.shown) << c.input;
    }
}

TEST_F(UIUtilTest, TextsByIdAndFormats) {
    UIUtil::SetText(label, 1001002);
    EXPECT_EQ(label->text, "Cancel");
    // An id without a text is shown as its number.
    UIUtil::SetText(label, 4242);
    EXPECT_EQ(label->text, "4242");
    // Arguments are converted by the rule too.
    UIUtil::SetText(label, "{0}\\n{1:n0}", "<colorid=#5>a</colorid>", 12345);
    EXPECT_EQ(label->text, "<color=#FF0000>a</color>\n12,345");
    // The second placeholder never closes, so formatting fails and the raw format is shown instead
    // of an error or a partly filled text.
    UIUtil::SetText(label, "{0} of {x", 3);
    EXPECT_EQ(label->text, "{0} of {x");
    // The text of this id has no placeholder, so the extra argument has no effect.
    UIUtil::SetText(label, 1001001, 7);
    EXPECT_EQ(label->text, "OK");
}

// Shorter results follow a longer one, on the same label and on another, so leftover characters of
// an earlier formatting would show up. The first label must also keep its long text while the
// second is written.
TEST_F(UIUtilTest, EachFormattedTextIsShownWholeAfterALongerOne) {
    const engine::Ref<engine::Text> other = engine::Object::CreateUI("Other")->AddComponent<engine::Text>();
    UIUtil::SetText(label, "{0} and a long tail of words after it", 1);
    UIUtil::SetText(other, "{0}", 2);
    EXPECT_EQ(label->text, "1 and a long tail of words after it");
    EXPECT_EQ(other->text, "2");
    UIUtil::SetText(label, "{0}-{1}", 3, 4);
    EXPECT_EQ(label->text, "3-4");
    // A format that fails right after a good one has to show itself and not the earlier "3-4".
    UIUtil::SetText(label, "{0", 5);
    EXPECT_EQ(label->text, "{0");
}

TEST_F(UIUtilTest, InputFieldsTakeTheTextRuleAndStringIds) {
    engine::Ref<engine::InputField> input = engine::Object::CreateUI("Name")->AddComponent<engine::InputField>();
    input->textComponent = label;
    // The limit applies after the colour id is turned: the first 8 characters of
    // "<color=#FF0000>Win</color>" are "<color=#", while cutting first would leave "<colorid". The
    // other texts are shorter than 8.
    input->SetCharacterLimit(8);
    std::vector<std::string> changes;
    input->onValueChanged.AddListener([&](std::string text) { changes.push_back(text); });
    struct Case {
        const char* what;
        std::string text;
        int stringId;
        std::string held;
    };
    const Case cases[] = {
        {"line break", "one\\ntwo", 0, "one\ntwo"},
        {"colour id, cut to the field's limit", "<colorid=#5>Win</colorid>", 0, "<color=#"},
        {"string id", "", 1001002, "Cancel"},
        {"string id without a text", "", 4242, "4242"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stringId of 0 marks a case for the string overload; any other value goes to the
        // overload that takes an id.
        engine::Ref<engine::InputField> result =
            c.stringId ? UIUtil::SetText(input, c.stringId) : UIUtil::SetText(input, c.text);
        EXPECT_EQ(result, input);
        EXPECT_EQ(input->text(), c.held);
        EXPECT_EQ(label->text, c.held);
        EXPECT_EQ(changes.back(), c.held);
    }
    EXPECT_FALSE(UIUtil::SetText(engine::Ref<engine::InputField>(), "x"));
    EXPECT_FALSE(UIUtil::SetText(engine::Ref<engine::InputField>(), 1001002));
}

TEST_F(UIUtilTest, MissingElementsAreSkipped) {
    EXPECT_FALSE(UIUtil::SetText(engine::Ref<engine::Text>(), "x"));
    EXPECT_FALSE(UIUtil::SetText(engine::Ref<engine::Object>(), "Label", "x"));
    EXPECT_FALSE(UIUtil::SetColor(engine::Ref<engine::Graphic>(), 5));
    UIUtil::SetColor(engine::Ref<engine::Image>(), 1.0f, 0.5f, 0.25f, 0.75f);
    UIUtil::SetActive(engine::Ref<engine::Object>(), true);
    UIUtil::SetImage(engine::Ref<engine::Image>(), engine::Ref<engine::SpriteAtlas>(), "a", true);
    EXPECT_FALSE(UIUtil::SetSlider(engine::Ref<engine::Slider>(), 1.0f));

    engine::Ref<engine::Object> root = engine::Object::CreateUI("Root");
    // The overloads that take a root find their element by the child's name, so the label's object
    // has to stand under the root.
    label->Owner()->SetParent(root, false);
    EXPECT_EQ(UIUtil::SetText(root, "Label", "found\\nit"), label);
    EXPECT_EQ(label->text, "found\nit");
    EXPECT_EQ(UIUtil::SetColor(root, "Label", 5)->color.r, 1);
    // Colour 5, set just before, has green 0, so a green of 1 proves that white was really
    // written.
    EXPECT_EQ(UIUtil::SetColor(root, "Label", 999)->color.g, 1); // unknown id: white
    engine::Ref<engine::Image> image = engine::Object::CreateUI("Image")->AddComponent<engine::Image>();
    UIUtil::SetColor(image, 1.0f, 0.5f, 0.25f, 0.75f);
    EXPECT_EQ(image->color, engine::Color(1, 0.5f, 0.25f, 0.75f));
}

TEST_F(UIUtilTest, GetTemplateReusesUnlessForced) {
    UITemplate::Register("UI/Test/Counted",
                         [](const engine::Ref<engine::Object>& panel) { panel->AddComponent<CountedPanel>(); });
    engine::Ref<engine::Object> root = engine::Object::CreateUI("Root");
    UIResc resc("", "Test", "Counted");
    engine::Ref<CountedPanel> first = UIUtil::GetTemplate<CountedPanel>(root, resc, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->inits, 1);
    // The second call finds the panel under the root: same reference, no second Init and still one
    // child.
    EXPECT_EQ(UIUtil::GetTemplate<CountedPanel>(root, resc, false), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(root->ChildCount(), 1);
    engine::Ref<CountedPanel> forced = UIUtil::GetTemplate<CountedPanel>(root, resc, true);
    EXPECT_FALSE(forced == first);
    EXPECT_EQ(root->ChildCount(), 2);
    // The overload that takes the template object adds a new child although force is off, hence
    // the third child.
    EXPECT_EQ(UIUtil::GetTemplate(root, resc.GetObject(), false)->Parent(), root);
    EXPECT_EQ(root->ChildCount(), 3);

    EXPECT_FALSE(UIUtil::GetTemplate<CountedPanel>(root, engine::Ref<engine::Object>(), true));
    EXPECT_TRUE(LogContains("GetCardItem Error : , "));
}

TEST_F(UIUtilTest, SlidersAnchorsAndButtons) {
    engine::Ref<engine::Slider> slider = engine::Object::CreateUI("Slider")->AddComponent<engine::Slider>();
    // The value comes first, then the range. A slider holds its value within its range, so 150 is
    // read back only if 100 to 200 has been applied.
    UIUtil::SetSlider(slider, 150, 100, 200);
    EXPECT_FLOAT_EQ(slider->value(), 150);

    auto rect = engine::Ref<engine::RectTransform>::Cast(label->transform());
    UIUtil::SetAnchor(rect, UIUtil::Pivot::RightTop, 10, 20);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->pivot(), engine::Vector2(1, 1));
    // A pivot value without a preset leaves the anchors as the call before set them.
    UIUtil::SetAnchor(rect, static_cast<UIUtil::Pivot>(9));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));

    engine::Ref<engine::Button> button = engine::Object::CreateUI("Button")->AddComponent<engine::Button>();
    int first = 0, second = 0;
    UIUtil::SetButtonAction(button, [&] { ++first; });
    // Setting an action replaces the one before, so the click below runs the second handler alone.
    UIUtil::SetButtonAction(button, [&] { ++second; });
    button->onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The children leave the list during the call, but the objects are destroyed later: the reference
// to the child is checked after a frame has run.
TEST_F(UIUtilTest, DestroyChildrenEmptiesTheListAtOnce) {
    engine::Ref<engine::Object> root = engine::Object::CreateUI("Root");
    engine::Ref<engine::Object> child = engine::Object::CreateUI("Child");
    child->SetParent(root, false);
    engine::Object::CreateUI("Other")->SetParent(root, false);
    UIUtil::DestroyChildren(root->transform());
    EXPECT_EQ(root->ChildCount(), 0);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(child);
}

// Two letters get five spaces between them, three letters three and four letters one; other
// lengths stay as they are. Length is counted in characters and not bytes, as the Korean name of
// three characters shows.
TEST_F(UIUtilTest, ConvertNameSpreadsShortNames) {
    struct Case {
        const char* name;
        const char* spread;
    };
    const Case cases[] = {
        {"AB", "A     B"}, {"ABC", "A   B   C"},      {"ABCD", "A B C D"}, {"A", "A"}, {"ABCDE", "ABCDE"},
        {"", ""},          {"홍길동", "홍   길   동"}};
    for (const Case& c : cases) EXPECT_EQ(UIUtil::ConvertName(c.name), c.spread) << c.name;
}

} // namespace
} // namespace ui_test
