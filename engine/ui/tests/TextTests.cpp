#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui_test {
namespace {

class UiTextTest : public UiFixture {
protected:
    // Adds the label under the fixture's canvas and leaves it there, so labels from earlier cases
    // pile up. That does not matter here because each test queries the returned component and
    // never searches by name.
    Ref<Text> MakeText(const std::string& content, int size, Vector2 rectSize) {
        Ref<Object> object = MakeRect("Label", canvas, Vector2(), rectSize);
        Ref<Text> text = object->AddComponent<Text>();
        text->text = content;
        text->fontSize = size;
        return text;
    }
};

TEST_F(UiTextTest, HeadlessMetricMeasuresCharactersTagsAndLines) {
    struct Case {
        const char* what;
        const char* text;
        bool richText;
        float lineSpacing;
        float width, height;
    };
    // Expected sizes follow from the metric at size 10. The unknown-tag case has 24 literal
    // characters, so 24 * 5 = 120. The size tag gives 2 * 10 + 2 * 5 = 30 wide, and its tallest
    // character sets the line height, 20 * 1.2 = 24. A trailing new line still opens a third line,
    // hence 36.
    const Case cases[] = {
        {"half size per character", "abcd", true, 1, 20, 12},
        {"wide characters take the full size", "\xea\xb0\x80\xe6\xbc\xa2\xef\xbc\xa1", true, 1, 30, 12},
        {"tags take no room", "<b>a</b><i>b</i><color=#FF0000>c</color><color=#FF000080>d</color>", true, 1, 20, 12},
        {"unknown tags and bracket markup show literally", "<color=red>a[FF0000]b[-]", true, 1, 120, 12},
        {"tags are literal without rich text", "<b>a</b>", false, 1, 40, 12},
        {"size tag scales its characters and line", "<size=20>ab</size>cd", true, 1, 30, 24},
        {"new line breaks", "ab\nabcdef\n", true, 1, 30, 36},
        {"line spacing", "a\nb", true, 1.5f, 5, 36},
        {"empty text", "", true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The rect is far wider than the widest case, 120, so wrapping cannot add lines to the
        // expected heights.
        Ref<Text> text = MakeText(c.text, 10, Vector2(1000, 1000));
        text->richText = c.richText;
        text->lineSpacing = c.lineSpacing;
        EXPECT_FLOAT_EQ(text->PreferredWidth(), c.width) << c.what;
        EXPECT_FLOAT_EQ(text->PreferredHeight(), c.height) << c.what;
    }
}

TEST_F(UiTextTest, WrappingBreaksAtSpacesAndBetweenWideCharacters) {
    struct Case {
        const char* what;
        const char* text;
        float rectWidth;
        HorizontalWrapMode mode;
        float height;
    };
    // The height tells the number of lines: 12 is one, 24 is two. "aaa bbb" is 7 * 5 = 35 wide, so
    // it fits a rect of exactly 35 and breaks at 30. Four wide characters of 10 go two to a line
    // in 25.
    const Case cases[] = {
        {"fits on one line", "aaa bbb", 35, HorizontalWrapMode::Wrap, 12},
        {"breaks at the space", "aaa bbb", 30, HorizontalWrapMode::Wrap, 24},
        {"a long word does not break", "aaaaaaaaaa", 20, HorizontalWrapMode::Wrap, 12},
        {"between wide characters", "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80", 25, HorizontalWrapMode::Wrap,
         24},
        {"not between a wide and a narrow one", "a\xea\xb0\x80", 12, HorizontalWrapMode::Wrap, 12},
        {"overflow never wraps", "aaa bbb", 10, HorizontalWrapMode::Overflow, 12},
    };
    for (const Case& c : cases) {
        Ref<Text> text = MakeText(c.text, 10, Vector2(c.rectWidth, 100));
        text->horizontalOverflow = c.mode;
        EXPECT_FLOAT_EQ(text->PreferredHeight(), c.height) << c.what;
    }
}

TEST_F(UiTextTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        const char* what;
        const char* text;
        Vector2 rect;
        int min, max;
        int expected;
    };
    // At size 20 ten narrow characters are exactly 100 wide. The wrapped case also ends at 20: "aa
    // aa" is 50 wide, giving two lines of 24 in a height of 50, while size 21 would need 50.4.
    const Case cases[] = {
        {"limited by the width", "abcdefghij", {100, 30}, 10, 40, 20},
        {"limited by the height", "abcdefghij", {1000, 12}, 1, 40, 10},
        {"wrapped lines must fit too", "aa aa aa aa", {60, 50}, 1, 40, 20},
        {"capped at the maximum", "a", {1000, 1000}, 10, 18, 18},
        {"nothing fits: the minimum", "abcdefghij", {10, 5}, 10, 40, 10},
    };
    for (const Case& c : cases) {
        // The plain size of 14 is not the answer to any case, so a result that ignored best fit
        // would fail.
        Ref<Text> text = MakeText(c.text, 14, c.rect);
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = c.min;
        text->resizeTextMaxSize = c.max;
        EXPECT_EQ(text->FontSizeUsed(), c.expected) << c.what;
    }
}

TEST_F(UiTextTest, VisibleTextDropsTagsAndTruncatedLines) {
    struct Case {
        const char* what;
        const char* text;
        float rectHeight;
        VerticalWrapMode mode;
        const char* visible;
    };
    // In a rect 30 wide "Hi there" needs 40 and wraps, yet the space at the break stays because
    // both lines are visible. With "aaa bbb ccc" just one line of 12 fits in 13, and the space at
    // the cut is dropped.
    const Case cases[] = {
        {"tags removed", "<b>Hi</b> <color=#00FF00>there</color>", 100, VerticalWrapMode::Truncate, "Hi there"},
        {"lines that do not fit are cut", "one\ntwo\nthree", 25, VerticalWrapMode::Truncate, "one\ntwo"},
        {"a wrapped line is cut at its break", "aaa bbb ccc", 13, VerticalWrapMode::Truncate, "aaa"},
        {"no line fits", "one", 5, VerticalWrapMode::Truncate, ""},
        {"overflow shows everything", "one\ntwo\nthree", 5, VerticalWrapMode::Overflow, "one\ntwo\nthree"},
    };
    for (const Case& c : cases) {
        Ref<Text> text = MakeText(c.text, 10, Vector2(30, c.rectHeight));
        text->verticalOverflow = c.mode;
        EXPECT_EQ(text->VisibleText(), c.visible) << c.what;
    }
}

// One generator laid out again and again gives what a fresh one gives each time.
TEST_F(UiTextTest, AGeneratorLaidOutAgainKeepsNothingOfTheTextBefore) {
    TextSettings wrapped;
    wrapped.fontSize = 10;
    wrapped.width = 30;
    // Differs from the wrapped settings in rich text, wrapping and size, so switching between the
    // two would expose state left over from the previous layout.
    TextSettings plain = wrapped;
    plain.richText = false;
    plain.wrap = false;
    plain.fontSize = 20;
    const struct {
        const char* text;
        TextSettings settings;
    } texts[] = {
        {"aaa bbb ccc\n<size=30>dd</size>", wrapped},
        {"<size=30>e", plain},
        {"", wrapped},
        {"x <size=5>y</size>", wrapped},
        {"\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80", wrapped},
    };
    // Lives across all the texts, whose order puts an empty one after a filled one and shorter
    // ones after longer ones.
    TextGenerator reused;
    for (const auto& t : texts) {
        reused.Generate(t.text, t.settings);
        const TextGenerator fresh(t.text, t.settings);
        EXPECT_EQ(reused.Stripped(), fresh.Stripped()) << t.text;
        EXPECT_FLOAT_EQ(reused.Width(), fresh.Width()) << t.text;
        EXPECT_FLOAT_EQ(reused.Height(), fresh.Height()) << t.text;
        // Has to stop the test on a mismatch, since the loop below indexes both line lists with
        // the same i.
        ASSERT_EQ(reused.Lines().size(), fresh.Lines().size()) << t.text;
        for (size_t i = 0; i < fresh.Lines().size(); ++i) {
            EXPECT_EQ(reused.Lines()[i].begin, fresh.Lines()[i].begin) << t.text << " line " << i;
            EXPECT_EQ(reused.Lines()[i].end, fresh.Lines()[i].end) << t.text << " line " << i;
            EXPECT_FLOAT_EQ(reused.Lines()[i].height, fresh.Lines()[i].height) << t.text << " line " << i;
        }
        EXPECT_EQ(reused.VisibleText(25), fresh.VisibleText(25)) << t.text;
    }
}

TEST_F(UiTextTest, DefaultsAndDynamicFonts) {
    Ref<Text> text = MakeRect("Plain", canvas, Vector2(), Vector2(100, 100))->AddComponent<Text>();
    EXPECT_EQ(text->fontSize, 14);
    EXPECT_TRUE(text->richText);
    text->font = Font::Dynamic("Arial");
    // Asking twice for the same name must give equal fonts, and another name a different one.
    EXPECT_EQ(text->font, Font::Dynamic("Arial"));
    EXPECT_NE(Font::Dynamic("Arial"), Font::Dynamic("Gothic"));
}

} // namespace
} // namespace engine::ui_test
