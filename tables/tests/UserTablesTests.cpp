// The user profile, tier and account tables.
#include "engine/core/Log.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class UserTablesTest : public card_tables::CardTablesFixture {
protected:
    // A tier row spanning `span` points, shown as `shown`.
    static std::string Tier(int id, int grade, int level, int span, int shown) {
        return engine::Format("{0},{1},{2},900,icon,{3},5,0,1,100,2,0,0,0,{4},3\n", id, grade, level, span, shown);
    }
};

TEST_F(UserTablesTest, TierOfAPointTotal) {
    // A tier's range comes from adding up the spans: 0 to 99, 100 to 299 and 300 to 599. The
    // second row shows 77 rather than its true start of 100, to prove that the shown value plays
    // no part in the lookup.
    PutTable("UserTierTBL", Tier(1, 1, 1, 100, 0) + Tier(2, 1, 2, 200, 77) + Tier(3, 2, 1, 300, 300));
    ASSERT_TRUE(UserTierTBL::Inst().Initialize());
    EXPECT_EQ(UserTierTBL::Inst().ToString(), "UserTierTBL");
    struct Case {
        int64_t points;
        int tier;  // row id (1-based file order), 0 for none
        int prev;
    };
    // The upper end of a range belongs to the next tier, so 100 is already tier 2. Points below 0,
    // or at the total of 600 and beyond, give null for both lookups, and the first tier has no
    // previous one.
    for (const Case& c : std::vector<Case>{{0, 1, 0}, {99, 1, 0}, {100, 2, 1}, {150, 2, 1}, {299, 2, 1},
                                           {300, 3, 2}, {599, 3, 2}, {600, 0, 0}, {-1, 0, 0}}) {
        const UserTierData* tier = UserTierTBL::GetData(c.points);
        const UserTierData* prev = UserTierTBL::GetPrevData(c.points);
        const auto& rows = UserTierTBL::GetList();
        // The subtraction gives a row index only because the lookup returns a pointer into the
        // very vector that GetList hands out.
        EXPECT_EQ(tier ? static_cast<int>(tier - rows.data()) + 1 : 0, c.tier) << c.points;
        EXPECT_EQ(prev ? static_cast<int>(prev - rows.data()) + 1 : 0, c.prev) << c.points;
    }
    const UserTierData& second = UserTierTBL::GetList()[1];
    EXPECT_EQ(second.pointRequiredForNextTier, 300);
    EXPECT_EQ(second.pointRequiredForTier, 77);
    ASSERT_EQ(second.rewardItems.size(), 3u);
    EXPECT_EQ(second.rewardItems[1].itemUID, 2);
    EXPECT_EQ(second.rewardItems[2].itemQt, 0);
    // With two arguments the lookup goes by grade and level instead of points, so 2, 1 is the
    // third row.
    EXPECT_EQ(UserTierTBL::GetData(2, 1), &UserTierTBL::GetList()[2]);
    EXPECT_EQ(UserTierTBL::Find(3, 1), nullptr);
    EXPECT_EQ(second.ToString().find("[UserTierData]\nuserTierGrade : 1, userTierLevel : 2\nstrUID : 900, iconName : icon\n"), 0u);
}

TEST_F(UserTablesTest, AMalformedTierRowLogsItsTraceAndFails) {
    PutTable("UserTierTBL", Tier(1, 1, 1, 100, 0) + "x,1,2\n");
    EXPECT_THROW(UserTierTBL::Inst().Initialize(), TableException);
    // The good row read before the broken one stays in the list after the throw.
    EXPECT_EQ(UserTierTBL::GetList().size(), 1u);
    EXPECT_TRUE(LogContains("TableException"));
}

