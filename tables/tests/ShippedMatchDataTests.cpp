// The shipped match tables: every file loads cleanly, reloads to the same rows, fails naming its
// file when a cell is spoiled, and holds the rows and ids the code relies on.
#include "engine/core/Asset.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "tables/AIBatterChangeConstTBL.h"
#include "tables/AIDefenseChangeConstTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayerChangeConstTBL.h"
#include "tables/AIPlayerChangeInduceTBL.h"
#include "tables/AIRunnerChangeConstTBL.h"
#include "tables/AIRunnerConditionTBL.h"
#include "tables/AISimulationDataTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/BallDataTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "tables/CameraDataTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_HeightTBL.h"
#include "tables/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/DHitCatchMotion_Easy_WaistTBL.h"
#include "tables/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/DHitCatchMotion_Tough_WaistTBL.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/FloatId.h"
#include "tables/GameCommonTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tables/HitCameraMovementTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/IngameDirectionConstTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/PatternHitTBL.h"
#include "tables/PlaySettingDefineTBL.h"
#include "tables/PlaySettingTypeTBL.h"
#include "tables/PlayTypeSettingTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tables/ShaderCodePropertyTBL.h"
#include "tables/ShaderPropertyTBL.h"
#include "tables/ShaderTBL.h"
#include "tables/SliceBattedBallTBL.h"
#include "tables/StadiumConfigTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/StringTBL.h"
#include "tables/TimeSettingTBL.h"
#include "tables/WeatherSettingTBL.h"
#include "testing/TableFixture.h"

#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// One entry pairs a table with one of its files, so a table fed by two files appears twice:
// BallDataTBL stands once with BallData and once with BallData_zero. Name and file are kept apart
// because they can differ: AISimulationDataTBL reads AutoPlayManager.
struct ShippedTable {
    std::string name;
    // A getter instead of a reference, so building the list touches no table; Inst() runs when a
    // test calls it.
    std::function<ITable&()> table;
    // A cell of the file that must parse: its line in the file (from 0) and column.
    std::string file;
    // Counted from 0 to index the split text directly; the failure message counts from 1, so the
    // spoiling test adds one.
    int line;
    int column;
    // What a reload must give again (beyond ToString).
    std::function<std::string()> contents = [] { return std::string(); };
};

// A cheap fingerprint of numeric rows: the total as text with six decimals. It does not depend on
// order, so it reveals lost, added or doubled values but not two that changed places. An empty
// container gives "0.000000".
template <class Values>
std::string Sum(const Values& values) {
    double sum = 0;
    for (const auto& value : values) sum += static_cast<double>(value);
    return std::to_string(sum);
}

// For tables whose `data` is a flat run of numbers. The lambdas capture nothing and ask Inst()
// again on each call, so after a reload the sum is taken from the new rows.
template <class Table>
ShippedTable Vector(const std::string& name, const std::string& file, int line, int column) {
    // Aggregate initialisation: the values must stand in the order of the fields of ShippedTable,
    // with `contents` last.
    return {name,   []() -> ITable& { return Table::Inst(); }, file, line,
            column, [] { return Sum(Table::Inst().data); }};
}

// Leaves `contents` at its default empty string, so the reload test compares ToString alone for
// these tables.
template <class Table>
ShippedTable Plain(const std::string& name, const std::string& file, int line, int column) {
    return {name, []() -> ITable& { return Table::Inst(); }, file, line, column};
}

// The thirteen catch tables share one naming pattern, so the situation gives both names:
// "Easy_Ground" becomes table DHitCatchMotion_Easy_GroundTBL and file DHitCatchMotion_Easy_Ground.
// All of them are spoiled at the second cell of the first line.
template <class Table>
ShippedTable HitCatch(const std::string& situation) {
    return Plain<Table>("DHitCatchMotion_" + situation + "TBL", "DHitCatchMotion_" + situation, 0, 1);
}

