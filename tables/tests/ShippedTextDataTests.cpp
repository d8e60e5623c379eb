// The shipped text data holds every text id that the code looks up, in all five
// languages, and every text id that the shipped message rows name.
#include "tables/CommonMessageTBL.h"
#include "tables/StringList.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class ShippedTextDataTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        ASSERT_TRUE(appList.Load("AppStringTBL"));
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        CommonMessageTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    bool HasAllLanguages(int id) const {
        for (int language = 0; language < StringData::kLanguageCount; ++language) {
            std::string text = StringTBL::GetString(id, language);
            if (text.empty()) text = appList.GetString(id, language);
            if (text.empty()) return false;
        }
        return true;
    }
    StringList appList{"AppStringTBL", false};
};

TEST_F(ShippedTextDataTest, EveryReferencedIdHasATextInEveryLanguage) {
    std::vector<int> ids = {9000005, 9000006, 9000007, 9000008, 9000019, 9000020, 1100054, 1100055,
                            1100056, 1100057, 9999909, 999035,  999060,  900958,  900951,  900952,
                            999061,  999062,  999063,  909038,  2200039, 3000018};
    for (int language = 0; language < StringData::kLanguageCount; ++language) ids.push_back(1100063 + language);
    for (int id : ids) EXPECT_TRUE(HasAllLanguages(id)) << id;
}

TEST_F(ShippedTextDataTest, FormatTextsCarryTheirPlaceholders) {
    for (int language = 0; language < StringData::kLanguageCount; ++language) {
        for (int id : {1100054, 1100055, 1100056})
            EXPECT_NE(StringTBL::GetString(id, language).find("{1}"), std::string::npos) << id;
        EXPECT_NE(StringTBL::GetString(1100057, language).find("{0}"), std::string::npos);
        EXPECT_NE(appList.GetString(999035, language).find("{0}"), std::string::npos);
    }
    EXPECT_NE(StringTBL::GetString(9999909, 0).find("{0}"), std::string::npos);
}

TEST_F(ShippedTextDataTest, MessageRowsNameExistingTexts) {
    ASSERT_TRUE(CommonMessageTBL::Inst().Initialize());
    ASSERT_FALSE(CommonMessageTBL::Inst().datas.empty());
    for (const auto& [kind, row] : CommonMessageTBL::Inst().datas) {
        EXPECT_TRUE(HasAllLanguages(row.titleStringTID)) << kind;
        EXPECT_NE(StringTBL::GetString(row.descStringTID, 1).find("{0}"), std::string::npos) << kind;
    }
}

} // namespace
