/*
 * Loads comma-separated text rows into the text tables and checks what each lookup returns, which
 * misses are logged and which files end a load. Tests either write their own small files first or
 * read the shipped ones. Most of the tables are singletons that outlive a test, so the fixture
 * empties them after each one. StringList is instead a plain object that a test creates and loads
 * itself, and Lookup puts it behind StringTBL as the fallback. A failed lookup gives an empty
 * string or null, a bad or repeated row throws TableException, and a string file that cannot be
 * opened makes Initialize return false.
 */
#include "tables/CommonMessageTBL.h"
#include "tables/CommonSlangTBL.h"
#include "tables/KeywordListTBL.h"
#include "tables/ServerAlertStringTBL.h"
#include "tables/StringList.h"
#include "tables/StringPlayerTBL.h"
#include "tables/StringTBL.h"
#include "tables/StringTipTBL.h"
#include "tables/UserInfoNameSlangTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

// These indexes are not the column order of the files, which is Korean, English, Spanish,
// Japanese, Chinese. Spanish is index 4 here but the third text cell of a row.
constexpr int KOR = 0, ENG = 1, JPN = 2, CHI = 3, SPA = 4;

class TextTablesTest : public testing_support::TableFixture {
protected:
    // Rows left in a singleton would reach the next test, where loading the same ids again counts
    // as a duplicate and throws.
    void TearDown() override {
        for (ITable* table : Tables()) table->Destroy();
        TableFixture::TearDown();
    }
    // A text table has to be listed here both to be emptied after each test and to be covered by
    // the test that loads and reloads the shipped files.
    static std::vector<ITable*> Tables() {
        return {&StringTBL::Inst(),           &StringPlayerTBL::Inst(), &StringTipTBL::Inst(),
                &ServerAlertStringTBL::Inst(), &KeywordListTBL::Inst(),  &CommonSlangTBL::Inst(),
                &UserInfoNameSlangTBL::Inst(), &CommonMessageTBL::Inst()};
    }
    // The string table only from UIString (the other two files empty).
    static void UseUIString(const std::string& text) {
        PutTable("UIString", text);
        // The load stops with false at the first file it cannot open, so these two must exist even
        // though they hold no rows.
        PutTable("PlanString", "");
        PutTable("ProductString", "");
    }
    // The game's text lookup, built from the two lists: the string table,
    // else the application list, else the id in decimal.
    static std::string Lookup(const StringList& appList, int id, int language) {
        // An empty result covers both a missing id and a blank cell. Either one passes the lookup
        // on to the application list, so a row with only Korean text still gets its English from
        // there.
        std::string text = StringTBL::GetString(id, language);
        if (text.empty()) text = appList.GetString(id, language);
        return text.empty() ? std::to_string(id) : text;
    }
};

TEST_F(TextTablesTest, FileColumnsAreKorEngSpaJpnChi) {
    UseUIString("7,k,e,s,j,c\n");
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    EXPECT_EQ(StringTBL::GetString(7, KOR), "k");
    EXPECT_EQ(StringTBL::GetString(7, ENG), "e");
    EXPECT_EQ(StringTBL::GetString(7, SPA), "s");
    EXPECT_EQ(StringTBL::GetString(7, JPN), "j");
    EXPECT_EQ(StringTBL::GetString(7, CHI), "c");
    EXPECT_EQ(StringTBL::GetData(7)->stringID, 7);
}

TEST_F(TextTablesTest, BackslashNAndTheFullWidthCommaAreReplaced) {
    // The bytes EF BC 8C are the full-width comma in UTF-8, which a text can hold without
    // splitting the cell; it becomes a comma and a space. The literal is broken before "c" because
    // c is a hex digit and would otherwise be read as part of the \x8C escape.
    UseUIString("1,one\\ntwo,x\xEF\xBC\x8Cy,a\\nb\xEF\xBC\x8C" "c,,\n");
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    EXPECT_EQ(StringTBL::GetString(1, KOR), "one\ntwo");
    EXPECT_EQ(StringTBL::GetString(1, ENG), "x, y");
    EXPECT_EQ(StringTBL::GetString(1, SPA), "a\nb, c");
    EXPECT_EQ(StringTBL::GetString(1, JPN), "");
}

