/*
 * Checks the stat tables, which are lists of floats looked up by an enum kind or a plain index,
 * and the AddStatData bonus that raises player stats. Most table tests run over the list from
 * ExactCountTables, so one body covers every table whose line count must match its enum. The table
 * objects are singletons shared between tests and are emptied in TearDown. The bonus tests need no
 * table files and read the engine log to tell a quiet refusal from an error.
 */
#include "tables/AddBatterTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddPitcherTBL.h"
#include "tables/AddStatData.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "model/StatUnit.h"
#include "testing/TableFixture.h"

#include <array>

#include <functional>
#include <string>
#include <vector>

namespace {

// One row of the shared test list. The name is what ToString and the log print, the file is what
// PutTable writes, and the count is the only number of lines that loads.
struct StatTable {
    const char* name;
    const char* file;
    int count;
    // A function and not a reference, so the singleton is reached only when a test asks for it.
    std::function<FloatListTable&()> table;
};

// A table added here is covered by the exact count, reload and shipped file tests and by TearDown.
// CorrectionStatVSTBL stays out because it takes different line counts, which is why TearDown
// names it separately.
std::vector<StatTable> ExactCountTables() {
    return {
        {"DefaultBatterTBL", "DefaultBatter", 132, [] () -> FloatListTable& { return DefaultBatterTBL::Inst(); }},
        {"DefaultCommonTBL", "DefaultCommon", 36, [] () -> FloatListTable& { return DefaultCommonTBL::Inst(); }},
        {"DefaultDefenderTBL", "DefaultDefender", 37, [] () -> FloatListTable& { return DefaultDefenderTBL::Inst(); }},
        {"DefaultPitcherTBL", "DefaultPitcher", 93, [] () -> FloatListTable& { return DefaultPitcherTBL::Inst(); }},
        {"AddBatterTBL", "AddBatter", 84, [] () -> FloatListTable& { return AddBatterTBL::Inst(); }},
        {"AddDefenderTBL", "AddDefender", 54, [] () -> FloatListTable& { return AddDefenderTBL::Inst(); }},
        {"AddPitcherTBL", "AddPitcher", 56, [] () -> FloatListTable& { return AddPitcherTBL::Inst(); }},
        {"CorrectionStatValueTBL", "CorrectionStatValue", 13,
         [] () -> FloatListTable& { return CorrectionStatValueTBL::Inst(); }},
    };
}

class StatTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        for (const StatTable& t : ExactCountTables()) t.table().Destroy();
        CorrectionStatVSTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

// Max is the last enumerator, so its value is the number of kinds and must agree with the counts
// in ExactCountTables. An enumerator added or removed in the middle would also shift the table
// line that later kinds read.
TEST_F(StatTablesTest, EnumsEndWithTheExactCounts) {
    EXPECT_EQ(static_cast<int>(DefaultBatterData::Max), 132);
    EXPECT_EQ(static_cast<int>(DefaultCommonData::Max), 36);
    EXPECT_EQ(static_cast<int>(DefaultDefenderData::Max), 37);
    EXPECT_EQ(static_cast<int>(DefaultPitcherData::Max), 93);
    EXPECT_EQ(static_cast<int>(AddBatterData::Max), 84);
    EXPECT_EQ(static_cast<int>(AddDefenderData::Max), 54);
    EXPECT_EQ(static_cast<int>(AddPitcherData::Max), 56);
    EXPECT_EQ(static_cast<int>(CorrectionStatValueData::Max), 13);
    EXPECT_EQ(engine::EnumName(DefaultPitcherData::Stamina_MAX_Value), "Stamina_MAX_Value");
    EXPECT_EQ(static_cast<int>(AddDefenderData::Add_JuggleProb_MIn), 49);
}

TEST_F(StatTablesTest, ExactCountLoadsAndOneLineTooManyOrTooFewLoadsNothing) {
    for (const StatTable& t : ExactCountTables()) {
        SCOPED_TRACE(t.name);
        FloatListTable& table = t.table();
        PutTable(t.file, Lines(t.count, "0.25"));
        EXPECT_TRUE(table.Initialize());
        EXPECT_EQ(table.ToString(), std::string(t.name) + "(" + std::to_string(t.count) + ")");
        table.Destroy();
        // For DefaultCommon this means 35 and 37 lines. Both must fail and leave the table at 0,
        // not at the lines read so far.
        for (int n : {t.count - 1, t.count + 1}) {
            PutTable(t.file, Lines(n, "0.25"));
            EXPECT_FALSE(table.Initialize()) << n;
            EXPECT_EQ(table.ToString(), std::string(t.name) + "(0)");
            table.Destroy();
        }
    }
}

// Loading a loaded table again (the whole table set initialized twice) reads the file afresh:
// the table keeps its exact count and the file's values instead of piling the lines up.
TEST_F(StatTablesTest, LoadingALoadedTableAgainKeepsTheFilesValues) {
    for (const StatTable& t : ExactCountTables()) {
        SCOPED_TRACE(t.name);
        FloatListTable& table = t.table();
        PutTable(t.file, Lines(t.count, "0.25"));
        ASSERT_TRUE(table.Initialize());
        // There is no Destroy between the two loads on purpose. The new value 0.75 in the last
        // cell proves that the second file replaced the first, and DefaultCommon must stay at 36
        // lines, not reach 72.
        PutTable(t.file, Lines(t.count, "0.75"));
        EXPECT_TRUE(table.Initialize());
        EXPECT_EQ(table.ToString(), std::string(t.name) + "(" + std::to_string(t.count) + ")");
        ASSERT_EQ(table.Count(), t.count);
        EXPECT_FLOAT_EQ(table.data.back(), 0.75f);
        table.Destroy();
    }
}

TEST_F(StatTablesTest, OnlyTheFirstCellOfALineCounts) {
    // Stat_Max is index 0 and gets 0.5; the two 9s are dropped. If they counted as values, index 1
    // would be 9 and the total 38 instead of 36.
    PutTable("DefaultCommon", "0.5,9,9\n" + Lines(35, "2"));
    ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    EXPECT_FLOAT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max), 0.5f);
    EXPECT_FLOAT_EQ(DefaultCommonTBL::GetData(1), 2.0f);
}