// The list that the generic tests, LoadAll and TearDown walk, built afresh on each call. A table
// added here is covered by all of them. Its line and column must point at a cell the loader really
// parses, since the spoiling test expects the load to complain about exactly that cell.
std::vector<ShippedTable> ShippedTables() {
    std::vector<ShippedTable> tables = {
        {"GlobalConstTBL", []() -> ITable& { return GlobalConstTBL::Inst(); }, "GlobalConst", 3, 2,
         [] {
             // `data` is indexed by level first, so each level gets its own sum. A value that
             // slipped from one level to another would leave a grand total unchanged but alters
             // two of these.
             std::string sums;
             for (const auto& column : GlobalConstTBL::Inst().data) sums += Sum(column) + ",";
             return sums;
         }},
        {"GameConfigTBL", []() -> ITable& { return GameConfigTBL::Inst(); }, "GameConfig", 4, 1,
         [] {
             // Summed column by column for the same reason as GlobalConst: a shift between columns
             // must show.
             std::string sums;
             for (const auto& column : GameConfigTBL::Inst().data) sums += Sum(column) + ",";
             return sums;
         }},
        {"GameCommonTBL", []() -> ITable& { return GameCommonTBL::Inst(); }, "GameCommonTBL", 0, 3,
         [] { return Sum(GameCommonTBL::Inst().arr); }},
        Vector<IngameCommonTBL>("IngameCommonTBL", "IngameCommon", 0, 0),
        Vector<GameSpeedTBL>("GameSpeedTBL", "GameSpeed", 0, 4),
        Plain<PlaySettingDefineTBL>("PlaySettingDefineTBL", "PlaySettingDefine", 0, 1),
        Plain<PlaySettingTypeTBL>("PlaySettingTypeTBL", "PlaySettingType", 0, 3),
        {"PlayTypeSettingTBL", []() -> ITable& { return PlayTypeSettingTBL::Inst(); }, "PlayTypeSetting", 0, 2,
         [] { return std::to_string(PlayTypeSettingTBL::GetListData().size()); }},
        {"TimeSettingTBL", []() -> ITable& { return TimeSettingTBL::Inst(); }, "TimeSetting", 0, 1,
         [] {
             // The row count alone would miss a probMax carried over Destroy and added to again;
             // printing both makes such a leftover change the string.
             return std::to_string(TimeSettingTBL::GetListData().size()) + "/" +
                    std::to_string(TimeSettingTBL::Inst().probMax);
         }},
        {"WeatherSettingTBL", []() -> ITable& { return WeatherSettingTBL::Inst(); }, "WeatherSetting", 0, 2,
         [] {
             return std::to_string(WeatherSettingTBL::GetListData().size()) + "/" +
                    std::to_string(WeatherSettingTBL::Inst().probMax);
         }},
        Plain<AIBatterChangeConstTBL>("AIBatterChangeConstTBL", "AIBatterChangeConst", 0, 4),
        Plain<AIDefenseChangeConstTBL>("AIDefenseChangeConstTBL", "AIDefenseChangeConst", 0, 1),
        Plain<AIRunnerChangeConstTBL>("AIRunnerChangeConstTBL", "AIRunnerChangeConst", 0, 3),
        Plain<AIPlayerChangeConstTBL>("AIPlayerChangeConstTBL", "AIPlayerChangeConst", 0, 12),
        {"AIPlayerChangeInduceTBL", []() -> ITable& { return AIPlayerChangeInduceTBL::Inst(); }, "AIPlayerChangeInduce",
         1, 5, [] { return std::to_string(AIPlayerChangeInduceTBL::Inst().lst.size()); }},
        Plain<AIRunnerConditionTBL>("AIRunnerConditionTBL", "AIRunnerCondition", 0, 4),
        Plain<AISituationTBL>("AISituationTBL", "AISituation", 0, 7),
        Vector<AIDefenseConstTBL>("AIDefenseConstTBL", "AIDefenseConst", 0, 51),
        Vector<AISimulationDataTBL>("AISimulationDataTBL", "AutoPlayManager", 0, 10),
        Plain<BallDataTBL>("BallDataTBL", "BallData", 1, 0),
        Plain<BallDataTBL>("BallDataTBL", "BallData_zero", 1, 0),
        Vector<BallPhysicsConstantsTBL>("BallPhysicsConstantsTBL", "BallPhysicsConstants", 3, 0),
        Vector<SliceBattedBallTBL>("SliceBattedBallTBL", "SliceBattedBall", 0, 5),
        Plain<PatternHitTBL>("PatternHitTBL", "PatternHit", 1, 3),
        {"CameraDataTBL", []() -> ITable& { return CameraDataTBL::Inst(); }, "CameraData", 1, 3,
         [] {
             // Counts the shots that have a dof set. That ties the reload check to the second file
             // of this table, CameraData_DOF, as well as to the shots themselves.
             int dofs = 0;
             for (const CameraData& shot : CameraDataTBL::Inst().lstData) dofs += shot.dof ? 1 : 0;
             return std::to_string(dofs);
         }},
        Plain<CameraDataTBL>("CameraDataTBL", "CameraData_DOF", 1, 6),
        Vector<HitCameraMovementTBL>("HitCameraMovementTBL", "HitCameraMovement", 5, 0),
        {"IngameDirectionConditionTBL", []() -> ITable& { return IngameDirectionConditionTBL::Inst(); },
         "IngameDirectionCondition", 0, 5,
         [] {
             // Rows sit two levels down, by type and then by link, so the lists are added up;
             // counting the outer keys would not notice a list that grew on reload.
             size_t rows = 0;
             for (const auto& [type, links] : IngameDirectionConditionTBL::Inst().dicData)
                 for (const auto& [link, list] : links) rows += list.size();
             return std::to_string(rows);
         }},
        Plain<IngameDirectionInfoTBL>("IngameDirectionInfoTBL", "IngameDirectionInfo", 0, 2),
        Vector<IngameDirectionConstTBL>("IngameDirectionConstTBL", "IngameDirectionConst", 0, 1),
        {"RunPathTBL", []() -> ITable& { return RunPathTBL::Inst(); }, "RunPathTBL", 0, 9,
         [] {
             // The same count for the run paths, grouped by type and then by base.
             size_t rows = 0;
             for (const auto& [type, bases] : RunPathTBL::GetHashData())
                 for (const auto& [base, list] : bases) rows += list.size();
             return std::to_string(rows);
         }},
        Vector<RunnerMotionConstTBL>("RunnerMotionConstTBL", "RunnerMotionConstTBL", 0, 20),
        Vector<DefaultRunnerConstTBL>("DefaultRunnerConstTBL", "DefaultRunner", 4, 0),
        Vector<AddRunnerConstTBL>("AddRunnerConstTBL", "AddRunner", 4, 0),
        HitCatch<DHitCatchMotion_Easy_GroundTBL>("Easy_Ground"),
        HitCatch<DHitCatchMotion_Easy_High_FlyTBL>("Easy_High_Fly"),
        HitCatch<DHitCatchMotion_Easy_WaistTBL>("Easy_Waist"),
        HitCatch<DHitCatchMotion_Easy_HeightTBL>("Easy_Height"),
        HitCatch<DHitCatchMotion_SafeFast_GroundTBL>("SafeFast_Ground"),
        HitCatch<DHitCatchMotion_SafeFast_WaistTBL>("SafeFast_Waist"),
        HitCatch<DHitCatchMotion_SafeFast_HeightTBL>("SafeFast_Height"),
        HitCatch<DHitCatchMotion_Tough_GroundTBL>("Tough_Ground"),
        HitCatch<DHitCatchMotion_Tough_WaistTBL>("Tough_Waist"),
        HitCatch<DHitCatchMotion_Tough_HeightTBL>("Tough_Height"),
        HitCatch<DHitCatchMotion_Dynamic_GroundTBL>("Dynamic_Ground"),
        HitCatch<DHitCatchMotion_Fence_PlayTBL>("Fence_Play"),
        HitCatch<DHitCatchMotion_Line_DriveTBL>("Line_Drive"),
        Plain<DHitCatchMotionInfoTBL>("DHitCatchMotionInfoTBL", "DHitCatchMotionInfo", 0, 2),
        Plain<DThrowMotionConditionTBL>("DThrowMotionConditionTBL", "DThrowMotionCondition", 0, 2),
        Plain<DThrowMotionInfoTBL>("DThrowMotionInfoTBL", "DThrowMotionInfo", 0, 4),
        Plain<DThrowCatchMotionConditionTBL>("DThrowCatchMotionConditionTBL", "DThrowCatchMotionCondition", 0, 2),
        Plain<DThrowCatchMotionInfoTBL>("DThrowCatchMotionInfoTBL", "DThrowCatchMotionInfo", 0, 7),
        Plain<DTagCastMotionConditionTBL>("DTagCastMotionConditionTBL", "DTagCastMotionCondition", 0, 3),
        Plain<DTagCastMotionInfoTBL>("DTagCastMotionInfoTBL", "DTagCastMotionInfo", 0, 2),
        {"DefenseFormationTBL", []() -> ITable& { return DefenseFormationTBL::Inst(); }, "DefenseFormation", 0, 7,
         [] {
             // Counts through the per-stadium index, so an index that kept old entries across a
             // reload would show.
             size_t rows = 0;
             for (const auto& [stadium, list] : DefenseFormationTBL::Inst().List_ByStadiumTID) rows += list.size();
             return std::to_string(rows);
         }},
        Plain<AutoDefenseFormationTBL>("AutoDefenseFormationTBL", "AutoDefenseFormation", 0, 5),
        {"StadiumTBL", []() -> ITable& { return StadiumTBL::Inst(); }, "Stadium", 0, 7,
         [] { return std::to_string(StadiumTBL::GetListData().size()); }},
        {"StadiumConfigTBL", []() -> ITable& { return StadiumConfigTBL::Inst(); }, "StadiumConfig", 2, 0,
         [] { return Sum(StadiumConfigTBL::GetData()); }},
        Plain<ShaderPropertyTBL>("ShaderPropertyTBL", "ShaderProperty", 1, 3),
        Plain<ShaderTBL>("ShaderTBL", "ShaderTBL", 0, 1),
        Plain<ShaderCodePropertyTBL>("ShaderCodePropertyTBL", "ShaderCodeProperty", 0, 1),
    };
    return tables;
}

