/*
 * Checks the pitch list, the skill list and the price block of the unit widgets. Pitch rows are
 * built by the fixture and filled from a card's ball stats, with the unit of speed taken from the
 * global GameSetting::Language. The price block is driven through a table of price pairs on one
 * widget, so its cases also show that each Apply undoes the one before.
 */
#include "app/GameSetting.h"
#include "model/Utility.h"
#include "scenes/shop/BuyOption.h"
#include "ui/unit/UnitPitchUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"
#include "ui/unit/UnitSkillUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

// The widget starts without rows. A test adds the number it needs, so there can be more rows than
// pitches or fewer.
class UnitPitchUITest : public UnitWidgetFixture {
protected:
    engine::Ref<Unit::UnitPitchUI> pitch;

    void SetUp() override {
        UnitWidgetFixture::SetUp();
        pitch = Element<Unit::UnitPitchUI>("Pitch");
    }
    // Names the elements after the size of the list at that moment, so a second call would carry
    // on with text_Grade5 after five rows. isShortName holds for the whole batch and makes Apply
    // write the English form of the pitch type.
    void AddRows(int count, bool isShortName = false) {
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(pitch->pitchs.size());
            UnitS::Pitch row;
            row.text_Grade = Element<engine::Text>("text_Grade" + n, pitch->gameObject());
            row.img_Grade = Element<engine::Image>("img_Grade" + n, pitch->gameObject());
            row.text_Name = Element<engine::Text>("text_Name" + n, pitch->gameObject());
            row.text_Speed = Element<engine::Text>("text_Speed" + n, pitch->gameObject());
            row.isShortName = isShortName;
            pitch->pitchs.push_back(row);
        }
    }
    // The speed text's object stands for the whole row here; the grade text and image are checked
    // on their own in the filling test.
    static bool Shown(const UnitS::Pitch& row) { return row.text_Speed->Owner()->ActiveSelf(); }
};

// SpeedText is static and reads the global language, so each case sets that first. 153000 / 1000
// gives 153, and 153 / 1.6 = 95.625 is cut to 95. The space before the unit counts too: languages
// 0, 2 and 3 have none, 4 has one.
TEST_F(UnitPitchUITest, TheSpeedIsInKilometresOrInMilesByLanguage) {
    struct Case {
        int language;
        const char* text;
    };
    // 153 thousand: 153 km/h, or 95 mph (153 / 1.6 truncated) for English and past the fourth.
    const Case cases[] = {{0, "153km/h"}, {1, "95 mph"}, {2, "153km/h"}, {3, "153km/h"}, {4, "153 km/h"}};
    for (const Case& c : cases) {
        GameSetting::Language = c.language;
        EXPECT_EQ(Unit::UnitPitchUI::SpeedText(153000.0f), c.text) << c.language;
    }
    GameSetting::Language = 5;
    // Past the listed languages the text is a table format filled with the miles value; taking the
    // expected text from the same format keeps its wording out of the test.
    EXPECT_EQ(Unit::UnitPitchUI::SpeedText(153000.0f), Manage::Utility::GetStringFormat(2100029, 95));
    GameSetting::Language = 0;
    EXPECT_EQ(Unit::UnitPitchUI::SpeedText(153999.0f), "153km/h"); // truncated, not rounded
    GameSetting::Language = 1;
    EXPECT_EQ(Unit::UnitPitchUI::SpeedText(0.0f), "0 mph");
}

TEST_F(UnitPitchUITest, EachValidPitchFillsTheNextRowAndTheRestAreHidden) {
    AddRows(5);
    std::shared_ptr<PlayerBase> four = Card(kFourPitches);
    pitch->Apply(*four);
    const auto& stats = four->playerBallStat->ballStat;
    // Row i is compared with slot i, which holds as long as this card has no empty slot before a
    // valid one. The card needs at least as many slots as there are rows.
    for (size_t i = 0; i < pitch->pitchs.size(); ++i) {
        SCOPED_TRACE(i);
        const bool valid = stats[i].isValid();
        EXPECT_EQ(Shown(pitch->pitchs[i]), valid);
        EXPECT_EQ(pitch->pitchs[i].text_Grade->Owner()->ActiveSelf(), valid);
        EXPECT_EQ(pitch->pitchs[i].img_Grade->Owner()->ActiveSelf(), valid);
        if (!valid) continue;
        EXPECT_EQ(pitch->pitchs[i].text_Name->text, Manage::Utility::GetPitchTypeString(stats[i].pitchTID));
        EXPECT_EQ(pitch->pitchs[i].text_Grade->text, Manage::Utility::GetPitchGradeString(stats[i].average()));
        // Just the unit is looked for here; the figures have their own test.
        EXPECT_NE(pitch->pitchs[i].text_Speed->text.value().find("mph"), std::string::npos);
    }
    // Pins the number of filled rows at four at most, which the loop does not do, since it follows
    // isValid wherever that leads.
    EXPECT_FALSE(Shown(pitch->pitchs[4]));
}