TEST_F(TextTablesTest, ShippedTextsInEveryLanguage) {
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    EXPECT_EQ(StringTBL::GetString(1100063, KOR), "한국어");
    EXPECT_EQ(StringTBL::GetString(1100064, ENG), "English");
    EXPECT_EQ(StringTBL::GetString(1100065, JPN), "日本語");
    EXPECT_EQ(StringTBL::GetString(1100066, CHI), "中文");
    EXPECT_EQ(StringTBL::GetString(1100067, SPA), "Español");
    EXPECT_EQ(StringTBL::GetString(9000019, ENG), "Change the game language?\nThe main menu will reload.");
    EXPECT_EQ(StringTBL::GetString(2310027, ENG), "Name, logo, kit");
    EXPECT_EQ(StringTBL::GetString(3000018, SPA), "Gratis");   // ProductString
    // The placeholder must survive loading, since it is filled in later by whoever shows the text.
    EXPECT_NE(StringTBL::GetString(9999909, KOR).find("{0}"), std::string::npos); // PlanString
}

TEST_F(TextTablesTest, StringTableThenApplicationListThenTheId) {
    UseUIString("10,kor only,,,,\n11,k,e,s,j,c\n");
    PutResource("AppStringTBL", "10,app k,app e,app s,app j,app c\n11,x,x,x,x,x\n");
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    StringList appList("AppStringTBL", false);
    ASSERT_TRUE(appList.Load("AppStringTBL"));
    EXPECT_EQ(Lookup(appList, 10, KOR), "kor only");
    // The row exists but its English cell is blank. StringTBL itself does not fall back to Korean.
    EXPECT_EQ(StringTBL::GetString(10, ENG), "");
    EXPECT_EQ(Lookup(appList, 10, ENG), "app e");
    EXPECT_EQ(Lookup(appList, 11, ENG), "e"); // present in both: the string table's
    EXPECT_EQ(Lookup(appList, 12, ENG), "12");
}

TEST_F(TextTablesTest, TheShippedApplicationListServesThePatchTexts) {
    StringList appList("AppStringTBL", false);
    ASSERT_TRUE(appList.Load("AppStringTBL"));
    // StringTBL is not loaded in this test, so Lookup gets an empty text from it and goes on to
    // the application list.
    EXPECT_EQ(Lookup(appList, 900958, ENG), "Data download");
    EXPECT_EQ(appList.GetString(999035, ENG), "Essential data must be downloaded ({0}).\nDownload now?");
    EXPECT_EQ(appList.ToString(), "AppStringTBL(" + std::to_string(appList.Count()) + ")");
}

TEST_F(TextTablesTest, AListMissLogsOnlyWithLoggingOn) {
    StringList quiet("Quiet", false), loud("Loud", true);
    engine::Log::Clear();
    EXPECT_EQ(quiet.GetString(5, ENG), "");
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(loud.GetString(5, ENG), "");
    // The message holds the list name, its row count, then the id and the language index: 5 and
    // ENG, which is 1.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] Loud(0) : data(5,1) is not exists!"}));
}

TEST_F(TextTablesTest, TheSameIdInTwoStringFilesEndsTheLoad) {
    // Ids must be unique across all three files, not just within one. Here 5 is in the first and
    // the third file.
    PutTable("UIString", "5,a,a,a,a,a\n");
    PutTable("PlanString", "6,b,b,b,b,b\n");
    PutTable("ProductString", "5,c,c,c,c,c\n");
    engine::Log::Clear();
    EXPECT_THROW(StringTBL::Inst().Initialize(), TableException);
    EXPECT_TRUE(LogContains(" [TBL] Same key already exists in the dictionary. ( key = 5 )"));
    // The rows taken before the failure stay readable; a failed load does not roll back.
    EXPECT_EQ(StringTBL::GetString(5, KOR), "a");
}