// The tables are singletons whose rows outlive a test, so this fixture empties them after each
// one. The static helpers load the whole set and produce shipped or damaged file text.
class ShippedMatchDataTest : public testing_support::TableFixture {
protected:
    // Runs after failed tests too. Destroy is called here on tables the test may not have loaded,
    // and twice on those listed with two files, so it has to cope with an empty table. The tables
    // go first, before the base fixture takes down its own setup.
    void TearDown() override {
        for (const ShippedTable& t : ShippedTables()) t.table().Destroy();
        TableFixture::TearDown();
    }
    // Returns void because ASSERT_TRUE needs that; loading stops at the first table that reports
    // failure, with its name in the message.
    static void LoadAll() {
        for (const ShippedTable& t : ShippedTables()) {
            // Emptying first makes each load start from nothing, which also matters within this
            // loop: BallDataTBL and CameraDataTBL come round twice.
            t.table().Destroy();
            ASSERT_TRUE(t.table().Initialize()) << t.name;
        }
    }
    // Gives an empty string when the asset cannot be loaded.
    static std::string Shipped(const std::string& file) {
        engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>("TBL/" + file);
        return asset ? asset->Text() : std::string();
    }
    // The shipped file with one cell replaced.
    static std::string Spoiled(const std::string& file, int line, int column) {
        // The checked at() calls turn a file that has become too short, or was not found, into an
        // exception that fails the test instead of an access outside the vector.
        std::vector<std::string> lines = engine::Split(Shipped(file), '\n');
        std::vector<std::string> cells = engine::Split(lines.at(static_cast<size_t>(line)), ',');
        // Text that is no number. With line "10,20,30" and column 1 the result is "10,x#,30"; the
        // other cells stay as shipped, so only this one can be blamed.
        cells.at(static_cast<size_t>(column)) = "x#";
        std::string joined;
        // The comma goes before each cell except the first, so the row keeps its number of cells
        // and cannot fail for having an extra empty one.
        for (size_t i = 0; i < cells.size(); ++i) joined += (i ? "," : "") + cells[i];
        lines[static_cast<size_t>(line)] = joined;
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        return text;
    }
};

