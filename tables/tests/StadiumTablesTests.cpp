/*
 * Loads small hand-written stadium and stadium config tables and checks lookups, reloads and
 * failures. Each test writes its text with PutTable, runs Initialize on the singleton behind
 * Inst() and reads the result back through the getters. The singletons outlive a single test, so
 * TearDown empties both, and a test that loads one table twice calls Destroy in between.
 */
#include "engine/core/Exception.h"
#include "tables/StadiumConfigTBL.h"
#include "tables/StadiumTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class StadiumTablesTest : public testing_support::TableFixture {
protected:
    // The tables are emptied before the base teardown runs, so rows loaded by one test can't be
    // seen by the next.
    void TearDown() override {
        StadiumTBL::Inst().Destroy();
        StadiumConfigTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // Builds one complete row of 22 cells with its line break. Only the tid, used, dome and the
    // two lens paths vary; day and night land in cells 19 and 20, counted from zero.
    static std::string Stadium(int tid, int used, const std::string& day, const std::string& night, int dome = 0) {
        return std::to_string(tid) + ",Park " + std::to_string(tid) + ",Town,5200011,Stadium_" + std::to_string(tid) +
               ",icon,20000,99,122,99.5,110,1,pk," + std::to_string(used) + "," + std::to_string(dome) +
               ",flash,fire,display,clock," + day + "," + night + ",6\n";
    }
};

TEST_F(StadiumTablesTest, StadiumsByIdAndInFileOrder) {
    // Stadium 3 stands first in the file but is not used, so the usable list is {1, 2} and the
    // first used stadium is 1.
    PutTable("Stadium", Stadium(3, 0, "sun", "-") + Stadium(1, 1, "0", "", 1) + Stadium(2, 1, "-", "0"));
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    EXPECT_EQ(StadiumTBL::Inst().ToString(), "StadiumTBL(3)");
    const StadiumData* park = StadiumTBL::GetData(3);
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->info.name, "Park 3");
    EXPECT_FLOAT_EQ(park->info.penceR, 99.5f);
    EXPECT_EQ(park->info.home, 1);
    EXPECT_EQ(park->info.szInitial, "pk");
    EXPECT_FALSE(park->isUsed);
    EXPECT_EQ(park->display.timePath, "clock");
    // One real path makes a lens valid: "sun" with "-" passes, while stadium 2 with "-" and "0"
    // has no path at all.
    EXPECT_TRUE(park->lens.isDayPath());
    EXPECT_FALSE(park->lens.isNightPath());
    EXPECT_TRUE(park->lens.isValid());
    EXPECT_TRUE(StadiumTBL::GetData(1)->info.isDome);
    EXPECT_FALSE(StadiumTBL::GetData(1)->lens.isValid());
    EXPECT_FALSE(StadiumTBL::GetData(2)->lens.isValid());
    EXPECT_EQ(StadiumTBL::GetUsableStadiumTIDs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(StadiumTBL::GetFirstUsedData()->TID, 1);
    engine::Log::Clear();
    EXPECT_EQ(StadiumTBL::GetData(5), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] StadiumTBL(3) : stadium(5) is not exists!"}));
}

TEST_F(StadiumTablesTest, AReloadListsEveryStadiumOnce) {
    PutTable("Stadium", Stadium(1, 1, "sun", "moon") + Stadium(2, 1, "sun", "moon"));
    // Two rows loaded three times must still give 2 entries; a list that survived Destroy would
    // hold 6.
    for (int load = 0; load < 3; ++load) {
        StadiumTBL::Inst().Destroy();
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    }
    EXPECT_EQ(StadiumTBL::GetListData().size(), 2u);
    EXPECT_EQ(StadiumTBL::GetUsableStadiumTIDs(), (std::vector<int>{1, 2}));
}

TEST_F(StadiumTablesTest, ADuplicateOrShortStadiumRowIsARowError) {
    PutTable("Stadium", Stadium(1, 1, "sun", "moon") + Stadium(1, 1, "sun", "moon"));
    EXPECT_THROW(StadiumTBL::Inst().Initialize(), TableException);
    // The first row was stored before the second one threw, and it stays there.
    EXPECT_EQ(StadiumTBL::GetListData().size(), 1u);
    // Tid 1 is still held here, so without this call the next throw could come from the duplicate
    // and not from the short row, which has 21 cells.
    StadiumTBL::Inst().Destroy();
    PutTable("Stadium",
             "1,Park,Town,5200011,Stadium_1,icon,20000,99,122,99,110,0,pk,1,0,flash,fire,display,clock,sun,moon\n");
    EXPECT_THROW(StadiumTBL::Inst().Initialize(), TableException);
}

TEST_F(StadiumTablesTest, ConfigConstantsAndTheEditionDefaults) {
    std::string text = "1002,ignored\n1001\n1003\n";
    // From index 3 on, each value equals its own index, so a result shows which line was read: 6.0
    // is line index 6 and 23.0 the last of the 24.
    for (int i = 3; i < 24; ++i) text += std::to_string(i) + "\n";
    PutTable("StadiumConfig", text);
    ASSERT_TRUE(StadiumConfigTBL::Inst().Initialize());
    EXPECT_EQ(StadiumConfigTBL::Inst().ToString(), "StadiumConfigTBL(24)");
    EXPECT_FLOAT_EQ(StadiumConfigTBL::GetData(0), 1002.0f);
    EXPECT_FLOAT_EQ(StadiumConfigTBL::Inst().GetBlendingInningData(1, 0), 6.0f);
    EXPECT_FLOAT_EQ(StadiumConfigTBL::Inst().GetBlendingInningData(9, 1), 23.0f);
    EXPECT_THROW(StadiumConfigTBL::GetData(24), engine::IndexOutOfRangeException);
    using Edition = Config::ProjectType;
    struct Case {
        Edition projectType;
        bool has;
        int tid;
    };
    const std::vector<Case> editions = {{Edition::Orv, true, 1001},
                                        {Edition::Zel, true, 1002},
                                        {Edition::Quor, true, 1003},
                                        {Edition::Qam, false, 0},
                                        {Edition::NON, false, 0}};
    for (const Case& edition : editions) {
        // Starting at -1 shows that the call writes 0 even when the edition has no default.
        int tid = -1;
        EXPECT_EQ(StadiumConfigTBL::GetDefaultStadiumTID(edition.projectType, tid), edition.has)
            << engine::EnumName(edition.projectType);
        EXPECT_EQ(tid, edition.tid) << engine::EnumName(edition.projectType);
    }
}

TEST_F(StadiumTablesTest, AnEditionDefaultTruncatesAndNeverOverflows) {
    // Orv reads index 1, where 1001.9 is cut to 1001. Quor reads index 2, where 1e30 doesn't fit
    // an int, so the answer is 0 with a true result.
    PutTable("StadiumConfig", "0\n1001.9\n1e30\n");
    ASSERT_TRUE(StadiumConfigTBL::Inst().Initialize());
    int tid = 0;
    EXPECT_TRUE(StadiumConfigTBL::GetDefaultStadiumTID(Config::ProjectType::Orv, tid));
    EXPECT_EQ(tid, 1001);
    EXPECT_TRUE(StadiumConfigTBL::GetDefaultStadiumTID(Config::ProjectType::Quor, tid));
    EXPECT_EQ(tid, 0);
    StadiumConfigTBL::Inst().Destroy();
    EXPECT_FALSE(StadiumConfigTBL::GetDefaultStadiumTID(Config::ProjectType::Orv, tid));
}

} // namespace
