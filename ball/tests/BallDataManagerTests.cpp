// The pitch trajectory editor: the file layout read and written back, fresh ids, records added,
// removed and browsed, and files that do not parse or cannot be written refused with the stored
// data kept.
#include "ball/BallDataManager.h"
#include "engine/core/Fs.h"
#include "engine/core/Resources.h"
#include "engine/testing/TempFolder.h"
#include "tables/BallDataTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

// Feeds the editor table texts made in memory and checks the records, ids and text it ends up
// with. The texts the tests write by hand share one layout: a line "1", a line with the number of
// records, then the records themselves.
class BallDataManagerTest : public testing_support::TableFixture {
protected:
    // The counter gives each text a path of its own, so a test that loads several texts never
    // registers two under the same path.
    static engine::Ref<engine::TextAsset> Text(const std::string& text) {
        return engine::Resources::Register("Test/BallDataEdit" + std::to_string(files_++),
                                           std::make_unique<engine::TextAsset>("BallDataEdit", text));
    }
    static engine::Ref<engine::TextAsset> Shipped() {
        return AssetManager::Inst().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::TBL, "", "BallData");
    }
    // A record of two points; id given.
    static std::string Record(int id, const std::string& name) {
        // The 12 equal lines are the coordinates: 2 points of 3 numbers in each of the 2 point
        // lists. Five single values close the record, so a text cut short or with one line too
        // many shifts whatever follows it.
        return std::to_string(id) + "\n" + name + "\n2\n" + Lines(12, "0.5") + "0.4\n0.6\n120\n150\n1\n";
    }
    // The float fields are compared without a tolerance, because a value that loses its last digit
    // on the way through text has to fail here. EXPECT rather than ASSERT reports each differing
    // field in one run.
    static void ExpectSame(const BallData& a, const BallData& b) {
        EXPECT_EQ(a.TID, b.TID);
        EXPECT_EQ(a.dataName, b.dataName);
        EXPECT_EQ(a.count, b.count);
        EXPECT_EQ(a.SPMax, b.SPMax);
        EXPECT_EQ(a.SPMin, b.SPMin);
        EXPECT_EQ(a.inTime, b.inTime);
        EXPECT_EQ(a.outTime, b.outTime);
        EXPECT_EQ(a.minSpeed, b.minSpeed);
        EXPECT_EQ(a.maxSpeed, b.maxSpeed);
        EXPECT_EQ(a.throwSpeedRatio, b.throwSpeedRatio);
    }
    inline static int files_ = 0;
};

TEST_F(BallDataManagerTest, TheShippedFileReadsAsTheTableReadsItAndWritesBackUnchanged) {
    BallDataManager manager(Shipped());
    std::vector<BallData> table;
    // The game's own table reader is the reference: both readers get the same text and have to
    // agree on each record.
    BallDataTBL::ReadBallList(Shipped()->Text(), "TBL/BallData", table);
    // An empty table would let the loops below pass without comparing anything.
    ASSERT_FALSE(table.empty());
    ASSERT_EQ(manager.ballList.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) ExpectSame(manager.ballList[i], table[i]);

    const std::string written = manager.ToText();
    BallDataManager again(Text(written));
    ASSERT_EQ(again.ballList.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) ExpectSame(again.ballList[i], table[i]);
    // Writing is compared with the first writing, not with the bytes of the shipped file, whose
    // number formatting may differ while the values agree.
    EXPECT_EQ(again.ToText(), written);
    EXPECT_EQ(written.substr(0, 2), "1\n");
}

TEST_F(BallDataManagerTest, EditedValuesSurviveTheRoundTripBitForBit) {
    BallDataManager manager;
    // This is the float directly above 0.1f. Printed with six digits it becomes 0.1 and reads back
    // as its neighbour, so the writer has to put out enough digits to tell the two apart.
    const float awkward = std::nextafter(0.1f, 1.0f);
    // The magnitudes lie far apart on purpose: with six fixed decimals 1e-7 would be written as
    // zero.
    const std::vector<Vector3> fast = {{0, 1.8f, 18.44f}, {awkward, 1e-7f, -3.25e6f}};
    const std::vector<Vector3> slow = {{-0.02f, 1.75f, 18.5f}, {0.3f, 0.7f, 0}};
    ASSERT_TRUE(manager.InsertData("Curve", 2, fast, slow, 0.42f, 0.61f, 118.5f, 146.25f, awkward));
    BallDataManager again(Text(manager.ToText()));
    ASSERT_EQ(again.ballList.size(), 1u);
    ExpectSame(again.ballList[0], manager.ballList[0]);
}

