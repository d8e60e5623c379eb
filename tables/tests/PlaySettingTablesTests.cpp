/*
 * Checks the tables behind the play settings: number-to-enum conversions, weighted random draws,
 * rule flags, and lookups by id, mode or rule type. Except for the conversions, which need no
 * rows, a test puts a small text, loads the shared table object and reads it back. Misses are
 * checked through the log, which is cleared just before the lookup so that its exact lines can be
 * compared.
 */
#include "engine/core/Random.h"
#include "tables/PlaySettingDefineTBL.h"
#include "tables/PlaySettingTypeTBL.h"
#include "tables/PlayTypeSettingTBL.h"
#include "tables/TimeSettingTBL.h"
#include "tables/WeatherSettingTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class PlaySettingTablesTest : public testing_support::TableFixture {
protected:
    // Empties the five shared tables after each test, which also clears the rows a failed load
    // leaves behind.
    void TearDown() override {
        PlaySettingDefineTBL::Inst().Destroy();
        PlaySettingTypeTBL::Inst().Destroy();
        PlayTypeSettingTBL::Inst().Destroy();
        TimeSettingTBL::Inst().Destroy();
        WeatherSettingTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST(PlaySettingConversionTest, PlayTypesAndSettingIds) {
    const std::vector<std::pair<int, PlayRuleType>> playTypes = {
        {0, PlayRuleType::TieBreaking}, {1, PlayRuleType::Inning1}, {4, PlayRuleType::Inning4},
        {9, PlayRuleType::Inning9},     {2, PlayRuleType::Max},     {-1, PlayRuleType::Max}};
    for (auto [number, type] : playTypes) EXPECT_EQ(PlayTypeSettingTBL::ConvertPlayType(number), type) << number;
    const std::vector<std::pair<int, TimeType>> ids = {
        {1, TimeType::Day}, {2, TimeType::Sunset}, {3, TimeType::Night}, {0, TimeType::Max}, {7, TimeType::Max}};
    for (auto [id, type] : ids) {
        EXPECT_EQ(TimeSettingTBL::ConvertTimeType(id), type) << id;
        // The time and weather enums are different types, so they are compared as ints; ids 1 to 3
        // must have the same numbers in both, and 0 and 7 must both give Max.
        EXPECT_EQ(static_cast<int>(WeatherSettingTBL::ConvertWeatherType(id)), static_cast<int>(type)) << id;
    }
}

TEST_F(PlaySettingTablesTest, AWeightedDrawWalksTheRowsInFileOrder) {
    // The second cell is the weight: 30 + 0 + 70 makes probMax 100. Row 2 has no share of the
    // range and can't be drawn.
    PutTable("TimeSetting", "1,30,1,11\n2,0,1,12\n3,70,2,13\n");
    ASSERT_TRUE(TimeSettingTBL::Inst().Initialize());
    EXPECT_EQ(TimeSettingTBL::Inst().probMax, 100);
    EXPECT_FALSE(TimeSettingTBL::GetData(3)->timeActive);
    for (int draw = 0; draw < 200; ++draw) {
        // Peeks at the next random number, then puts the state back so that GetRadomData draws the
        // same one. This holds while the draw makes the same Range call with probMax as its upper
        // bound.
        engine::RandomState state = engine::Random::State();
        int r = engine::Random::Range(0, 100);
        engine::Random::SetState(state);
        const TimeSettingData* row = TimeSettingTBL::GetRadomData();
        ASSERT_NE(row, nullptr);
        // A number of 29 falls to row 1 and 30 already to row 3, which is drawn although its
        // timeActive is false.
        EXPECT_EQ(row->TID, r < 30 ? 1 : 3) << r;
    }
}

TEST_F(PlaySettingTablesTest, NoWeightGivesNoRow) {
    // Both weights are 0, so the draw has nothing to choose from and gives null, while lookup by
    // id still works.
    PutTable("WeatherSetting", "1,0,10,20,1,sun,21\n2,0,8,15,1,cloud,22\n");
    ASSERT_TRUE(WeatherSettingTBL::Inst().Initialize());
    EXPECT_EQ(WeatherSettingTBL::GetRadomData(), nullptr);
    const WeatherSettingData* cloud = WeatherSettingTBL::GetData(2);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->weatherType, WeatherType::Clouding);
    EXPECT_EQ(cloud->weatherIcon, "cloud");
    EXPECT_EQ(cloud->temp_Max, 15);
    EXPECT_EQ(cloud->nameTID, 22);
}

