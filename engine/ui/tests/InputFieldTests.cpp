/*
 * Drives one text input field through the two ways text reaches it, set from code and typed on a
 * simulated keyboard, and checks what it holds, shows and reports. The fixture wires the field to
 * a separate text component and to two listeners that log its events, so a test can compare the
 * field's text, the shown text and the logged events of the same edit. Simulated key input waits
 * until a frame runs, so a test types, runs the frame and then looks. The logs grow throughout a
 * test, which is why the tables of cases clear them before acting.
 */
#include "engine/core/Input.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <limits>


namespace engine::ui_test {
namespace {

using Strings = std::vector<std::string>;

class InputFieldTest : public UiFixture {
protected:
    Ref<InputField> field;
    Ref<Text> shown;
    // Arguments of the two events in the order they fired. An event fired twice shows up as an
    // extra entry, so comparing the whole list also checks the count.
    Strings changes, ends;

    void SetUp() override {
        // Comes first because canvas, the parent of the object made next, belongs to the base
        // fixture.
        UiFixture::SetUp();
        Ref<Object> object = MakeRect("Name", canvas, {}, {400, 80});
        object->AddComponent<Image>();
        shown = MakeRect("Text", object, {}, {400, 80})->AddComponent<Text>();
        field = object->AddComponent<InputField>();
        field->textComponent = shown;
        field->onValueChanged.AddListener([this](std::string text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](std::string text) { ends.push_back(text); });
    }

