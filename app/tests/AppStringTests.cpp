/*
 * Checks the text lookup of AppString, which asks the loaded string tables first and its own
 * application list second. Tests feed small comma-separated texts to the loaders and then ask for
 * an id and a language column, where 0 is the first text column and 1 the second.
 */
#include "app/AppString.h"
#include "tables/StringPlayerTBL.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"

namespace {

class AppStringTest : public testing_support::TableFixture {
protected:
    // All three stores are static, so texts left here would answer lookups in the next test.
    void TearDown() override {
        StringTBL::Inst().Destroy();
        StringPlayerTBL::Inst().Destroy();
        AppString::Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(AppStringTest, TheStringTableWinsAndTheApplicationListFillsIn) {
    PutTable("UIString", "10,표,table,t-es,t-ja,t-zh\n12,,only-eng,,,\n");
    // Empty tables, so UIString is the one source of rows on the table side.
    PutTable("PlanString", "");
    PutTable("ProductString", "");
    PutResource("AppStringTBL", "10,앱,app,a-es,a-ja,a-zh\n11,앱2,app2,,,\n12,빈칸,filled,,,\n");
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    ASSERT_TRUE(AppString::Initialize());
    EXPECT_TRUE(LogContains("[TBL] Table load complete! : AppStringTBL(3)"));

    // Id 10 is in both places and the table wins; id 11 is in the application list alone.
    EXPECT_EQ(AppString::GetString(10, 1), "table");
    EXPECT_EQ(AppString::GetString(11, 1), "app2");
    // An empty cell of the string table falls back to the application list.
    EXPECT_EQ(AppString::GetString(12, 0), "빈칸");
    // The fallback is decided per cell, not per row: column 1 of row 12 is filled in the table and
    // hides "filled".
    EXPECT_EQ(AppString::GetString(12, 1), "only-eng");
    EXPECT_EQ(AppString::GetString(99, 1), "");
}

TEST_F(AppStringTest, AMissingOrBrokenListLeavesItEmpty) {
    // An asset of the right name but the wrong type counts as a failed load.
    engine::Resources::Register("AppStringTBL", std::make_unique<engine::Texture2D>("AppStringTBL", 1, 1));
    EXPECT_FALSE(AppString::Initialize());
    EXPECT_TRUE(LogContains("[TBL] AppStringTBL load failed!"));
    EXPECT_EQ(AppString::lstString.Count(), 0);

    // The first row is good and the second has no numeric id. The whole list is refused, so row 1
    // must not remain either.
    PutResource("AppStringTBL", "1,a,b,c,d,e\nnot-a-number,x,y,z,w,v\n");
    // Otherwise the message of the first failure would satisfy the check below.
    engine::Log::Clear();
    EXPECT_FALSE(AppString::Initialize());
    EXPECT_TRUE(LogContains("[TBL] AppStringTBL load failed!"));
    EXPECT_EQ(AppString::lstString.Count(), 0);
}

TEST_F(AppStringTest, TheShippedListLoads) {
    ASSERT_TRUE(AppString::Initialize());
    EXPECT_GT(AppString::lstString.Count(), 0);
    EXPECT_EQ(AppString::GetString(900951, 1), "OK");
}

TEST_F(AppStringTest, PlayerNamesComeFromThePlayerTable) {
    PutTable("StringPlayer", "5,김,Kim,キム,K,Kk,キ,KIM\n");
    ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
    EXPECT_EQ(AppString::GetPlayerString(5, StringPlayerType::FullName, 1), "Kim");
    // An unknown player gives an empty text.
    EXPECT_EQ(AppString::GetPlayerString(6, StringPlayerType::FullName, 1), "");
}

} // namespace