TEST_F(PlaySettingTablesTest, RuleSetFlagsAreSetAboveZero) {
    // The seventh cell runs 0, -1, 1 and gives isCalledGame false, false, true: a negative number
    // doesn't set a flag.
    PutTable("PlaySettingType", "1,9,12,2,10,1,0,10,5\n2,9,12,0,0,0,-1,0,0\n3,9,12,-1,0,0,1,0,0\n");
    ASSERT_TRUE(PlaySettingTypeTBL::Inst().Initialize());
    const PlaySettingTypeTBL& table = PlaySettingTypeTBL::Inst();
    EXPECT_TRUE(table.GetData(1)->isTieBreak);
    EXPECT_FALSE(table.GetData(1)->isCalledGame);
    EXPECT_FALSE(table.GetData(2)->isTieBreak);
    EXPECT_FALSE(table.GetData(2)->isCalledGame);
    EXPECT_FALSE(table.GetData(3)->isTieBreak);
    EXPECT_TRUE(table.GetData(3)->isCalledGame);
    // The inning is kept even though this row's isCalledGame is false.
    EXPECT_EQ(table.GetData(1)->calledGameInning, 5);
    engine::Log::Clear();
    EXPECT_EQ(table.GetData(4), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[Warning] Not contained Key. tid : 4"}));
}

TEST_F(PlaySettingTablesTest, AModeWithoutARuleSetWarnsAndAnswersZero) {
    PutTable("PlaySettingDefine", "0,1\n2,3\n");
    ASSERT_TRUE(PlaySettingDefineTBL::Inst().Initialize());
    const PlaySettingDefineTBL& table = PlaySettingDefineTBL::Inst();
    EXPECT_EQ(table.GetPlaySettingType(PlaySettingDefineTBL::GameMode::Event_Ranking_User), 3);
    engine::Log::Clear();
    // The miss answers 0 and logs the mode by its enum name, not its number.
    EXPECT_EQ(table.GetPlaySettingType(PlaySettingDefineTBL::GameMode::Event_Ranking_AI), 0);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[Warning] Not contained Key. Mode : Event_Ranking_AI"}));
}

TEST_F(PlaySettingTablesTest, PlayTypeLookupsByIdAndByRuleType) {
    PutTable("PlayTypeSetting", "5,9,1,9,0,120\n2,4,1,4,0,60\n7,4,1,4,10,50\n");
    ASSERT_TRUE(PlayTypeSettingTBL::Inst().Initialize());
    // Rows 2 and 7 both fit Inning4, and the one earlier in the file wins.
    EXPECT_EQ(PlayTypeSettingTBL::GetData(PlayRuleType::Inning4)->TID, 2);
    EXPECT_EQ(PlayTypeSettingTBL::GetData(7)->minPitchCount, 10);
    ASSERT_EQ(PlayTypeSettingTBL::GetListData().size(), 3u);
    EXPECT_EQ(PlayTypeSettingTBL::GetListData()[0]->TID, 5);
    engine::Log::Clear();
    EXPECT_EQ(PlayTypeSettingTBL::GetData(PlayRuleType::TieBreaking), nullptr);
    EXPECT_EQ(PlayTypeSettingTBL::GetData(3), nullptr);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"[TBL] PlayTypeSettingTBL(3) : PlayTypeSetting(TieBreaking) is not exists!",
                                        "[TBL] PlayTypeSettingTBL(3) : PlayTypeSetting(3) is not exists!"}));
}

TEST_F(PlaySettingTablesTest, ADuplicateKeyIsARowError) {
    PutTable("TimeSetting", "1,30,1,11\n1,70,1,12\n");
    EXPECT_THROW(TimeSettingTBL::Inst().Initialize(), TableException);
    // The row read before the repeat stays in the table after the exception.
    EXPECT_EQ(TimeSettingTBL::GetListData().size(), 1u);
    PutTable("PlaySettingDefine", "0,1\n0,2\n");
    EXPECT_THROW(PlaySettingDefineTBL::Inst().Initialize(), TableException);
}

} // namespace
