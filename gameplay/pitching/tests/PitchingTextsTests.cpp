// The pitching display's texts: every string id it shows is in the shipped string table in every
// language, and its labels follow the chosen language.
#include "app/GameSetting.h"
#include "gameplay/pitching/PitcherControlUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "model/Utility.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Kept by hand: an id newly shown by the display is covered only once it is added here. 8001018
// and 910144 are also compared with real button labels below.
constexpr int kIds[] = {8001001, 8001002, 8001018, 910141, 910142, 910143, 910144, 910253, 910254, 910255, 910256};

class PitchingTexts : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
    }
    void TearDown() override {
        // The language is a static shared by the whole test program, so a value set by one test
        // must not leak into the next.
        GameSetting::Language = 1;
        StringTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(PitchingTexts, EveryIdHasATextInEveryLanguage) {
    for (int id : kIds)
        for (int language = 0; language < 5; ++language) {
            const std::string text = Manage::Utility::GetString(id, language);
            EXPECT_FALSE(text.empty()) << id << " " << language;
            // Catches a lookup that hands back the id itself as text, such as "910144", which the
            // check for emptiness would let through.
            EXPECT_NE(text, std::to_string(id)) << id << " " << language;
        }
}

TEST_F(PitchingTexts, ButtonLabelsFollowTheLanguage) {
    // Has to come before EmbedPanel, which asks for the panel by its template name.
    gameplay_templates::RegisterGamePlayTemplates();
    std::string pitch[2];
    std::string pickOff[2];
    for (int language : {0, 1}) {
        GameSetting::Language = language;
        // A new panel is made for each language after the language is set, so its labels can't be
        // left over from the previous round.
        auto parent = engine::Object::CreateUI("Parent");
        auto control = gameplay_templates::EmbedPanel(parent, "PitcherControlUI")->GetComponent<PitcherControlUI>();
        ASSERT_TRUE(control);
        control->Init(engine::Ref<MatchPitcherUI>());
        pitch[language] = control->FunctionItem(PitcherControlUI::pitcherItem::pitch)->txt_text[0]->text;
        pickOff[language] = control->FunctionItem(PitcherControlUI::pitcherItem::hold2b)->txt_text[1]->text;
        EXPECT_EQ(pitch[language], Manage::Utility::GetString(8001018, language));
        EXPECT_EQ(pickOff[language], Manage::Utility::GetString(910144, language));
    }
    // Without this, a table holding the same text for both languages would pass the comparisons
    // above.
    EXPECT_NE(pitch[0], pitch[1]);
    EXPECT_NE(pickOff[0], pickOff[1]);
}

} // namespace