TEST_F(StatTablesTest, AnEmptyLineEndsTheTableEarly) {
    // The text holds 36 value lines, the right number, but reading stops at the empty line after
    // 20, and 20 is not 36.
    PutTable("DefaultCommon", Lines(20) + "\n" + Lines(16));
    EXPECT_FALSE(DefaultCommonTBL::Inst().Initialize());
}

TEST_F(StatTablesTest, LookupPastTheEndLogsTheKindNameAndAnswersZero) {
    PutTable("AddPitcher", Lines(56));
    ASSERT_TRUE(AddPitcherTBL::Inst().Initialize());
    engine::Log::Clear();
    // Index 56 is one past the last value and equals the enumerator Max, so the log shows that
    // name instead of the number.
    EXPECT_EQ(AddPitcherTBL::GetData(56), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] AddPitcherTBL(56) : rule(Max) find failed!"}));
}

TEST_F(StatTablesTest, LookupInAnEmptyTableLogsAndAnswersZero) {
    engine::Log::Clear();
    EXPECT_EQ(DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] DefaultPitcherTBL(0) : rule(Stamina_MAX_Value) find failed!"}));
    // No enumerator has the value 500, so the number itself is logged. The first message is still
    // in the log, hence the search instead of an exact comparison.
    EXPECT_EQ(DefaultBatterTBL::GetData(500), 0.0f);
    EXPECT_TRUE(LogContains("[TBL] DefaultBatterTBL(0) : rule(500) find failed!"));
}

TEST_F(StatTablesTest, CorrectionByDifferenceTakesAnyNumberOfLines) {
    PutTable("CorrectionStatVs", Lines(201, "1.5"));
    ASSERT_TRUE(CorrectionStatVSTBL::Inst().Initialize());
    // Index 200 is the last of the 201 lines. The later load of 3 lines shows that no line count
    // is enforced here.
    EXPECT_FLOAT_EQ(CorrectionStatVSTBL::GetData(200), 1.5f);
    engine::Log::Clear();
    EXPECT_EQ(CorrectionStatVSTBL::GetData(500), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] CorrectionStatVSTBL(201) : rule(500) find failed!"}));
    CorrectionStatVSTBL::Inst().Destroy();
    PutTable("CorrectionStatVs", Lines(3));
    EXPECT_TRUE(CorrectionStatVSTBL::Inst().Initialize());
}

// Unlike an index past the end, which logs and answers zero, a negative one throws, and it does so
// even though nothing is loaded.
TEST_F(StatTablesTest, ANegativeKindIsAnIndexFailure) {
    EXPECT_THROW(CorrectionStatVSTBL::GetData(-1), engine::IndexOutOfRangeException);
    EXPECT_THROW(DefaultCommonTBL::GetData(-1), engine::IndexOutOfRangeException);
}