TEST_F(UserTablesTest, StatColourBandsAndTheBarScale) {
    // The cells are lowest stat, highest stat, then red, green and blue from 0 to 255, which are
    // divided by 255: 128 becomes about 0.502.
    PutTable("UserInfoStatColorTBL", "0,50,10,20,30\n51,100,255,128,0\n");
    ASSERT_TRUE(UserInfoStatColorTBL::Inst().Initialize());
    const UserInfoStatColorData* band = UserInfoStatColorTBL::GetDataByStat(75);
    ASSERT_NE(band, nullptr);
    EXPECT_FLOAT_EQ(band->color.r, 1.0f);
    EXPECT_FLOAT_EQ(band->color.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(band->color.b, 0.0f);
    EXPECT_FLOAT_EQ(band->color.a, 1.0f);
    EXPECT_EQ(UserInfoStatColorTBL::GetDataByStat(101), nullptr);
    EXPECT_EQ(UserInfoStatColorTBL::limitMaxStat(), 100);
    UserInfoStatColorTBL::Inst().Destroy();
    // Overlapping bands take the first; a reload with a smaller scale shows the new scale.
    PutTable("UserInfoStatColorTBL", "0,80,10,20,30\n70,90,255,128,0\n");
    ASSERT_TRUE(UserInfoStatColorTBL::Inst().Initialize());
    EXPECT_EQ(UserInfoStatColorTBL::GetDataByStat(75)->maxStat, 80);
    // The limit is the highest maxStat of the loaded bands. It must start afresh with each load,
    // or the 100 from the first file would still win over 90.
    EXPECT_EQ(UserInfoStatColorTBL::limitMaxStat(), 90);
}

TEST_F(UserTablesTest, DefaultSettingsNeedExactlySixValues) {
    // The settings are told apart by their line: the first is the minimum name length and the
    // third the change limit. Only the first cell of a line counts, so "2,9" reads as 2.
    PutTable("UserSettingDefine", "2,9\n12\n5\n1\n1\n300\n");
    ASSERT_TRUE(UserSettingDefineTBL::Inst().Initialize());
    EXPECT_EQ(UserSettingDefineTBL::GetData(UserSettingDefineData::NameChangeLimit), 5);
    EXPECT_EQ(UserSettingDefineTBL::GetData(UserSettingDefineData::NameCharacterCountMin), 2);
    // One line too few or too many makes Initialize return false without throwing and leaves the
    // table empty, so a lookup gives 0 and logs the name of the rule.
    for (int n : {5, 7}) {
        UserSettingDefineTBL::Inst().Destroy();
        PutTable("UserSettingDefine", Lines(n, "3"));
        EXPECT_FALSE(UserSettingDefineTBL::Inst().Initialize()) << n;
        engine::Log::Clear();
        EXPECT_EQ(UserSettingDefineTBL::GetData(UserSettingDefineData::NameChangeLimit), 0);
        EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] UserSettingDefineTBL(0) : rule(NameChangeLimit) find failed!"}));
    }
}

TEST_F(UserTablesTest, ProfilesNationsClubsAndChangePrices) {
    PutTable("UserInfoProfileTBL", "1,1,0,0,basic\n2,3,2,1,tier\n");
    PutTable("UserInfoNationListTBL", "1,100,flag_kr,KR\n2,101,flag_us,US\n2,102,flag_x,XX\n");
    PutTable("UserInfoTeamListTBL", "7,10,emblem\n");
    PutTable("UserInfoChangeTBL", "1,1,300\n3,0,10000\n");
    for (ITable* table : std::vector<ITable*>{&UserInfoProfileTBL::Inst(), &UserInfoNationListTBL::Inst(),
                                              &UserInfoTeamListTBL::Inst(), &UserInfoChangeTBL::Inst()})
        ASSERT_TRUE(table->Initialize()) << table->ToString();
    EXPECT_EQ(UserInfoProfileTBL::GetData(1)->type, 0);
    EXPECT_EQ(UserInfoProfileTBL::GetData(2)->type, 2);
    EXPECT_EQ(UserInfoNationListTBL::GetNationTIDByRegionName("US"), 2);
    EXPECT_EQ(UserInfoNationListTBL::GetNationTIDByRegionName("us"), 0);
    // Two nation rows share id 2, which this table accepts. The lookup by id answers with the
    // first of them, while the region lookup needs an exact match in case and gives 0 on a miss.
    EXPECT_EQ(UserInfoNationListTBL::GetData(2)->stringID, 101);
    EXPECT_EQ(UserInfoTeamListTBL::GetData(7)->icon, "emblem");
    EXPECT_EQ(UserInfoChangeTBL::GetData(UserInfoChangeData::Type::Nation)->value, 10000);
    EXPECT_EQ(UserInfoChangeTBL::GetData(UserInfoChangeData::Type::Team), nullptr);
    EXPECT_TRUE(LogLines().empty());
    // Without this, rows kept from the first load could cause the throw, and the repeated id
    // inside the new file would go untested.
    UserInfoChangeTBL::Inst().Destroy();
    PutTable("UserInfoChangeTBL", "1,1,300\n1,0,10000\n");
    EXPECT_THROW(UserInfoChangeTBL::Inst().Initialize(), TableException);
}

TEST_F(UserTablesTest, SignInChoicesAreActiveAboveZero) {
    PutTable("LoginAccountSelect", "1,icon,Guest,2,0\n2,icon,Email,0,1\n3,icon,Other,-1,0\n");
    ASSERT_TRUE(LoginAccountSelectTBL::Inst().Initialize());
    EXPECT_EQ(LoginAccountSelectTBL::Count(), 3);
    // The fourth cell decides this flag: 2 is active, 0 and -1 are not. The alert flag has its own
    // cell, so row 2 can be inactive and still have its alert on.
    EXPECT_TRUE(LoginAccountSelectTBL::GetData(1)->isActive);
    EXPECT_FALSE(LoginAccountSelectTBL::GetData(2)->isActive);
    EXPECT_TRUE(LoginAccountSelectTBL::GetData(2)->isAlertActive);
    EXPECT_FALSE(LoginAccountSelectTBL::GetData(3)->isActive);
    engine::Log::Clear();
    EXPECT_EQ(LoginAccountSelectTBL::GetData(4), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] LoginAccountSelectTBL(3) : TID(4) is not exists!"}));
}

} // namespace