TEST_F(TextTablesTest, AShortTextRowIsARowError) {
    // A row needs six cells, the id and five languages. A missing translation must be left as a
    // blank cell, not dropped.
    UseUIString("5,a,b,c,d\n");
    EXPECT_THROW(StringTBL::Inst().Initialize(), TableException);
}

TEST_F(TextTablesTest, StringTableStopsAtTheFirstFileThatCannotBeOpened) {
    PutTable("UIString", "1,a,a,a,a,a\n");
    RemoveTable("PlanString");
    PutTable("ProductString", "3,c,c,c,c,c\n");
    EXPECT_FALSE(StringTBL::Inst().Initialize());
    EXPECT_EQ(StringTBL::GetString(1, KOR), "a");
    // ProductString exists but comes after the missing PlanString, so it is not read, while the
    // rows of UIString remain.
    EXPECT_EQ(StringTBL::GetData(3), nullptr);
}

TEST_F(TextTablesTest, DestroyThenASecondLoadIsClean) {
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    std::string loaded = StringTBL::Inst().ToString();
    StringTBL::Inst().Destroy();
    EXPECT_EQ(StringTBL::Inst().ToString(), "String(0)");
    EXPECT_EQ(StringTBL::GetString(1100064, ENG), "");
    // Destroy has to forget every id, or this second load would throw on the first one it repeats.
    // The equal row counts show that nothing was lost or doubled.
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    EXPECT_EQ(StringTBL::Inst().ToString(), loaded);
}

TEST_F(TextTablesTest, PlayerNamesHaveThreeFormsInThreeLanguages) {
    // After the id come three full names and three short names, each in Korean, English and
    // Japanese, then a single back name that serves whichever language is asked for.
    PutTable("StringPlayer", "501,한길,Gil Han,ハン・ギル,한,G. Han,ハン,HAN\\nG\n");
    ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
    EXPECT_EQ(StringPlayerTBL::GetString(501, StringPlayerType::FullName, ENG), "Gil Han");
    EXPECT_EQ(StringPlayerTBL::GetString(501, StringPlayerType::FullName, JPN), "ハン・ギル");
    EXPECT_EQ(StringPlayerTBL::GetString(501, StringPlayerType::ShortName, KOR), "한");
    EXPECT_EQ(StringPlayerTBL::GetString(501, StringPlayerType::BackName, KOR), "HAN\nG");
    EXPECT_EQ(StringPlayerTBL::GetString(501, StringPlayerType::BackName, JPN), "HAN\nG");
    EXPECT_EQ(StringPlayerTBL::GetString(501, StringPlayerType::FullName, CHI), "");
    EXPECT_EQ(StringPlayerTBL::GetString(501, StringPlayerType::FullName, SPA), "");
    engine::Log::Clear();
    EXPECT_EQ(StringPlayerTBL::GetString(999, StringPlayerType::FullName, ENG), "");
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(StringPlayerTBL::Inst().ToString(), "StringPlayerTBL(1)");
}

TEST_F(TextTablesTest, ADuplicatePlayerIdEndsTheLoad) {
    PutTable("StringPlayer", "1,a,b,c,d,e,f,g\n1,a,b,c,d,e,f,g\n");
    engine::Log::Clear();
    EXPECT_THROW(StringPlayerTBL::Inst().Initialize(), TableException);
    EXPECT_TRUE(LogContains(" [TBL] Same key already exists in the dictionary. ( key = 1 )"));
}

TEST_F(TextTablesTest, RandomTipOfAnEmptyListLogsOnce) {
    PutTable("StringTip", "");
    ASSERT_TRUE(StringTipTBL::Inst().Initialize());
    engine::Log::Clear();
    // An empty file loads without error, so the draw itself has to cope with having nothing to
    // pick from.
    EXPECT_EQ(StringTipTBL::GetRandomTip(), "");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] StringTipTBL(0) : data(random) is not exists!"}));
}