TEST_F(StatTablesTest, AFirstCellThatIsNotANumberIsARowError) {
    PutTable("DefaultDefender", Lines(10) + "fast\n" + Lines(26));
    try {
        DefaultDefenderTBL::Inst().Initialize();
        FAIL();
    } catch (const TableException& failure) {
        EXPECT_NE(failure.Message().find("TBL/DefaultDefender line 11 column 0"), std::string::npos) << failure.Message();
    }
    // The throw leaves the ten rows already read in place, whereas a wrong line count empties the
    // table.
    EXPECT_EQ(DefaultDefenderTBL::Inst().Count(), 10);
}

TEST_F(StatTablesTest, MissingFileLoadsNothing) {
    RemoveTable("AddBatter");
    engine::Log::Clear();
    EXPECT_FALSE(AddBatterTBL::Inst().Initialize());
    EXPECT_TRUE(LogContains("Table open falied! >> file : TBL/AddBatter"));
    EXPECT_EQ(AddBatterTBL::Inst().ToString(), "AddBatterTBL(0)");
}

// Nothing is written with PutTable, so the tables the fixture provides are read. The loop ends
// with each table loaded again, and the value checks after it depend on that.
TEST_F(StatTablesTest, ShippedTablesLoadWithTheirCountsAndReloadCleanly) {
    for (const StatTable& t : ExactCountTables()) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(t.table().Initialize());
        EXPECT_EQ(t.table().Count(), t.count);
        t.table().Destroy();
        EXPECT_EQ(t.table().Count(), 0);
        ASSERT_TRUE(t.table().Initialize());
        EXPECT_EQ(t.table().Count(), t.count);
    }
    ASSERT_TRUE(CorrectionStatVSTBL::Inst().Initialize());
    float from = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Max);
    float to = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Min);
    // The correction table has one line per difference from the lower bound to the upper, both
    // included, and index 0 is the lower bound. Bounds of -5 and 5 would need 11 lines, with no
    // difference at index 5. The lower bound can't be above zero, or the index -from would be
    // negative and throw.
    EXPECT_EQ(CorrectionStatVSTBL::Inst().Count(), static_cast<int>(to - from) + 1);
    EXPECT_FLOAT_EQ(CorrectionStatVSTBL::GetData(static_cast<int>(-from)), 0.0f); // no difference, no correction
    EXPECT_LT(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min), DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max));
    EXPECT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_NORMAL), 0.0f);
    EXPECT_GT(DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value), 0.0f);
    EXPECT_NE(DefaultDefenderTBL::GetData(DefaultDefenderData::DefensePositionPenalty_Zero_Speed), 0.0f);
}

TEST(AddStatDataTest, ValidWithAStatTypeAndAPositiveValue) {
    EXPECT_FALSE(AddStatData().isValid());
    EXPECT_FALSE(AddStatData(0, 5).isValid());
    EXPECT_FALSE(AddStatData(2, 0).isValid());
    EXPECT_TRUE(AddStatData(2, 5).isValid());
}

// Built on the plain engine fixture, as a bonus needs no table file.
class AddStatDataCombineTest : public engine::EngineFixture {
protected:
    // Adds 1 for each log entry at error level. The tests compare exact totals, so they rely on
    // the log being empty at the start or cleared on the way.
    static int Errors() {
        int count = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) count += entry.level == engine::LogLevel::Error;
        return count;
    }
};

TEST_F(AddStatDataCombineTest, TextNamesTheStatOrADashWhenNotValid) {
    struct Case {
        int type;
        int value;
        const char* text;
    };
    // Type 1 prints as B_Power and 9 as P_Mental, so the type is a zero-based stat index. Type 0
    // still never counts as valid, and neither does a value of zero or below.
    const Case cases[] = {{0, 5, "-"}, {2, 0, "-"}, {2, -1, "-"}, {1, 5, "[B_Power] +5"}, {9, 12, "[P_Mental] +12"}};
    for (const Case& c : cases) EXPECT_EQ(AddStatData(c.type, c.value).ToString(), c.text) << c.type << "," << c.value;
}

