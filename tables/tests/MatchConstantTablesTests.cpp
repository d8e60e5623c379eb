/*
 * Checks tables of numeric constants, in which a value is found by its position in the file and
 * not by an id in the row. GlobalConst and GameConfig hold values per difficulty level and answer
 * for the level last passed to SetLevel, while the other three are plain lists. The tests write
 * the text, load it, and compare values and exact log lines, so the log is cleared just before the
 * calls being watched. The tables differ in how they treat surplus cells and bad indices: some log
 * and carry on, others throw.
 */
#include "engine/core/Exception.h"
#include "tables/GameCommonTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tables/IngameCommonTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class MatchConstantTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        GlobalConstTBL::Inst().Destroy();
        GameConfigTBL::Inst().Destroy();
        GameCommonTBL::Inst().Destroy();
        IngameCommonTBL::Inst().Destroy();
        GameSpeedTBL::Inst().Destroy();
        // The chosen level is set apart from loading, and several tests leave another one behind.
        // Level 2 is Normal, the level that tests without a SetLevel call rely on.
        GlobalConstTBL::SetLevel(2);
        GameConfigTBL::SetLevel(2);
        TableFixture::TearDown();
    }
    // n lines "<n>.1,<n>.2,<n>.3,<n>.4,<n>.5" (or the first `columns` cells of it).
    static std::string LevelLines(int n, int columns) {
        std::string text;
        // Lines count from 0 and columns from 1, so a value tells where it was read: 4.3 is kind 4
        // in the third column, which is level 2.
        for (int line = 0; line < n; ++line) {
            for (int c = 1; c <= columns; ++c)
                text += std::to_string(line) + "." + std::to_string(c) + (c < columns ? "," : "\n");
        }
        return text;
    }
    static std::vector<std::string> Repeated(const std::string& line, int n) {
        return std::vector<std::string>(n, line);
    }
};

TEST_F(MatchConstantTablesTest, GlobalConstAnswersTheColumnOfTheCurrentLevel) {
    PutTable("GlobalConst", LevelLines(90, 5));
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    EXPECT_EQ(GlobalConstTBL::Inst().ToString(), "GlobalConstTBL(5)");
    // No match set up yet: Normal.
    EXPECT_FLOAT_EQ(GlobalConstTBL::GetValue(GlobalConstType::Swing_CASE1), 4.3f);
    for (int level = 0; level < 5; ++level) {
        GlobalConstTBL::SetLevel(level);
        EXPECT_FLOAT_EQ(GlobalConstTBL::GetValue(89), 89.0f + 0.1f * (level + 1)) << level;
    }
}

TEST_F(MatchConstantTablesTest, GlobalConstRefusesALineTooManyCellByCell) {
    // Valid kinds are 0 to 89, so the 91st line falls on Max. Its five cells are refused one by
    // one, giving five messages, yet Initialize succeeds and the earlier lines keep their values.
    PutTable("GlobalConst", LevelLines(91, 5));
    engine::Log::Clear();
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), Repeated("[TBL] GlobalConstTBL(5) : data(Max) add failed!", 5));
    EXPECT_FLOAT_EQ(GlobalConstTBL::GetValue(89), 89.3f);
}

TEST_F(MatchConstantTablesTest, LookupsPastTheKindsOrOutsideTheLevelsMiss) {
    PutTable("GlobalConst", LevelLines(90, 5));
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    engine::Log::Clear();
    EXPECT_EQ(GlobalConstTBL::GetValue(90), 0.0f);
    // Max has a name in the log, but 95 has none and is printed as a number.
    EXPECT_EQ(GlobalConstTBL::GetValue(95), 0.0f);
    GameConfigTBL::SetLevel(3);
    // GameConfig is not loaded in this test. Kind 143 is past its end in any case, so the lookup
    // logs and gives 0.
    EXPECT_EQ(GameConfigTBL::GetData(143), 0.0f);
    // Kind 0 is valid, so the level alone causes this miss; levels run from 0 to 4.
    GlobalConstTBL::SetLevel(7);
    EXPECT_EQ(GlobalConstTBL::GetValue(0), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "[TBL] GlobalConstTBL(5) : level(Normal) config(Max) value is not exists!",
                              "[TBL] GlobalConstTBL(5) : level(Normal) config(95) value is not exists!",
                              "[TBL] GameConfigTBL(5) : level(Hard) config(Max) value is not exists!",
                              "[TBL] GlobalConstTBL(5) : level(7) config(Hit_Timming_FAIL) value is not exists!",
                          }));
    // A negative kind is not handled as a miss like 90 or 95: it throws.
    EXPECT_THROW(GlobalConstTBL::GetValue(-1), engine::IndexOutOfRangeException);
}

TEST_F(MatchConstantTablesTest, GameConfigGivesNormalToTheHarderLevels) {
    // The extra line in front makes 144 lines for 143 kinds. The last one is refused as a whole
    // with a single message, although it has three cells.
    PutTable("GameConfig", "1,2,3\n" + LevelLines(143, 3));
    engine::Log::Clear();
    ASSERT_TRUE(GameConfigTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), Repeated("[TBL] GameConfigTBL(5) : data(Max) add failed!", 1));
    // The file has three columns for five levels, so levels 3 and 4 repeat the third value, the
    // one for Normal.
    const float expected[] = {1, 2, 3, 3, 3};
    for (int level = 0; level < 5; ++level) {
        GameConfigTBL::SetLevel(level);
        EXPECT_FLOAT_EQ(GameConfigTBL::GetData(GameConfigType::ContactBoxMax), expected[level]) << level;
    }
}