TEST_F(BallDataManagerTest, IdsFollowTheHighestIdRead) {
    // Out of order on purpose: a fresh id never repeats one in the file.
    BallDataManager manager(Text("1\n3\n" + Record(17, "A") + Record(42, "B") + Record(5, "C")));
    ASSERT_EQ(manager.ballList.size(), 3u);
    // Loading leaves the counter one past the highest id, 42 + 1 = 43, and GetID steps it before
    // returning it. So GetID gives 44 and uses it up although no record was added, and the two
    // inserts below get 45 and 46.
    EXPECT_EQ(manager.lastID, 43);
    EXPECT_EQ(manager.GetID(), 44);
    BallData* added = manager.InsertData("D");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->TID, 45);
    EXPECT_EQ(added->dataName, "D");
    EXPECT_EQ(added->count, 0);
    // Two SPMax points are given for a count of 1. Surplus points are dropped rather than refused,
    // so only (1, 2, 3) is stored.
    ASSERT_TRUE(manager.InsertData("E", 1, {{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}}, 0.4f, 0.6f, 100, 140, 1));
    EXPECT_EQ(manager.ballList.back().TID, 46);
    EXPECT_EQ(manager.ballList.back().SPMax, std::vector<Vector3>{Vector3(1, 2, 3)});
    // An empty file keeps the ids as they were.
    EXPECT_TRUE(manager.LoadData(Text("1\n0\n")));
    EXPECT_TRUE(manager.ballList.empty());
    EXPECT_EQ(manager.lastID, 46);
    // With no file read there is no highest id to follow, and the counter starts from this fixed
    // value.
    EXPECT_EQ(BallDataManager().lastID, 1000000);
}

TEST_F(BallDataManagerTest, AFileThatDoesNotParseLeavesTheListAndIdsAsTheyWere) {
    // Each text breaks at a different stage. The first promises 5 records and holds 1, the second
    // has the right number of lines but an "x" as its first coordinate, the third stops after the
    // first of the five closing values, and the last lacks the record count.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a count beyond the file", "1\n5\n" + Record(1, "A")},
        {"a point that is not a number", "1\n1\n7\nA\n2\nx\n" + Lines(11, "0.5") + Lines(5, "1")},
        {"a file ending inside a record", "1\n1\n7\nA\n2\n" + Lines(12, "0.5") + "0.4\n"},
        {"no count", "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Id 9 puts the counter at 10. The broken texts use ids 1 and 7, so a load that took over
        // part of its data would show in the name, the list size or the counter.
        BallDataManager manager(Text("1\n1\n" + Record(9, "Keep")));
        ASSERT_EQ(manager.ballList.size(), 1u);
        EXPECT_FALSE(manager.LoadData(Text(c.text)));
        EXPECT_TRUE(LogContains("BallDataManager:"));
        ASSERT_EQ(manager.ballList.size(), 1u);
        EXPECT_EQ(manager.ballList[0].dataName, "Keep");
        EXPECT_EQ(manager.lastID, 10);
    }
    BallDataManager none;
    EXPECT_FALSE(none.LoadData({}));
}

TEST_F(BallDataManagerTest, InsertingMorePointsThanGivenIsRefused) {
    BallDataManager manager;
    const std::vector<Vector3> two = {{0, 0, 0}, {1, 1, 1}};
    EXPECT_FALSE(manager.InsertData("Short", 3, two, two, 0, 0, 0, 0, 1));
    // The two lists are checked separately: SPMax has enough points here and only SPMin is short.
    EXPECT_FALSE(manager.InsertData("ShortMin", 2, two, {two[0]}, 0, 0, 0, 0, 1));
    EXPECT_FALSE(manager.InsertData("Negative", -1, two, two, 0, 0, 0, 0, 1));
    EXPECT_TRUE(manager.ballList.empty());
    // A refused insert must not use up an id either.
    EXPECT_EQ(manager.lastID, 1000000);
    EXPECT_TRUE(LogContains("BallDataManager: Short has 2 and 2 points for a count of 3"));
}

