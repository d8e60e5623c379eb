/*
 * Checks the client stores behind ClientDBManager, which are addressed by number: 0 is TestDB and
 * 1 is InGameMissionDB. Apply fills a store in memory, Save writes it to Prefs, Load reads it
 * back, and Clear removes it. Mission entries are kept in one list per flag, and a flag of -1
 * stands for all flags in Save and Load.
 */
#include "app/ClientDBManager.h"
#include "app/InGameMissionDB.h"
#include "app/TestDB.h"
#include "engine/core/Prefs.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

using engine::Prefs;

namespace {

// Builds one mission entry; index is its position within the list of its flag.
std::shared_ptr<DBBase> Entry(int tID, int count, int flag, int index) {
    auto e = std::make_shared<InGameMissionDBData>();
    e->tID.value = tID;
    e->count.value = count;
    e->flag.value = flag;
    e->index_.value = index;
    return e;
}

class ClientDBTest : public testing_support::EngineFixture {
protected:
    ClientDBManager& mgr = ClientDBManager::Inst();
    InGameMissionDB& missions() { return *dynamic_cast<InGameMissionDB*>(mgr.GetDB(1)); }
    void SetUp() override {
        EngineFixture::SetUp();
        // The manager is shared by all tests, so each begins by emptying its stores.
        mgr.Clear(-1);
    }
    std::vector<std::pair<int, int>> Stored(int flag) {
        std::vector<std::pair<int, int>> out;
        // A flag without a list gives an empty result, just like an empty list; tests that care
        // about the difference ask GetDicList themselves.
        if (auto* list = missions().GetDicList(flag))
            for (auto& e : *list) out.emplace_back(e->tID.value, e->count.value);
        return out;
    }
};

} // namespace

TEST_F(ClientDBTest, SavedFlagsLoadBackWithTheirPositions) {
    mgr.Apply(1, {Entry(11, 1, 0, 0), Entry(12, 2, 0, 1), Entry(13, 3, 0, 2)}, 0);
    mgr.Apply(1, {Entry(21, 4, 1, 0), Entry(22, 5, 1, 1)}, 1);
    mgr.Save(1, -1);
    mgr.Load(1, -1);
    EXPECT_EQ(Stored(0), (std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}}));
    EXPECT_EQ(Stored(1), (std::vector<std::pair<int, int>>{{21, 4}, {22, 5}}));
    EXPECT_EQ((*missions().GetDicList(0))[2]->index_.value, 2);
    // Keys hold the flag and then the position: position 1 of flag 1 is the entry with tID 22.
    EXPECT_EQ(Prefs::GetInt("InGameMission_Flag_1_tID_1"), 22);

    // Loading one flag rebuilds the store with that flag alone; the list of flag 1 is gone from
    // memory.
    mgr.Load(1, 0);
    EXPECT_TRUE(missions().GetDicList(0));
    EXPECT_FALSE(missions().GetDicList(1));
}

TEST_F(ClientDBTest, SavingOneFlagSkipsOtherFlagsWithoutHoles) {
    // An entry of another flag in the list is not written, and the next one takes its place.
    mgr.Apply(1, {Entry(11, 1, 0, 0), Entry(99, 9, 1, 1), Entry(13, 3, 0, 2)}, 0);
    mgr.Save(1, 0);
    // Counts the entries written, not the three in the list. Entry 13 moves from position 2 to 1,
    // so a load that runs up to the count finds no gap.
    EXPECT_EQ(Prefs::GetInt("InGameMissionCount_0"), 2);
    mgr.Load(1, 0);
    EXPECT_EQ(Stored(0), (std::vector<std::pair<int, int>>{{11, 1}, {13, 3}}));
}

TEST_F(ClientDBTest, ApplyForEveryFlagAndOverlayOfUnknownIdChangeNothing) {
    // Apply needs a definite flag; -1 is ignored here.
    mgr.Apply(1, {Entry(11, 1, 0, 0)}, -1);
    EXPECT_FALSE(missions().GetDicList(0));
    mgr.Apply(1, {Entry(11, 1, 0, 0), Entry(12, 2, 0, 1)}, 0);
    mgr.Save(1, 0);
    InGameMissionDBData update;
    update.tID.value = 77;
    update.count.value = 5;
    // The overlay looks for an entry with the same tID. None has 77, so nothing is added.
    mgr.OverLay(1, &update, 0);
    EXPECT_EQ(Stored(0), (std::vector<std::pair<int, int>>{{11, 1}, {12, 2}}));
    update.tID.value = 12;
    mgr.OverLay(1, &update, 0);
    EXPECT_EQ(Stored(0), (std::vector<std::pair<int, int>>{{11, 1}, {12, 5}}));
    // A matching overlay also writes the new count to Prefs at the entry's position, without a
    // call to Save.
    EXPECT_EQ(Prefs::GetInt("InGameMission_Flag_0_value_1"), 5);
}

TEST_F(ClientDBTest, ClearingOneFlagKeepsTheOther) {
    mgr.Apply(1, {Entry(11, 1, 0, 0)}, 0);
    mgr.Apply(1, {Entry(21, 4, 1, 0), Entry(22, 5, 1, 1)}, 1);
    mgr.Save(1, -1);
    mgr.Clear(1, 1);
    EXPECT_FALSE(Prefs::HasKey("InGameMissionCount_1"));
    // Both the count and the keys of single entries are erased, up to the second entry at position
    // 1.
    EXPECT_FALSE(Prefs::HasKey("InGameMission_Flag_1_index_1"));
    EXPECT_TRUE(Prefs::HasKey("InGameMission_Flag_0_tID_0"));
    EXPECT_EQ(Prefs::GetInt("InGameMissionCount_0"), 1);
}

TEST_F(ClientDBTest, TestStoreRoundTripAndIndexBounds) {
    auto* test = dynamic_cast<TestDB*>(mgr.GetDB(0));
    TestDBData data;
    // Set takes the Prefs key together with the value, and Save later writes under that key.
    data.testValue_I.Set("TestDB_index", 4);
    data.testValue_F.Set("TestDB_value", 1.5f);
    mgr.Apply(0, &data, -1);
    mgr.Save(0, -1);
    EXPECT_EQ(Prefs::GetInt("TestDB_index"), 4);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("TestDB_value"), 1.5f);
    mgr.Clear(0, -1);
    mgr.Load(0, -1);
    // Clear has erased the stored keys as well, so loading finds nothing and the value is 0.
    EXPECT_EQ(test->data().testValue_I.value, 0);
    // Just the numbers 0 and 1 have a store; others give null, and saving them does nothing.
    EXPECT_EQ(mgr.GetDB(2), nullptr);
    mgr.Save(5, -1);  // ignored
    EXPECT_EQ(ClientDBManager::GenerateKey("TestDB", "index"), "TestDB_index");
}