// With slot 0 emptied, rows and slots no longer line up: row 0 takes slot 1 and row 1 takes slot
// 2, and filling must end there because no row is left.
TEST_F(UnitPitchUITest, PitchesPastTheLastRowAreNotShownAndEmptySlotsAreSkipped) {
    AddRows(2, true);
    std::shared_ptr<PlayerBase> starter = Card(kStarter);
    // An empty first slot: the next valid pitch takes the first row.
    starter->playerBallStat->ballStat[0].pitchTID = 0;
    pitch->Apply(*starter);
    EXPECT_TRUE(Shown(pitch->pitchs[0]) && Shown(pitch->pitchs[1]));
    const auto& stats = starter->playerBallStat->ballStat;
    EXPECT_EQ(pitch->pitchs[0].text_Name->text, Manage::Utility::GetPitchTypeEngString(stats[1].pitchTID));
    EXPECT_EQ(pitch->pitchs[1].text_Name->text, Manage::Utility::GetPitchTypeEngString(stats[2].pitchTID));

    // A card without pitches hides every row.
    starter->playerBallStat.reset();
    pitch->Apply(*starter);
    EXPECT_FALSE(Shown(pitch->pitchs[0]) || Shown(pitch->pitchs[1]));
}

// The text is set by hand before Apply and must read the same after it.
TEST_F(UnitPitchUITest, TheSkillWidgetKeepsWhatTheTemplateSets) {
    engine::Ref<Unit::UnitSkillUI> skill = Element<Unit::UnitSkillUI>("Skill");
    skill->playerSkill.push_back({Element<engine::Image>("imgSkills", skill->gameObject()),
                                  Element<engine::Text>("txt_Info", skill->gameObject())});
    skill->playerSkill[0].txt_Info->text = "Template";
    skill->Apply(*Card(kStarter));
    EXPECT_EQ(skill->playerSkill[0].txt_Info->text, "Template");
}

// Adds nothing to the shared fixture; it gives the price test a suite of its own.
class UnitShopCostInfoUITest : public UnitWidgetFixture {};

// The list price group is shown for 9000 against 12000, but not for equal prices or for 300
// against 100. Both texts are written either way, so the hidden group still gets its "100".
TEST_F(UnitShopCostInfoUITest, TheListPriceShowsOnlyWhenTheSalePriceIsLower) {
    PutAtlas("SmallItemIcon", {"Item_S_1", "Item_S_2"});
    engine::Ref<Unit::UnitShopCostInfoUI> cost = Element<Unit::UnitShopCostInfoUI>("Cost");
    UnitS::ShopCost& info = cost->unit_CostInfo;
    const engine::Ref<engine::Object> parent = cost->gameObject();
    info.go_OrgGroup = Element<engine::RectTransform>("go_OrgGroup", parent)->gameObject();
    info.txt_OrgCostValue = Element<engine::Text>("txt_OrgCostValue", parent);
    info.img_CostIcon = Element<engine::Image>("img_CostIcon", parent);
    info.txt_RealCostValue = Element<engine::Text>("txt_RealCostValue", parent);
    struct Case {
        int32_t priceOrg, priceDc;
        MoneyType money;
        bool orgShown, iconShown;
        const char* icon;
        const char* org;
        const char* real;
    };
    // Charge hides the icon object, while GoldenBall leaves it shown without a sprite. The last
    // case holds both ends of int32_t: their difference does not fit in that type, so the prices
    // have to be compared and not subtracted. The smallest is written as a subtraction because
    // 2147483648 does not fit in an int.
    const Case cases[] = {
        {12000, 9000, MoneyType::Cash, true, true, "Item_S_2", "12,000", "9,000"},
        {5000, 5000, MoneyType::Gold, false, true, "Item_S_1", "5,000", "5,000"},
        {100, 300, MoneyType::Gold, false, true, "Item_S_1", "100", "300"},
        {1100, 990, MoneyType::Charge, true, false, "", "1,100", "990"},
        {2147483647, -2147483647 - 1, MoneyType::GoldenBall, true, true, "", "2,147,483,647", "-2,147,483,648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.priceOrg) + "/" + std::to_string(c.priceDc));
        Shop::BuyOption option;
        option.priceOrg = c.priceOrg;
        option.priceDc = c.priceDc;
        cost->Apply(&option, c.money);
        EXPECT_EQ(info.go_OrgGroup->ActiveSelf(), c.orgShown);
        EXPECT_EQ(info.img_CostIcon->Owner()->ActiveSelf(), c.iconShown);
        EXPECT_EQ(SpriteName(info.img_CostIcon), c.icon);
        EXPECT_EQ(info.txt_OrgCostValue->text, c.org);
        EXPECT_EQ(info.txt_RealCostValue->text, c.real);
    }
    // A null option changes nothing, so the text of the last case is still there.
    cost->Apply(nullptr, MoneyType::Gold);
    EXPECT_EQ(info.txt_RealCostValue->text, "-2,147,483,648");
}

} // namespace
} // namespace ui_test
