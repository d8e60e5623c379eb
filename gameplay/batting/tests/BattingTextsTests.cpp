// The batting buttons' labels come from the shipped string table, in every language.
#include "app/GameSetting.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "gameplay/batting/BatterControlUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"
#include "ui/UITemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The labels need two sources at once: the panel object comes from a registered template and its
// words come from the string table. Both are therefore set up before each test, on top of the
// tables the base fixture provides.
class BattingTexts : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        gameplay_templates::RegisterGamePlayTemplates();
    }
    void TearDown() override {
        // The language setting outlives the test, and the label test ends on language 0. Without
        // this line later tests would run in that language.
        GameSetting::UpdateSetting(SettingType::Language, 1);
        StringTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(BattingTexts, EveryButtonTextIsShippedInEveryLanguage) {
    for (int id : {8001005, 8001006, 8001008})
        for (int language = 0; language < 5; ++language) {
            const std::string text = StringTBL::GetString(id, language);
            EXPECT_FALSE(text.empty()) << id << " language " << language;
            // A lookup that answers a missing entry with the id itself would pass the check for
            // empty text, so "8001005" for id 8001005 has to fail here.
            EXPECT_NE(text, std::to_string(id)) << id << " language " << language;
        }
}

TEST_F(BattingTexts, LabelsFollowTheLanguage) {
    const struct {
        int language;
        const char* ready;
        const char* swing;
        const char* bunt;
    } cases[] = {{1, "Ready", "Swing", "Bunt"}, {0, "준비", "스윙", "번트"}};
    for (const auto& c : cases) {
        // The language is set before the panel is built and initialised, and each language gets a
        // new panel. Relabelling a panel that is already open is not covered.
        GameSetting::UpdateSetting(SettingType::Language, c.language);
        engine::Ref<engine::Object> source = UITemplate::ObjectOf(
            engine::Resources::Load<engine::Template>(gameplay_templates::PanelPath("BatterControlUI")));
        ASSERT_TRUE(source);
        engine::Ref<BatterControlUI> control = engine::Instantiate(source)->GetComponent<BatterControlUI>();
        ASSERT_TRUE(control);
        control->Initialize({});
        EXPECT_EQ(control->button_Ready()->txt_text[0]->text, c.ready);
        EXPECT_EQ(control->button_Swing()->txt_text[0]->text, c.swing);
        EXPECT_EQ(control->button_Bunt()->txt_text[0]->text, c.bunt);
        engine::Object::DestroyImmediate(control->gameObject());
    }
}

} // namespace