TEST_F(AddStatDataCombineTest, AddSumsBonusesOfTheSameStatOnly) {
    AddStatData bonus(3, 4);
    const AddStatData same(3, 6);
    EXPECT_TRUE(bonus.Add(&same));
    EXPECT_EQ(bonus.statValue, 10);
    const AddStatData other(4, 6);
    // Another stat is an ordinary "no": the result is false, the sum stays 10 and no error is
    // logged.
    EXPECT_FALSE(bonus.Add(&other));
    EXPECT_EQ(bonus.statValue, 10);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AddStatDataCombineTest, AddRefusesAMissingOrInvalidBonus) {
    AddStatData bonus(3, 4);
    EXPECT_FALSE(bonus.Add(nullptr));
    EXPECT_TRUE(LogContains("[AddStat] Add is failed"));
    const AddStatData empty(3, 0);
    EXPECT_FALSE(bonus.Add(&empty));
    EXPECT_TRUE(LogContains("[AddStat] B_Defense.0 isn't valid"));
    // Both sides have type 0, so the stats match and the refusal comes from the validity check
    // alone. The message gives the stat name and the value, B_Contact.2.
    AddStatData invalid(0, 2);
    const AddStatData valid(0, 2);
    EXPECT_FALSE(invalid.Add(&valid));
    EXPECT_TRUE(LogContains("[AddStat] B_Contact.2 isn't valid"));
    EXPECT_EQ(bonus.statValue, 4);
    EXPECT_EQ(invalid.statValue, 2);
}

TEST_F(AddStatDataCombineTest, ApplyRaisesTheStatOfALayer) {
    StatUnit unit = StatUnit::Build();
    int refreshes = 0;
    unit.onRefresh = [&refreshes] { ++refreshes; };
    unit.Set(PlayerStat::P_Stuff, 40);
    EXPECT_TRUE(AddStatData(6, 7).Apply(&unit));
    EXPECT_EQ(unit.Get(PlayerStat::P_Stuff), 47);
    // Set and Apply together must refresh at least twice; the exact number is left open.
    EXPECT_GT(refreshes, 1);
    EXPECT_EQ(unit.Get(PlayerStat::P_Control), 0);
}

TEST_F(AddStatDataCombineTest, ApplyToPlayerRaisesOneCellOfTenStats) {
    std::array<int, 10> stats{};
    stats[8] = 50;
    EXPECT_TRUE(AddStatData(8, 5).ApplyToPlayer(stats));
    // The type is used directly as the index, so type 8 turns cell 8 from 50 into 55 and leaves
    // the other nine alone.
    EXPECT_EQ(stats, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 0, 55, 0}));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AddStatDataCombineTest, ApplyRefusesAMissingTargetAndAnInvalidBonus) {
    // One cell fewer and one more than ten: the target must have exactly ten cells, even though
    // type 1 would fit in both arrays.
    std::array<int, 9> short9{};
    std::array<int, 11> long11{};
    EXPECT_FALSE(AddStatData(1, 5).Apply(nullptr));
    EXPECT_FALSE(AddStatData(1, 5).ApplyToPlayer(short9));
    EXPECT_FALSE(AddStatData(1, 5).ApplyToPlayer(long11));
    EXPECT_FALSE(AddStatData(1, 5).ApplyToPlayer({}));
    EXPECT_EQ(Errors(), 4);
    EXPECT_TRUE(LogContains("[AddStat] apply is failed"));
    EXPECT_EQ(long11, (std::array<int, 11>{}));

    // A stat type past the ten stats passes isValid but has no cell to raise.
    engine::Log::Clear();
    StatUnit unit = StatUnit::Build();
    std::array<int, 10> stats{};
    // Four bonuses with two calls each give the 8 errors counted below. Type 10 is logged as Max,
    // and 99, which has no name, as its number.
    for (const AddStatData& bonus : {AddStatData(0, 5), AddStatData(2, 0), AddStatData(10, 5), AddStatData(99, 5)}) {
        EXPECT_FALSE(bonus.Apply(&unit)) << bonus.statType;
        EXPECT_FALSE(bonus.ApplyToPlayer(stats)) << bonus.statType;
    }
    EXPECT_EQ(Errors(), 8);
    EXPECT_TRUE(LogContains("[AddStat] B_Running.0 isn't valid"));
    EXPECT_TRUE(LogContains("[AddStat] Max.5 isn't valid"));
    EXPECT_TRUE(LogContains("[AddStat] 99.5 isn't valid"));
    EXPECT_EQ(unit.stats, (std::array<int, 10>{}));
    EXPECT_EQ(stats, (std::array<int, 10>{}));
}

} // namespace