// Stricter than a true result from Initialize: the log has to stay completely empty, so a load
// that succeeds but complains about a row fails here as well.
TEST_F(ShippedMatchDataTest, EveryTableLoadsItsShippedFileWithoutALogLine) {
    for (const ShippedTable& t : ShippedTables()) {
        t.table().Destroy();
        // Cleared after Destroy, so the lines checked below come from this Initialize alone.
        engine::Log::Clear();
        EXPECT_TRUE(t.table().Initialize()) << t.name;
        EXPECT_EQ(LogLines(), std::vector<std::string>()) << t.name;
    }
}

// Looks for state that survives Destroy. The reference string is taken after one fresh load and
// compared after two more.
TEST_F(ShippedMatchDataTest, DestroyThenInitializeGivesTheSameRows) {
    for (const ShippedTable& t : ShippedTables()) {
        t.table().Destroy();
        ASSERT_TRUE(t.table().Initialize()) << t.name;
        std::string before = t.table().ToString() + " " + t.contents();
        // Leftovers add up: a list of 10 rows that was not emptied would hold 30 after these two
        // rounds, against the 10 recorded before.
        for (int reload = 0; reload < 2; ++reload) {
            t.table().Destroy();
            ASSERT_TRUE(t.table().Initialize()) << t.name;
        }
        EXPECT_EQ(t.table().ToString() + " " + t.contents(), before) << t.name;
    }
}

// For each entry the file is replaced by a copy with one bad cell, the table is loaded again, and
// the error must give the path and line. Afterwards the shipped text is put back.
TEST_F(ShippedMatchDataTest, ASpoiledCellFailsTheLoadNamingTheFile) {
    for (const ShippedTable& t : ShippedTables()) {
        // Read before the replacement below, because this copy is what restores the file at the
        // end of the round.
        std::string shipped = Shipped(t.file);
        PutTable(t.file, Spoiled(t.file, t.line, t.column));
        // The table has to be empty here so that Initialize reads the spoiled text and does not
        // keep rows from an earlier load.
        t.table().Destroy();
        engine::Log::Clear();
        std::string where = "TBL/" + t.file + " line " + std::to_string(t.line + 1);
        // The one table that reports a bad row through the log and still returns true, so it is
        // picked out by name. Its entry spoils line index 1, which leaves one line ahead of the
        // bad one.
        if (t.name == "AIPlayerChangeInduceTBL") {
            // The prompt table keeps the rows before the bad line and logs it.
            EXPECT_TRUE(t.table().Initialize());
            EXPECT_TRUE(LogContains(where)) << t.name;
        } else {
            // A normal return counts as a failure whatever its value, so returning false does not
            // satisfy this test; it has to be a TableException. Any other exception type is not
            // caught here and ends the test.
            try {
                t.table().Initialize();
                ADD_FAILURE() << t.name << " loaded a spoiled cell of " << t.file;
            } catch (const TableException& failure) {
                EXPECT_NE(failure.Message().find(where), std::string::npos) << t.name << ": " << failure.Message();
            }
        }
        // Without this the next entry could trip over the wrong file: BallData is spoiled first,
        // and the following round expects the same table to name BallData_zero.
        PutTable(t.file, shipped);
    }
}