    // Typed on the keyboard; takes effect in the next frame.
    void Type(std::string_view text) {
        InputSim::TypeText(text);
        Engine::Frame();
    }
};

// Every C0 control, DEL and every C1 control.
std::string Controls() {
    std::string all;
    // Starts at NUL, which a std::string holds like any other byte. The result has 32 C0 bytes,
    // DEL and 32 C1 controls of two UTF-8 bytes each, 97 bytes together. A lone byte from 0x80 to
    // 0x9F would be invalid UTF-8 and end up as U+FFFD, hence AppendUtf8 for the C1 range.
    for (char c = 0; c < 0x20; ++c) all += c;
    all += '\x7F';
    for (char32_t c = 0x80; c <= 0x9F; ++c) AppendUtf8(all, c);
    return all;
}

const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
// Three bytes in UTF-8, but one unit against the character limit.
const std::string kFffd = "\xEF\xBF\xBD";

TEST_F(InputFieldTest, TextIsCutToTheLimitShownAndNotifiedOnChange) {
    struct Case {
        const char* what;
        // Counted in UTF-16 units; 0 means no limit.
        int limit;
        std::string text;
        std::string held;
        Strings changes;
    };
    // The emoji takes two units, so "ab" plus the emoji needs 4. With a limit of 3 a plain cut
    // would leave half a surrogate pair; the whole emoji goes and "ab" remains. The Hangul text is
    // three syllables of three bytes each, and a limit of 2 keeps six bytes, which shows that
    // bytes are not what is counted.
    const Case cases[] = {
        {"no limit", 0, "slugger", "slugger", {"slugger"}},
        {"cut to the limit", 4, "slugger", "slug", {"slug"}},
        {"Hangul counts one unit per syllable", 2, "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98", "\xEA\xB9\x80\xEC\xB2\xA0",
         {"\xEA\xB9\x80\xEC\xB2\xA0"}},
        {"the same text again is no change", 0, "", "", {}},
        {"an emoji that does not fit goes whole", 3, "ab" + kGrin, "ab", {"ab"}},
        {"an emoji that fits stays", 4, "ab" + kGrin, "ab" + kGrin, {"ab" + kGrin}},
        {"invalid UTF-8 is held as U+FFFD", 0, "a\xFF\xFE", "a" + kFffd + kFffd, {"a" + kFffd + kFffd}},
        {"a line break set from code stays", 0, "one\ntwo", "one\ntwo", {"one\ntwo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before the limit changes, because a new limit can cut the text left by the
        // previous case and report that as a change. The empty start also makes setting "" a set
        // to the same text, which must log nothing.
        field->SetTextWithoutNotify("");
        field->SetCharacterLimit(c.limit);
        changes.clear();
        field->SetText(c.text);
        EXPECT_EQ(field->text(), c.held);
        EXPECT_EQ(shown->text, c.held);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(InputFieldTest, ANewLimitCutsTheHeldTextAndEndEditReportsIt) {
    field->SetTextWithoutNotify("homerun");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(shown->text, "homerun");
    // Seven units become four, and the cut counts as a change although no text was set. The silent
    // set before it updated the shown text without an event.
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->text(), "home");
    EXPECT_EQ(changes, Strings{"home"});
    // A negative limit is stored as 0, so it lifts the limit and leaves "home" as it is.
    field->SetCharacterLimit(-3);
    EXPECT_EQ(field->characterLimit(), 0);
    field->EndEdit();
    EXPECT_EQ(ends, Strings{"home"});
}

TEST_F(InputFieldTest, ACloneShowsItsTextInItsOwnTextComponent) {
    field->SetTextWithoutNotify("ace");
    // The source field points at a Text inside its own subtree. The clone must point at the
    // matching child of the copy; a reference copied as it stands would make the copy write into
    // the original's text.
    Ref<Object> copy = Instantiate(field->gameObject(), canvas);
    Ref<InputField> copied = copy->GetComponent<InputField>();
    Ref<Text> copiedText = copy->FindChild("Text")->GetComponent<Text>();
    ASSERT_TRUE(copied && copiedText);
    EXPECT_EQ(copied->textComponent, copiedText);
    copied->SetText("closer");
    EXPECT_EQ(copiedText->text, "closer");
    EXPECT_EQ(shown->text, "ace");
}

TEST_F(InputFieldTest, TypedTextArrivesCleanAndWithinTheLimit) {
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // right to left, kept in logical order
    // Two code points and two units, so with the four Hebrew letters the text is 6 units. A limit
    // of 5 keeps the bare "e" and drops the accent.
    const std::string accented = "e\xCC\x81";                         // e and a combining acute
    struct Case {
        const char* what;
        int limit;
        InputField::LineType lineType;
        std::string held;  // before typing
        std::string typed;
        std::string after;
        bool changed;
    };
    // Cleaning comes before cutting: of "a", two controls, "b", DEL, a bad byte and an emoji, "ab"
    // and U+FFFD remain within 3 units, and the emoji no longer fits. The literal is split before
    // "b" because "b" is a hex digit and would join the escape. In the multi-line case the line
    // feeds stay while the carriage return and the tab go.
    const Case cases[] = {
        {"bytes FF FE become U+FFFD", 0, InputField::LineType::SingleLine, "", "\xFF\xFEok", kFffd + kFffd + "ok", true},
        {"a truncated sequence is one U+FFFD", 0, InputField::LineType::SingleLine, "", "a\xF0\x9F", "a" + kFffd, true},
        {"controls and DEL are dropped", 0, InputField::LineType::SingleLine, "", "a" + Controls() + "b", "ab", true},
        {"only controls change nothing", 0, InputField::LineType::SingleLine, "x", Controls(), "x", false},
        {"line breaks go in a single line", 0, InputField::LineType::SingleLine, "", "one\ntwo\r\n", "onetwo", true},
        {"line feeds stay in a multi-line field", 0, InputField::LineType::MultiLineNewline, "", "one\r\ntwo\n\t",
         "one\ntwo\n", true},
        {"appended to the end", 0, InputField::LineType::SingleLine, "Kim ", "Ace", "Kim Ace", true},
        {"right to left and combining marks kept", 0, InputField::LineType::SingleLine, "", hebrew + accented,
         hebrew + accented, true},
        {"a combining mark is a unit of its own", 5, InputField::LineType::SingleLine, "", hebrew + accented,
         hebrew + "e", true},
        {"an emoji at the limit goes whole", 3, InputField::LineType::SingleLine, "ab", kGrin, "ab", false},
        {"an emoji within the limit stays", 4, InputField::LineType::SingleLine, "ab", kGrin + "c", "ab" + kGrin, true},
        {"cut after cleaning", 3, InputField::LineType::SingleLine, "", "a\x01\x02" "b\x7F\xFF" + kGrin, "ab" + kFffd, true},
        {"a full field takes nothing", 2, InputField::LineType::SingleLine, "ab", "c", "ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->lineType = c.lineType;
        // The limit is lifted first so that the previous case's limit can't cut the text about to
        // be held. The case's own limit follows once that text is in place.
        field->SetCharacterLimit(0);
        field->SetTextWithoutNotify(c.held);
        field->SetCharacterLimit(c.limit);
        changes.clear();
        // Called directly, so the cases need neither focus nor a frame.
        field->AppendTyped(c.typed);
        EXPECT_EQ(field->text(), c.after);
        EXPECT_EQ(shown->text, c.after);
        // One append gives at most one event, with the final text, however many characters came
        // in.
        EXPECT_EQ(changes, c.changed ? Strings{c.after} : Strings{});
    }
}

TEST_F(InputFieldTest, AMegabytePasteIsTakenWhole) {
    const std::string piece = "abc\x01\xFF" + kGrin + "\n";
    const std::string cleanPiece = "abc" + kFffd + kGrin;  // 6 UTF-16 units
    std::string paste, clean;
    // Both strings grow by 10 bytes a turn: the dropped control and line feed weigh as much as the
    // two extra bytes of U+FFFD over the bad byte.
    while (paste.size() < (1u << 20)) {
        paste += piece;
        clean += cleanPiece;
    }
    // A step per byte, not per byte held: a quadratic cleaning of a megabyte would run for minutes.
    field->AppendTyped(paste);
    // Compared as a bool so that a failure doesn't print two megabyte strings.
    EXPECT_TRUE(field->text() == clean);
    EXPECT_EQ(changes.size(), 1u);

    // 166 pieces fill 996 units, "abc" and U+FFFD reach 1000 and the emoji does not fit in 1001.
    field->SetTextWithoutNotify("");
    field->SetCharacterLimit(1001);
    field->AppendTyped(paste);
    // The limit counts units but substr counts bytes: the 166 whole pieces are 996 units and 1660
    // bytes.
    EXPECT_TRUE(field->text() == clean.substr(0, 166 * cleanPiece.size()) + "abc" + kFffd);
}

TEST_F(InputFieldTest, ATapOpensTheKeyboardAndDoneCancelOrATapElsewhereEndsTheEdit) {
    enum class End { Done, Cancel, TapElsewhere };
    const End endings[] = {End::Done, End::Cancel, End::TapElsewhere};
    // The open count runs on across tests, so it is read here as a baseline and must rise by
    // exactly one with each tap below.
    int opened = TouchScreenKeyboard::OpenCount();
    for (End ending : endings) {
        SCOPED_TRACE(static_cast<int>(ending));
        field->SetTextWithoutNotify("");
        changes.clear();
        ends.clear();
        ASSERT_TRUE(UiProbe::Tap("Canvas/Name"));
        EXPECT_TRUE(field->isFocused());
        EXPECT_TRUE(TouchScreenKeyboard::visible());
        EXPECT_EQ(TouchScreenKeyboard::OpenCount(), ++opened);
        EXPECT_EQ(events->currentSelectedGameObject(), field->gameObject());

        Type("Ki");
        // Three inputs wait for the same frame. They are applied one after another, so "Kim" and
        // "Kim!" are reported separately, and the line feed between them, dropped in a single-line
        // field, reports nothing.
        InputSim::TypeText("m");
        InputSim::TypeText("\n");  // no change: no event
        InputSim::TypeText("!");
        Engine::Frame();
        EXPECT_EQ(field->text(), "Kim!");
        EXPECT_EQ(changes, (Strings{"Ki", "Kim", "Kim!"})) << "once per change";

        switch (ending) {
        case End::Done:
            InputSim::KeyboardDone();
            // Queued behind the done key, so it must be discarded: the final text and the reported
            // one are both still "Kim!".
            InputSim::TypeText("late");  // after done, in the same frame
            Engine::Frame();
            break;
        case End::Cancel:
            InputSim::KeyboardCancel();
            Engine::Frame();
            break;
        case End::TapElsewhere:
            UiProbe::TapAt(Screen({800, 400}));
            EXPECT_FALSE(events->currentSelectedGameObject());
            break;
        }
        EXPECT_EQ(ends, Strings{"Kim!"});
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(TouchScreenKeyboard::visible());
        Type("more");
        EXPECT_EQ(field->text(), "Kim!") << "typing reaches no field once the edit ended";
        EXPECT_EQ(ends.size(), 1u);
    }
}

TEST_F(InputFieldTest, ANonInteractableFieldOpensNoKeyboardAndAnotherFieldTakesTheEdit) {
    field->interactable = false;
    const int opened = TouchScreenKeyboard::OpenCount();
    // The tap itself succeeds; it is the field that declines the edit.
    ASSERT_TRUE(UiProbe::Tap("Canvas/Name"));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(TouchScreenKeyboard::OpenCount(), opened);
    Type("x");
    EXPECT_EQ(field->text(), "");

    field->interactable = true;
    Ref<Object> other = MakeRect("Other", canvas, {0, 200}, {400, 80});
    other->AddComponent<Image>();
    Ref<InputField> second = other->AddComponent<InputField>();
    ASSERT_TRUE(UiProbe::Tap("Canvas/Name"));
    ASSERT_TRUE(field->isFocused());
    // Tapping the second field ends the first edit, which reports its text even though nothing was
    // typed.
    ASSERT_TRUE(UiProbe::Tap("Canvas/Other"));
    EXPECT_TRUE(second->isFocused());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, Strings{""}) << "the first edit ended";
    Type("y");
    EXPECT_EQ(second->text(), "y");
    EXPECT_EQ(field->text(), "");

    // A field that goes away mid-edit closes the keyboard and reports nothing.
    other->SetActive(false);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputFieldTest, TheCaretStandsAtTheEndAndBlinksFromTheStartOfTheEditAndEachChange) {
    EXPECT_FALSE(field->caretVisible()) << "not focused";
    EXPECT_EQ(InputField::focused(), Ref<InputField>());
    field->SetText("Kim " + kGrin);
    // The caret counts code points, not units: four for "Kim " and one for the emoji, which takes
    // two units of a limit.
    EXPECT_EQ(field->caretPosition(), 5);
    // Lets time pass before the edit so that a blink timed from the engine's clock would be 0.3 s
    // out of step and fail the table below.
    Engine::RunFor(0.3);
    field->ActivateInputField();
    EXPECT_EQ(InputField::focused(), field);
    // 0.85 blinks a second: on for the first 0.588 s of each 1.176 s.
    const struct {
        double after;  // seconds since the edit began
        bool on;
    } blinks[] = {{0.0, true}, {0.5, true}, {0.7, false}, {1.1, false}, {1.25, true}};
    double now = 0;
    for (const auto& b : blinks) {
        // The table holds times since the edit began, so just the difference to the previous entry
        // is run.
        Engine::RunFor(b.after - now);
        now = b.after;
        EXPECT_EQ(field->caretVisible(), b.on) << b.after;
    }
    Type("!");  // a change shows the caret afresh
    Engine::RunFor(0.5);
    EXPECT_TRUE(field->caretVisible());
    EXPECT_EQ(field->caretPosition(), 6);
    Engine::RunFor(0.2);
    EXPECT_FALSE(field->caretVisible());

    // The caret was in its off phase a moment ago and no time has passed, so being visible here
    // comes from the rate alone. NaN needs its own care, since a test for zero or less is false
    // for it.
    for (float steady : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        field->caretBlinkRate = steady;
        EXPECT_TRUE(field->caretVisible()) << steady;
    }
    field->EndEdit();
    EXPECT_FALSE(field->caretVisible());
    EXPECT_EQ(InputField::focused(), Ref<InputField>());
}

} // namespace
} // namespace engine::ui_test