TEST_F(BallDataManagerTest, BrowsingWrapsAndAnEmptyListGivesNone) {
    BallDataManager manager(Text("1\n3\n" + Record(1, "A") + Record(2, "B") + Record(3, "C")));
    // Each step: the operation and the record it lands on.
    const struct {
        char op;  // f first, c current, n next, p previous
        const char* name;
    } steps[] = {{'c', "A"}, {'n', "B"}, {'n', "C"}, {'n', "A"}, {'p', "C"}, {'p', "B"}, {'f', "A"}, {'p', "C"}};
    for (const auto& step : steps) {
        // The steps share one index, so their order matters. Next from C wraps to A and previous
        // from A wraps to C; the last pair shows that asking for the first record also moves the
        // index, since previous then gives C and not A.
        BallData* record = step.op == 'f'   ? manager.GetFirstBallData()
                           : step.op == 'c' ? manager.GetCurBallData()
                           : step.op == 'n' ? manager.GetNextBallData()
                                            : manager.GetPrevBallData();
        ASSERT_NE(record, nullptr) << step.op;
        EXPECT_EQ(record->dataName, step.name) << step.op;
    }
    // Index 7 lies past the three records, and the current record falls back to the first.
    manager.curIndex = 7;
    EXPECT_EQ(manager.GetCurBallData()->dataName, "A");
    // The index is set again because the call above may have changed it. Previous from an index
    // out of range also gives the first record, not the last.
    manager.curIndex = 7;
    EXPECT_EQ(manager.GetPrevBallData()->dataName, "A");
    EXPECT_EQ(manager.curBallData, nullptr); // browsing moves curIndex only

    manager.Clear();
    EXPECT_EQ(manager.GetFirstBallData(), nullptr);
    EXPECT_EQ(manager.GetCurBallData(), nullptr);
    EXPECT_EQ(manager.GetNextBallData(), nullptr);
    EXPECT_EQ(manager.GetPrevBallData(), nullptr);
}

TEST_F(BallDataManagerTest, DeletingRemovesTheFirstOfThatNameAndBrowsingStartsOver) {
    BallDataManager manager(Text("1\n3\n" + Record(1, "Twin") + Record(2, "Other") + Record(3, "Twin")));
    // The index stands on the last of three records. After the removal that position no longer
    // exists, so the index has to go back to 0.
    manager.curIndex = 2;
    manager.DeleteData("Twin");
    ASSERT_EQ(manager.ballList.size(), 2u);
    EXPECT_EQ(manager.ballList[0].TID, 2);
    EXPECT_EQ(manager.ballList[1].TID, 3);
    EXPECT_EQ(manager.curIndex, 0);
    // A name that matches no record removes nothing.
    manager.DeleteData("Nobody");
    EXPECT_EQ(manager.ballList.size(), 2u);
}

TEST_F(BallDataManagerTest, SavingWritesTheFileUnderTheTableFolder) {
    engine::TempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // SaveData writes to a path relative to the working directory, so the test moves into a
    // temporary folder. The working directory belongs to the whole process; the checks up to its
    // restoration are EXPECTs, which do not return early and leave later tests in the wrong place.
    std::filesystem::current_path(folder.Path());
    BallDataManager manager(Text("1\n2\n" + Record(1, "A") + Record(2, "B")));
    // Without the folder nothing is written.
    EXPECT_FALSE(manager.SaveData("BallData_edit"));
    EXPECT_TRUE(LogContains("./Assets/Resources/TBL/BallData_edit was not written"));
    engine::Fs::CreateDirectory("Assets/Resources/TBL");
    EXPECT_TRUE(manager.SaveData("BallData_edit"));
    // Read before the directory is restored, because this path is relative too.
    const std::string saved = engine::Fs::ReadAllText("Assets/Resources/TBL/BallData_edit");
    std::filesystem::current_path(before);
    EXPECT_EQ(saved, manager.ToText());
}

} // namespace