TEST_F(TextTablesTest, RandomTipOfOneTipIsAlwaysThatTip) {
    PutTable("StringTip", "1,only tip\n");
    ASSERT_TRUE(StringTipTBL::Inst().Initialize());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(StringTipTBL::GetRandomTip(), "only tip");
}

TEST_F(TextTablesTest, SlangListsTestSubstringsExactly) {
    PutTable("CommonSlang", "1,ab\n2,ab\n");
    ASSERT_TRUE(CommonSlangTBL::Inst().Initialize());
    EXPECT_EQ(CommonSlangTBL::Inst().ToString(), "CommonSlangTBL(2)");
    EXPECT_TRUE(CommonSlangTBL::IsContain("xaby"));
    EXPECT_FALSE(CommonSlangTBL::IsContain("xAby"));
    // The second entry is blank, and an empty string is found in every text, so this one row makes
    // IsContain true for any input.
    PutTable("UserInfoNameSlangTBL", "1,zz\n2,\n");
    ASSERT_TRUE(UserInfoNameSlangTBL::Inst().Initialize());
    EXPECT_TRUE(UserInfoNameSlangTBL::IsContain("anything"));
}

TEST_F(TextTablesTest, KeywordsServerAlertsAndMessages) {
    ASSERT_TRUE(KeywordListTBL::Inst().Initialize());
    engine::Log::Clear();
    EXPECT_EQ(KeywordListTBL::GetKeyward(0), "");
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(KeywordListTBL::GetKeyward(1), "homerun");
    EXPECT_EQ(KeywordListTBL::GetKeyward(77), "");
    EXPECT_EQ(LogLines().size(), 1u);

    ASSERT_TRUE(ServerAlertStringTBL::Inst().Initialize());
    EXPECT_EQ(ServerAlertStringTBL::GetString(100), "Not enough gold.");
    engine::Log::Clear();
    EXPECT_EQ(ServerAlertStringTBL::GetString(5), "");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] ServerAlertStringTBL(10) : ServerAlertString(5) is not exists!"}));
}

TEST_F(TextTablesTest, CommonMessagesAreKeyedByTheNotificationKind) {
    PutTable("CommonMessage", "1,20,2300013,2300014,Icon_Mail,120\n2,30,2300015,2300016,Icon_Shop,130\n");
    ASSERT_TRUE(CommonMessageTBL::Inst().Initialize());
    // The key is the second cell, the kind 20, not the TID in the first cell. That is why asking
    // for 1 below finds nothing.
    const CommonMessageData* mail = CommonMessageTBL::GetData(20);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->TID, 1);
    EXPECT_EQ(mail->iconName, "Icon_Mail");
    EXPECT_EQ(mail->moveSceneTID, 120);
    engine::Log::Clear();
    EXPECT_EQ(CommonMessageTBL::GetData(1), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] CommonMessageTBL(2) : CommonMessage(1) is not exists!"}));
}

TEST_F(TextTablesTest, TwoMessagesOfOneKindEndTheLoad) {
    // The TIDs differ, but both rows have kind 20, and the kind is the key.
    PutTable("CommonMessage", "1,20,1,2,a,3\n2,20,1,2,b,3\n");
    EXPECT_THROW(CommonMessageTBL::Inst().Initialize(), TableException);
    PutTable("ServerAlertString", "1,a,0\n1,b,0\n");
    EXPECT_THROW(ServerAlertStringTBL::Inst().Initialize(), TableException);
}

TEST_F(TextTablesTest, EveryShippedTextTableLoadsAndReloads) {
    for (ITable* table : Tables()) {
        EXPECT_TRUE(table->Initialize()) << table->ToString();
        std::string loaded = table->ToString();
        table->Destroy();
        EXPECT_TRUE(table->Initialize()) << loaded;
        EXPECT_EQ(table->ToString(), loaded);
    }
}

} // namespace