// Ten pitch ids, each looked up with isAI false and true, which makes twenty trajectories.
TEST_F(ShippedMatchDataTest, EveryPitchHasATrajectoryInBothFiles) {
    LoadAll();
    for (int tid = 100001; tid <= 100010; ++tid) {
        for (bool isAI : {false, true}) {
            const BallData* ball = BallDataTBL::GetBallData(tid, isAI);
            // ASSERT because the lines below dereference the pointer.
            ASSERT_NE(ball, nullptr) << tid;
            // A path needs at least a start and an end point.
            EXPECT_GE(ball->count, 2) << tid;
            // The count is held beside the points, so the two must agree; code that loops to
            // `count` would otherwise run past the vector or leave points out.
            EXPECT_EQ(ball->SPMax.size(), static_cast<size_t>(ball->count));
            // Strictly less, here and for the speeds: equal ends would give a range of zero width.
            EXPECT_LT(ball->inTime, ball->outTime) << tid;
            EXPECT_LT(ball->minSpeed, ball->maxSpeed) << tid;
            // Control points are in the pitched ball's own frame: from the release forward
            // past the plate.
            EXPECT_FLOAT_EQ(ball->SPMax.front().z, 0.0f) << tid;
            EXPECT_GT(ball->SPMax.back().z, 15.0f) << tid;
            // Long enough that a pitch released from the rubber, 18.44 m out, ends a metre
            // behind the plate.
            EXPECT_GT(ball->SPMin.back().z, 19.44f) << tid;
            EXPECT_GT(ball->SPMax.back().z, 19.44f) << tid;
        }
    }
}

// Ids written into code are not covered by the check on condition rows, so they are listed here by
// hand. A new id used in code belongs in the matching list.
TEST_F(ShippedMatchDataTest, TheFieldingMotionsTheCodeNamesExist) {
    LoadAll();
    std::vector<int> catches = {1, 101, 4001, 10101, 10110, 90011, 90012, 90013};
    // The bounds are inclusive: 2101 to 2104 adds four ids and 2201 to 2206 six, which with the
    // eight above makes 18 catches.
    for (int v = 2101; v <= 2104; ++v) catches.push_back(v);
    for (int v = 2201; v <= 2206; ++v) catches.push_back(v);
    for (int value : catches) EXPECT_NE(DHitCatchMotionInfoTBL::GetData(value), nullptr) << value;
    std::vector<int> throws = {1};
    // Again inclusive: seven ids from each range plus motion 1, so 15 throws.
    for (int v = 50003; v <= 50009; ++v) throws.push_back(v);
    for (int v = 50101; v <= 50107; ++v) throws.push_back(v);
    for (int value : throws) EXPECT_NE(DThrowMotionInfoTBL::GetData(value), nullptr) << value;
    for (int value : {1, 2, 1001, 2001, 2002, 101, 102, 103, 104})
        EXPECT_NE(DThrowCatchMotionInfoTBL::GetData(value), nullptr) << value;
    EXPECT_NE(DTagCastMotionInfoTBL::GetData(1), nullptr);
}