TEST_F(MatchConstantTablesTest, ALaterGameCommonLineOverwritesTheCellsItHas) {
    // Each line is written from index 0 on. The 9 replaces the 1, the 2 and 3 of the first line
    // remain, and entries without a cell stay 0.
    PutTable("GameCommonTBL", "1,2,3\n9\n");
    ASSERT_TRUE(GameCommonTBL::Inst().Initialize());
    EXPECT_EQ(GameCommonTBL::Inst().ToString(), "GameCommonTBL");
    const GameCommonTBL& table = GameCommonTBL::Inst();
    EXPECT_EQ(table.GetValue(0), 9);
    EXPECT_EQ(table.GetValue(1), 2);
    EXPECT_EQ(table.GetValue(E_GameCommon::eGCOM_RANKPOINT_START_VALUE), 3);
    EXPECT_EQ(table.GetValue(E_GameCommon::eGCOM_TOAST_POPUP_TIME), 0);
    // The enumerator contains a Hangul letter. Identifier and string must be spelled alike, and
    // the file's encoding must preserve both.
    EXPECT_EQ(engine::EnumName(E_GameCommon::eGCOM_USERINFO_NAㄴTION_NOCHARGE), "eGCOM_USERINFO_NAㄴTION_NOCHARGE");
    EXPECT_THROW(table.GetValue(22), engine::IndexOutOfRangeException);
    EXPECT_THROW(table.GetValue(-1), engine::IndexOutOfRangeException);
}

TEST_F(MatchConstantTablesTest, AGameCommonCellPastTheLastIsLoggedAndThrown) {
    std::string line;
    // 23 cells for a table with indices 0 to 21, so the last cell is one too many.
    for (int i = 0; i < 23; ++i) line += std::to_string(i) + (i < 22 ? "," : "\n");
    PutTable("GameCommonTBL", line);
    engine::Log::Clear();
    EXPECT_THROW(GameCommonTBL::Inst().Initialize(), TableException);
    EXPECT_TRUE(LogContains("TBL/GameCommonTBL line 1"));
    // The cells ahead of the bad one were stored before the exception, so a caller that catches it
    // finds the table filled.
    EXPECT_EQ(GameCommonTBL::Inst().GetValue(21), 21);
}

TEST_F(MatchConstantTablesTest, IngameCommonNeedsExactlySeventeenValues) {
    // Sixteen values are one short. The load returns false and the table reports 0 entries, so
    // even a valid rule is then logged as not found.
    PutTable("IngameCommon", Lines(16, "2"));
    EXPECT_FALSE(IngameCommonTBL::Inst().Initialize());
    engine::Log::Clear();
    EXPECT_EQ(IngameCommonTBL::GetData(IngameCommonData::VsUser_ActionLimitTime), 0.0f);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"[TBL] IngameCommonTBL(0) : rule(VsUser_ActionLimitTime) find failed!"}));
    // Only the first cell of a line counts. The two 9s are ignored, and this line plus sixteen
    // others make the seventeen values.
    PutTable("IngameCommon", "0.5,9,9\n" + Lines(16, "2"));
    ASSERT_TRUE(IngameCommonTBL::Inst().Initialize());
    EXPECT_EQ(IngameCommonTBL::Inst().ToString(), "IngameCommonTBL(17)");
    EXPECT_FLOAT_EQ(IngameCommonTBL::GetData(0), 0.5f);
}

TEST_F(MatchConstantTablesTest, GameSpeedReadsNineCellsOfTheFirstLine) {
    // The tenth cell is refused with a message and the second line has no effect: entry 0 stays 1
    // and does not become 7.
    PutTable("GameSpeed", "1,2,3,4,5,6,7,8,9,10\n7,7\n");
    engine::Log::Clear();
    ASSERT_TRUE(GameSpeedTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] GameSpeedTBL(9) : data(Max) add failed!"}));
    EXPECT_FLOAT_EQ(GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Defense_Speed), 9.0f);
    EXPECT_FLOAT_EQ(GameSpeedTBL::GetData(0), 1.0f);
    engine::Log::Clear();
    EXPECT_EQ(GameSpeedTBL::GetData(9), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] GameSpeedTBL(9) : type(Max) find failed!"}));
}

TEST_F(MatchConstantTablesTest, AReloadKeepsNoValueOfTheEarlierFile) {
    PutTable("GameSpeed", "1,2,3,4,5,6,7,8,9\n");
    PutTable("GlobalConst", LevelLines(90, 5));
    ASSERT_TRUE(GameSpeedTBL::Inst().Initialize());
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    GameSpeedTBL::Inst().Destroy();
    GlobalConstTBL::Inst().Destroy();
    // The second files are much shorter. Entries past their end must read 0; a 2 from GameSpeed or
    // a 5.3 from GlobalConst would be left over from the first load.
    PutTable("GameSpeed", "4\n");
    PutTable("GlobalConst", LevelLines(1, 5));
    ASSERT_TRUE(GameSpeedTBL::Inst().Initialize());
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    EXPECT_FLOAT_EQ(GameSpeedTBL::GetData(0), 4.0f);
    EXPECT_EQ(GameSpeedTBL::GetData(1), 0.0f);
    EXPECT_EQ(GlobalConstTBL::GetValue(5), 0.0f);
}

TEST_F(MatchConstantTablesTest, AMissingFileFailsAndLeavesZeros) {
    RemoveTable("GlobalConst");
    RemoveTable("GameSpeed");
    EXPECT_FALSE(GlobalConstTBL::Inst().Initialize());
    EXPECT_FALSE(GameSpeedTBL::Inst().Initialize());
    engine::Log::Clear();
    // Kind 3 is within range, so the empty tables answer 0 without a log line. A 0 alone therefore
    // does not tell a caller that the load failed.
    EXPECT_EQ(GlobalConstTBL::GetValue(3), 0.0f);
    EXPECT_EQ(GameSpeedTBL::GetData(3), 0.0f);
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
