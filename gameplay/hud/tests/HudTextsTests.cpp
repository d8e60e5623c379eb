// The running, throw and steal-alarm labels come from the shipped string table, in every language.
#include "app/GameSetting.h"
#include "gameplay/hud/DefenserControlUI.h"
#include "gameplay/hud/RunnerControlUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "tables/StringData.h"
#include "tables/StringTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Ids the first test looks up in each language; an id left out of this list is not checked there.
constexpr int kIds[] = {910137, 910166, 8001009, 8001010, 8001011, 8001012, 8001013, 8001014, 8001015, 8001016};

class HudTextsTest : public ui_test::UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        // The shipped table in place of the frame fixture's few rows.
        std::ifstream file(std::string(ORV3_SOURCE_DIR) + "/TBL/UIString");
        std::stringstream text;
        text << file.rdbuf();
        // The rows loaded by the base fixture have to go first, so that Initialize reads the text
        // put in place on the next line.
        StringTBL::Inst().Destroy();
        PutTable("UIString", text.str());
        // A fatal failure here also keeps the test body from running, so no label is compared
        // against a table that did not load.
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        gameplay_templates::RegisterHudTemplates();
        MakeRoot();
    }
    void TearDown() override {
        // The language is static and outlives the test. A fatal assertion in the pass for language
        // 0 would otherwise leave 0 set for whatever test runs next.
        GameSetting::Language = 1;
        UIFrameFixture::TearDown();
    }
};

TEST_F(HudTextsTest, EveryLabelIdHasATextInEveryLanguage) {
    for (int id : kIds)
        for (int language = 0; language < StringData::kLanguageCount; ++language)
            EXPECT_FALSE(StringTBL::GetString(id, language).empty()) << id << " language " << language;
}

TEST_F(HudTextsTest, ThePanelsShowTheirLabelsInTheUsersLanguage) {
    struct Case {
        int language;
        const char* home;
        const char* advanceAll;
    };
    for (const Case& c : {Case{0, "홈", "진루"}, Case{1, "Home", "Advance"}}) {
        // Set before the panels are embedded and initialised, because Init is expected to fill the
        // labels in the language current at that moment. Each pass embeds a new pair, so no label
        // carries over from the previous language.
        GameSetting::Language = c.language;
        auto throws = gameplay_templates::EmbedPanel(MainUI::Layer(0), "DefenserControlUI")->GetComponent<DefenserControlUI>();
        auto runs = gameplay_templates::EmbedPanel(MainUI::Layer(0), "RunnerControlUI")->GetComponent<RunnerControlUI>();
        ASSERT_TRUE(throws && runs);
        throws->Init();
        runs->Init();
        EXPECT_EQ(throws->item_button[0]->txt_text[0]->text, c.home);
        EXPECT_EQ(runs->item_advance[0]->txt_text[0]->text, c.home);
        EXPECT_EQ(runs->item_advanceAll->txt_text[0]->text, c.advanceAll);
    }
}

} // namespace