// Condition rows refer to motions by id, and nothing in the separate files ties the two together.
// Each id is looked up here in the info table of its own kind: catch, throw, throw catch or tag.
TEST_F(ShippedMatchDataTest, ConditionRowsNameExistingMotions) {
    LoadAll();
    // Pointers to the tables' own vectors, which avoids copying the rows. They are taken after
    // LoadAll and hold only while the tables stay loaded.
    const std::vector<const std::vector<DHitCatchCondition>*> hitTables = {
        &DHitCatchMotion_Easy_GroundTBL::GetData(),     &DHitCatchMotion_Easy_High_FlyTBL::GetData(),
        &DHitCatchMotion_Easy_WaistTBL::GetData(),      &DHitCatchMotion_Easy_HeightTBL::GetData(),
        &DHitCatchMotion_SafeFast_GroundTBL::GetData(), &DHitCatchMotion_SafeFast_WaistTBL::GetData(),
        &DHitCatchMotion_SafeFast_HeightTBL::GetData(), &DHitCatchMotion_Tough_GroundTBL::GetData(),
        &DHitCatchMotion_Tough_WaistTBL::GetData(),     &DHitCatchMotion_Tough_HeightTBL::GetData(),
        &DHitCatchMotion_Dynamic_GroundTBL::GetData(),  &DHitCatchMotion_Fence_PlayTBL::GetData(),
        &DHitCatchMotion_Line_DriveTBL::GetData()};
    for (const auto* rows : hitTables) {
        // An empty table would pass the row loop without checking anything, so it is ruled out
        // first.
        EXPECT_FALSE(rows->empty());
        for (const DHitCatchCondition& row : *rows)
            EXPECT_NE(DHitCatchMotionInfoTBL::GetData(row.Result), nullptr) << row.Result;
    }
    // A throw row names two motions, and both must exist; there is no exception for an id that
    // means none.
    for (const DThrowCondition& row : DThrowMotionConditionTBL::GetData()) {
        EXPECT_NE(DThrowMotionInfoTBL::GetData(row.Result), nullptr) << row.Result;
        EXPECT_NE(DThrowMotionInfoTBL::GetData(row.DoubleStepID), nullptr) << row.DoubleStepID;
    }
    for (const DThrowCatchMotionCondition& row : DThrowCatchMotionConditionTBL::GetData()) {
        EXPECT_NE(DThrowCatchMotionInfoTBL::GetData(row.Result), nullptr) << row.Result;
        // 10000 itself is still allowed.
        EXPECT_LE(row.Priority, 10000);
    }
    for (const DTagCastMotionCondition& row : DTagCastMotionConditionTBL::GetData())
        EXPECT_NE(DTagCastMotionInfoTBL::GetData(row.Result), nullptr) << row.Result;
}

// Checks the chain from edition to default stadium to stadium row, then that each listed stadium
// has a formation for each group the defence can ask for.
TEST_F(ShippedMatchDataTest, EveryStadiumHasTheFormationsItNeedsAndTheEditionDefaultExists) {
    LoadAll();
    int defaultTid = 0;
    // The id comes back through the second argument and the result tells whether there is one;
    // ASSERT keeps the starting 0 from being looked up as a stadium.
    ASSERT_TRUE(StadiumConfigTBL::GetDefaultStadiumTID(Config::ProjectType::Orv, defaultTid));
    const StadiumData* orvDefault = StadiumTBL::GetData(defaultTid);
    ASSERT_NE(orvDefault, nullptr);
    EXPECT_FALSE(orvDefault->resource.empty());
    EXPECT_TRUE(orvDefault->isUsed);
    // These two editions only need their default stadium to exist; the resource and isUsed checks
    // above apply to Orv alone.
    for (Config::ProjectType edition : {Config::ProjectType::Zel, Config::ProjectType::Quor}) {
        int tid = 0;
        ASSERT_TRUE(StadiumConfigTBL::GetDefaultStadiumTID(edition, tid));
        EXPECT_NE(StadiumTBL::GetData(tid), nullptr) << engine::EnumName(edition);
    }
    EXPECT_GE(StadiumTBL::GetListData().size(), 3u);
    // The constants table stores floats, so FloatToId turns these two group ids back into
    // integers. A set, because a rule added below may name a group that is already in it.
    std::set<int> groups = {FloatToId(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID)),
                            FloatToId(AIDefenseConstTBL::GetData(AIDefenseConstantsType::HomeRun_Formation_ID))};
    for (const AutoFormationData& rule : AutoDefenseFormationTBL::GetDataList()) groups.insert(rule.formationGroupTID);
    // Every pairing is tried: three stadiums and five groups would mean 15 lookups. isUsed is not
    // consulted, so a listed stadium that is switched off needs its formations as well.
    for (const StadiumData* stadium : StadiumTBL::GetListData())
        for (int group : groups)
            EXPECT_NE(DefenseFormationTBL::GetFormationData_ByGroupTID(stadium->TID, group), nullptr)
                << stadium->TID << " group " << group;
    // One value for each config type, so an enum entry added without a line in the file, or the
    // reverse, fails here.
    EXPECT_EQ(StadiumConfigTBL::GetData().size(), static_cast<size_t>(StadiumConfigType::total));
}

