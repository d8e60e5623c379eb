#include "engine/core/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui_test {
namespace {

using Strings = std::vector<std::string>;

class InputFieldTest : public UiFixture {
protected:
    Ref<InputField> field;
    Ref<Text> shown;
    Strings changes, ends;

    void SetUp() override {
        UiFixture::SetUp();
        Ref<Object> object = MakeRect("Name", canvas, {}, {400, 80});
        shown = MakeRect("Text", object, {}, {400, 80})->AddComponent<Text>();
        field = object->AddComponent<InputField>();
        field->textComponent = shown;
        field->onValueChanged.AddListener([this](std::string text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](std::string text) { ends.push_back(text); });
    }
};

TEST_F(InputFieldTest, TextIsCutToTheLimitShownAndNotifiedOnChange) {
    struct Case {
        const char* what;
        int limit;
        std::string text;
        std::string held;
        Strings changes;
    };
    const Case cases[] = {
        {"no limit", 0, "slugger", "slugger", {"slugger"}},
        {"cut to the limit", 4, "slugger", "slug", {"slug"}},
        {"Hangul counts one unit per syllable", 2, "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98", "\xEA\xB9\x80\xEC\xB2\xA0",
         {"\xEA\xB9\x80\xEC\xB2\xA0"}},
        {"the same text again is no change", 0, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->text(), "home");
    EXPECT_EQ(changes, Strings{"home"});
    field->SetCharacterLimit(-3);
    EXPECT_EQ(field->characterLimit(), 0);
    field->EndEdit();
    EXPECT_EQ(ends, Strings{"home"});
}

TEST_F(InputFieldTest, ACloneShowsItsTextInItsOwnTextComponent) {
    field->SetTextWithoutNotify("ace");
    Ref<Object> copy = Instantiate(field->gameObject(), canvas);
    Ref<InputField> copied = copy->GetComponent<InputField>();
    Ref<Text> copiedText = copy->FindChild("Text")->GetComponent<Text>();
    ASSERT_TRUE(copied && copiedText);
    EXPECT_EQ(copied->textComponent, copiedText);
    copied->SetText("closer");
    EXPECT_EQ(copiedText->text, "closer");
    EXPECT_EQ(shown->text, "ace");
}

} // namespace
} // namespace engine::ui_test
