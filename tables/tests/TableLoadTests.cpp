/*
 * Feeds nine tables a text that repeats a key and checks the failure message and what is left in
 * the table. The cases go through the common ITable interface, so one loop writes the file,
 * expects Initialize to throw, compares ToString and empties the table again.
 */
#include "tables/TableLoad.h"

#include "tables/AssetBundleLoadTBL.h"
#include "tables/CommonMessageTBL.h"
#include "tables/ContentsColorTBL.h"
#include "tables/KeywordListTBL.h"
#include "tables/PatchListTBL.h"
#include "tables/PlaySettingDefineTBL.h"
#include "tables/PlaySettingTypeTBL.h"
#include "tables/ServerAlertStringTBL.h"
#include "tables/TimeSettingTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

// Adds no teardown of its own, so the test must empty the singletons it fills.
class TableLoadTest : public testing_support::TableFixture {};

// Dictionary tables of both map kinds refuse a second row with a stored key in their own words,
// name its line, and keep the row before it.
TEST_F(TableLoadTest, ADuplicateKeyFailsItsRowAndKeepsTheRowsBefore) {
    struct Case {
        ITable* table;
        const char* file;
        const char* text;
        const char* failure;
        const char* after;
    };
    // Which cell is the key differs by table: CommonMessage repeats its second cell, 4, while the
    // first cells are 1 and 2. In PlaySettingDefine the keys Event_Ranking_AI and 1 are the same
    // game mode, so parsed values are compared and not the text. PatchList puts another row
    // between the two, so the line named is 3, and its ToString shows no count.
    const std::vector<Case> cases = {
        {&AssetBundleLoadTBL::Inst(), "AssetBundleLoad", "7,In_Common,WaitingUI\n7,Shop,ShopUI\n",
         "[TBL] TBL/AssetBundleLoad line 2: An item with the same key has already been added. Key: 7",
         "AssetBundleLoadTBL(1)"},
        {&PatchListTBL::Inst(), "PatchList", "1,3100001,3100002,A\n2,3100003,3100004,B\n1,3100005,3100006,C\n",
         "[TBL] TBL/PatchList line 3: An item with the same key has already been added. Key: 1", "PatchListTBL"},
        {&CommonMessageTBL::Inst(), "CommonMessage", "1,4,10,11,Icon,0\n2,4,12,13,Icon,0\n",
         "[TBL] TBL/CommonMessage line 2: An item with the same key has already been added. Key: 4",
         "CommonMessageTBL(1)"},
        {&ContentsColorTBL::Inst(), "ContentsColor", "3,Red,1,0,0\n3,Blue,0,0,1\n",
         "[TBL] TBL/ContentsColor line 2: An item with the same key has already been added. Key: 3",
         "ContentsColorTBL(1)"},
        {&ServerAlertStringTBL::Inst(), "ServerAlertString", "5,Busy,1\n5,Again,1\n",
         "[TBL] TBL/ServerAlertString line 2: An item with the same key has already been added. Key: 5",
         "ServerAlertStringTBL(1)"},
        {&KeywordListTBL::Inst(), "KeywordList", "5,cat\n5,dog\n",
         "[TBL] TBL/KeywordList line 2: An item with the same key has already been added. Key: 5", "KeywordListTBL(1)"},
        {&PlaySettingTypeTBL::Inst(), "PlaySettingType", "5,9,12,0,0,0,0,0,0\n5,9,12,0,0,0,0,0,0\n",
         "[TBL] TBL/PlaySettingType line 2: tid 5 is already there", "PlaySettingTypeTBL(1)"},
        {&TimeSettingTBL::Inst(), "TimeSetting", "1,30,1,11\n1,70,1,12\n",
         "[TBL] TBL/TimeSetting line 2: TID 1 is already there", "TimeSettingTBL(1)"},
        {&PlaySettingDefineTBL::Inst(), "PlaySettingDefine", "Event_Ranking_AI,1\n1,2\n",
         "[TBL] TBL/PlaySettingDefine line 2: game mode Event_Ranking_AI is already there", "PlaySettingDefineTBL(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PutTable(c.file, c.text);
        try {
            c.table->Initialize();
            // FAIL would return from the test here and skip the remaining cases and the Destroy
            // below; this records the failure and goes on.
            ADD_FAILURE() << "loaded";
        } catch (const TableException& failure) {
            EXPECT_EQ(failure.Message(), c.failure);
        }
        EXPECT_EQ(c.table->ToString(), c.after);
        // Needed after each case, since the row before the duplicate is still stored in a
        // singleton.
        c.table->Destroy();
    }
}

} // namespace