TEST_F(ShippedMatchDataTest, RowsNameExistingSituationsCamerasAndDirections) {
    LoadAll();
    // Zero or a negative id means the row asks for no situation; only positive ids have to be
    // found.
    auto situationExists = [](int id) { return id <= 0 || AISituationTBL::GetData(id) != nullptr; };
    for (const auto& rule : AIBatterChangeConstTBL::GetData())
        EXPECT_TRUE(situationExists(rule.situationID)) << rule.situationID;
    for (const auto& rule : AIDefenseChangeConstTBL::GetData()) EXPECT_TRUE(situationExists(rule.situationID));
    for (const auto& rule : AIRunnerChangeConstTBL::GetData()) EXPECT_TRUE(situationExists(rule.situationID));
    for (const auto& rule : AIRunnerConditionTBL::Inst().listData) EXPECT_TRUE(situationExists(rule.situationID));
    for (const auto& [type, links] : IngameDirectionConditionTBL::Inst().dicData) {
        for (const auto& [link, rows] : links) {
            // Only the first row of each list is held to a probability of at least 1; the later
            // rows are not checked for it.
            EXPECT_GE(rows.front().probability, 1) << engine::EnumName(type);
            for (const IngameDirectionConditionData& row : rows) {
                // The camera type is stored as text, so a misspelt name is found here by parsing
                // it.
                EXPECT_TRUE(engine::EnumParse<CameraType>(row.camType).has_value()) << row.camType;
                EXPECT_TRUE(situationExists(row.situationID));
            }
        }
    }
    // Starts at 1, leaving out value 0, and stops before Max, which is the end marker. The camera
    // types below follow the same pattern.
    for (int id = 1; id < static_cast<int>(IngameDirectionInfo::Max); ++id)
        EXPECT_NE(IngameDirectionInfoTBL::GetData(id), nullptr) << id;
    // GatherFromTBL needs somewhere to put its shots; only its result matters here, so one vector
    // serves all the calls.
    std::vector<const CameraData*> shots;
    for (int kind = 1; kind < static_cast<int>(CameraType::Max); ++kind)
        EXPECT_TRUE(CameraDataTBL::GatherFromTBL(static_cast<CameraType>(kind), CameraLevel::_00, shots)) << kind;
    // Checked in one direction only: properties need a shader of that name, while a shader may
    // have no properties.
    for (const auto& [name, property] : ShaderPropertyTBL::Inst().dicData)
        EXPECT_NE(ShaderTBL::GetData(name), nullptr) << name;
}

// Collects the text ids from five tables and asks for each in languages 0 to 4. An id used by
// several rows is simply checked again.
TEST_F(ShippedMatchDataTest, TheTextsTheRowsNameExistInEveryLanguage) {
    LoadAll();
    // StringTBL is not in the shared list, so LoadAll does not load it and TearDown does not empty
    // it; this test does both itself.
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    std::vector<int> ids;
    for (const TimeSettingData* row : TimeSettingTBL::GetListData()) ids.push_back(row->nameTID);
    for (const WeatherSettingData* row : WeatherSettingTBL::GetListData()) ids.push_back(row->nameTID);
    for (const StadiumData* row : StadiumTBL::GetListData()) ids.push_back(row->nameStringTID);
    for (const FormationData& row : DefenseFormationTBL::Inst().lstData) ids.push_back(row.formNameTID);
    for (const AIPlayerChangeInduceData& row : AIPlayerChangeInduceTBL::Inst().lst) ids.push_back(row.stringNo);
    for (int id : ids)
        for (int language = 0; language < 5; ++language) EXPECT_FALSE(StringTBL::GetString(id, language).empty()) << id;
    // The checks above are EXPECTs, so a missing text does not skip this cleanup.
    StringTBL::Inst().Destroy();
}

// Guards against a difficulty column pasted from another: each constant must have five different
// values, and two chosen settings must also change in the right direction.
TEST_F(ShippedMatchDataTest, TheFiveDifficultyColumnsDiffer) {
    LoadAll();
    for (int kind = 0; kind < static_cast<int>(GlobalConstType::Max); ++kind) {
        // A set drops equal values, so 5, 4, 3, 3, 1 would leave four entries and fail. The
        // comparison is exact, with no tolerance.
        std::set<float> values;
        for (int level = 0; level < 5; ++level)
            values.insert(GlobalConstTBL::Inst().data[static_cast<size_t>(level)][static_cast<size_t>(kind)]);
        EXPECT_EQ(values.size(), 5u) << engine::EnumName(static_cast<GlobalConstType>(kind));
    }
    // The user's help shrinks with the level.
    for (int level = 0; level < 4; ++level) {
        // GetValue answers for the current level, so the easier value is stored before the level
        // moves on. The pairs run from 0 and 1 to 3 and 4, which makes the whole row strictly
        // falling.
        GlobalConstTBL::SetLevel(level);
        float easier = GlobalConstTBL::GetValue(GlobalConstType::Hit_Timming_BEST);
        GlobalConstTBL::SetLevel(level + 1);
        EXPECT_GT(easier, GlobalConstTBL::GetValue(GlobalConstType::Hit_Timming_BEST)) << level;
    }
    // The level is shared by all users of the table, so it is set to the middle one instead of
    // being left at 4.
    GlobalConstTBL::SetLevel(2);
    // Only the two ends, levels 0 and 4, are compared for the contact box; the levels between them
    // may take any order as far as this test goes.
    GameConfigTBL::SetLevel(0);
    float veryEasyBox = GameConfigTBL::GetData(GameConfigType::ContactBoxMax);
    GameConfigTBL::SetLevel(4);
    EXPECT_GT(veryEasyBox, GameConfigTBL::GetData(GameConfigType::ContactBoxMax));
    GameConfigTBL::SetLevel(2);
}

