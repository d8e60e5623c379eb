/*
 * Loads the AssetBundleLoad and PatchList tables from short texts and checks their lookups, log
 * lines and the exceptions that end a bad load. A test puts a table's text with PutTable, calls
 * Initialize on the shared table object and then reads rows through the static GetData. The last
 * test puts no text of its own and ties the shipped rows to registered UI templates.
 */
#include "app/LoadingPageUI.h"
#include "scenes/Option/OptionTemplates.h"
#include "tables/AssetBundleLoadTBL.h"
#include "tables/PatchListTBL.h"
#include "testing/TableFixture.h"
#include "ui/UITemplate.h"
#include "ui/UITemplates.h"

#include <string>

namespace {

class PatchTablesTest : public testing_support::TableFixture {
protected:
    // The table objects outlive a test, so both are emptied here; rows left behind would meet the
    // next load as repeated ids.
    void TearDown() override {
        AssetBundleLoadTBL::Inst().Destroy();
        PatchListTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(PatchTablesTest, RowsAreKeyedByTheirFirstColumn) {
    PutTable("AssetBundleLoad", "7,In_Common,WaitingUI\n9,Shop,ShopListGroupItemUI\n");
    PutTable("PatchList", "1,3100001,3100002,Patch_Essential\n");
    ASSERT_TRUE(AssetBundleLoadTBL::Inst().Initialize());
    ASSERT_TRUE(PatchListTBL::Inst().Initialize());

    const AssetBundleLoadData* row = AssetBundleLoadTBL::GetData(9);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->bundleName, "Shop");
    EXPECT_EQ(row->path, "ShopListGroupItemUI");
    // This name carries the row count, while PatchListTBL below prints its bare name.
    EXPECT_EQ(AssetBundleLoadTBL::Inst().ToString(), "AssetBundleLoadTBL(2)");

    const PatchListData* patch = PatchListTBL::GetData(1);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->nameTID, 3100001);
    EXPECT_EQ(patch->descTID, 3100002);
    EXPECT_EQ(patch->resIcon, "Patch_Essential");
    EXPECT_EQ(PatchListTBL::GetDicData().size(), 1u);
    EXPECT_EQ(PatchListTBL::Inst().ToString(), "PatchListTBL");
}

TEST_F(PatchTablesTest, AMissingIdGivesNoneWithOneErrorLinePerLookup) {
    PutTable("AssetBundleLoad", "7,In_Common,WaitingUI\n");
    PutTable("PatchList", "1,3100001,3100002,Patch_Essential\n");
    ASSERT_TRUE(AssetBundleLoadTBL::Inst().Initialize());
    ASSERT_TRUE(PatchListTBL::Inst().Initialize());
    // Drops whatever the loads logged, so the exact comparison below sees the two lookups alone.
    engine::Log::Clear();
    EXPECT_EQ(AssetBundleLoadTBL::GetData(8), nullptr);
    EXPECT_EQ(PatchListTBL::GetData(2), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] AssetBundleLoadTBL(1) : id(8) is not exists!",
                                                    "[TBL] PatchListTBL : TID(2) is not exists!"}));
}

TEST_F(PatchTablesTest, ARepeatedIdOrABadCellEndsTheLoad) {
    const std::vector<std::pair<std::string, std::string>> assetCases = {
        {"AssetBundleLoad", "7,In_Common,WaitingUI\n7,In_Common,AlarmBoxUI\n"},
        {"AssetBundleLoad", "x,In_Common,WaitingUI\n"},
        {"AssetBundleLoad", "7,In_Common\n"},
        {"PatchList", "1,2,3,icon\n1,2,3,icon\n"},
        {"PatchList", "1,two,3,icon\n"},
        {"PatchList", "1,2,3\n"},
    };
    for (const auto& [file, text] : assetCases) {
        PutTable(file, text);
        // Both arms are cast to ITable& because the conditional operator needs one common type.
        ITable& table = file == "PatchList" ? static_cast<ITable&>(PatchListTBL::Inst())
                                            : static_cast<ITable&>(AssetBundleLoadTBL::Inst());
        EXPECT_THROW(table.Initialize(), TableException) << file << ": " << text;
        // A row read before the bad one may still be stored: with 7 left over, the third case
        // could fail as a repeat and not for its missing cell.
        table.Destroy();
    }
}

TEST_F(PatchTablesTest, TheShippedRowsNameTemplatesThatExist) {
    RegisterUITemplates();
    LoadingPageUI::RegisterTemplate();
    OptionTemplates::RegisterTemplates();
    ASSERT_TRUE(AssetBundleLoadTBL::Inst().Initialize());
    ASSERT_TRUE(PatchListTBL::Inst().Initialize());
    // An empty table would let the loop below pass without testing a row.
    EXPECT_FALSE(AssetBundleLoadTBL::Inst().dicData.empty());
    EXPECT_EQ(PatchListTBL::GetDicData().size(), 3u);
    for (const auto& [id, row] : AssetBundleLoadTBL::Inst().dicData)
        EXPECT_TRUE(UITemplate::Load(row.bundleName, "", row.path)) << id << " " << row.bundleName << "/" << row.path;
}

} // namespace