// Tries at least one lookup on many of the tables. Besides the values themselves, the empty log at
// the end shows that none of these calls reported a problem.
TEST_F(ShippedMatchDataTest, ShippedLookupsAnswerWithoutAMiss) {
    LoadAll();
    // Drops whatever loading wrote, so the final check concerns the lookups only.
    engine::Log::Clear();
    EXPECT_FLOAT_EQ(GameConfigTBL::GetData(GameConfigType::ThrowDistance), 16.9f);
    EXPECT_GT(GameConfigTBL::GetData(GameConfigType::StrikeZoneDistance4),
              GameConfigTBL::GetData(GameConfigType::StrikeZoneDistance1));
    EXPECT_EQ(GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_MAX_VALUE), 10);
    EXPECT_FLOAT_EQ(IngameCommonTBL::GetData(IngameCommonData::Limint_MaxInning), 12.0f);
    EXPECT_GT(GameSpeedTBL::GetData(GameSpeedType::AutoPlay_Speed), GameSpeedTBL::GetData(GameSpeedType::Versus_Speed));
    for (auto mode : {PlaySettingDefineTBL::GameMode::BasicMode, PlaySettingDefineTBL::GameMode::Event_Ranking_AI,
                      PlaySettingDefineTBL::GameMode::Event_Ranking_User}) {
        // Two steps: one table turns the game mode into a setting type, the other turns that type
        // into rules. A gap in either one ends at the null check below.
        const auto* rules = PlaySettingTypeTBL::Inst().GetData(PlaySettingDefineTBL::Inst().GetPlaySettingType(mode));
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->endInning, 9);
    }
    for (PlayRuleType type :
         {PlayRuleType::Inning1, PlayRuleType::Inning4, PlayRuleType::Inning9, PlayRuleType::TieBreaking})
        EXPECT_NE(PlayTypeSettingTBL::GetData(type), nullptr);
    // The row is drawn at random, so the test asks only that there is one, which must hold for
    // whichever row comes up.
    EXPECT_NE(TimeSettingTBL::GetRadomData(), nullptr);
    EXPECT_NE(WeatherSettingTBL::GetRadomData(), nullptr);
    EXPECT_GT(AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME), 0.0f);
    // The out chance runs from a pitcher's edge (MIN) to a batter's edge (MAX): it falls.
    EXPECT_GT(AISimulationDataTBL::GetData(AISimulationDataType::APM_OUT_PER_MIN),
              AISimulationDataTBL::GetData(AISimulationDataType::APM_OUT_PER_MAX));
    EXPECT_GT(BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 0.0f);
    EXPECT_GT(SliceBattedBallTBL::GetData(SliceBattedBallData::SLICE_BALL_BASE_ANGLE), 0.0f);
    // Also a random draw: the force has to be positive for any Out pattern that may be picked.
    EXPECT_GT(PatternHitTBL::GetRandomData(ForcedType::Out).hitForce, 0.0f);
    EXPECT_GT(HitCameraMovementTBL::GetData(HitCameraMovementDataType::Distance_Lerp_Max), 0.0f);
    EXPECT_GT(IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_Homerun_Time), 0.0f);
    EXPECT_GT(IngameDirectionConstTBL::GetData(eIngameDirectionConst::CAMEREA_VIEWRATE_STRIKEOUT_BATTER_MYTEAM), 0);
    EXPECT_EQ(RunPathTBL::GetHashData().Size(), 3u);
    EXPECT_GT(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultRunningDist), 27.0f);
    EXPECT_GT(DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MAX), 8.0f);
    // Compared with "not zero" instead of "greater", so a negative distance would be accepted too.
    EXPECT_NE(AddRunnerConstTBL::GetData(AddRunnerConstType::ADD_LeadOffDistance_MAX), 0.0f);
    EXPECT_NE(IngameDirectionConditionTBL::GetData(IngameDirectionType::Homerun_R), nullptr);
    EXPECT_EQ(ShaderPropertyTBL::Inst().GetTextureCount("Skin"), 2);
    EXPECT_FALSE(StadiumTBL::GetUsableStadiumTIDs().empty());
    // Has to stay last: a lookup added after it would not be covered by the log check.
    EXPECT_EQ(LogLines(), std::vector<std::string>());
}

} // namespace
