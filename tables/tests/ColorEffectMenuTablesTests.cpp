/*
 * Checks nine lookup tables for colours, text effects and menus, both on small texts put in with
 * PutTable and on the shipped files. The tables are singletons, so a test loads one through
 * Initialize, reads it through static getters or its container, and TearDown empties it again.
 * Lookup tests clear the log after loading, so the lines they compare come from the lookups alone.
 * AllTables gives the error and reload tests one uniform way to load, empty, count and dump any of
 * the nine. The last test loads them together and follows ids from one table into another.
 */
#include "tables/CommonMailTypeTBL.h"
#include "tables/CommonSceneTypeTBL.h"
#include "tables/CommonTopMenuTBL.h"
#include "tables/ContentsColorTBL.h"
#include "tables/ContentsGradientTBL.h"
#include "tables/ContentsOutLineTBL.h"
#include "tables/ContentsShadowTBL.h"
#include "tables/InGameColorTBL.h"
#include "tables/StringData.h"
#include "tables/StringTBL.h"
#include "tables/TableReader.h"
#include "tables/TextUIEffectTBL.h"
#include "testing/TableFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using LogList = std::vector<std::string>;

// A table with its file and a text of every stored row, to compare two loads.
struct TableCase {
    // Points at the table's singleton and does not own it, so separate lists from AllTables act on
    // the same rows.
    ITable* table;
    // The name without folder or extension. It serves as the argument of PutTable and FileRows,
    // and with TBL appended it must give the start of the table's ToString, as in
    // ContentsColorTBL(1).
    std::string file;
    // Reads the singleton when called, not when the list is built, so one TableCase can dump the
    // rows before and after a reload.
    std::function<std::string()> dump;
};

// Ends each cell with a comma and the row with a newline, so shifted contents cannot look alike: 1
// and 23 give "1,23,", while 12 and 3 give "12,3,".
std::string Cells(std::initializer_list<std::string> cells) {
    std::string text;
    for (const std::string& cell : cells) text += cell + ",";
    return text + "\n";
}

// Builds a new list on each call. A table added here is also covered by TearDown, the reload test
// and the loading step of the reference test, so it needs a dump that includes all its stored
// fields; a field left out could change between loads unnoticed.
std::vector<TableCase> AllTables() {
    // The dump lambdas copy this helper, because they are called after AllTables has returned and
    // a reference to the local would dangle. Flags pass through it as well and come out as 1 or 0.
    auto s = [](auto v) { return std::to_string(v); };
    return {
        {&ContentsColorTBL::Inst(), "ContentsColor",
         [s] {
             std::string out;
             for (const auto& [id, d] : ContentsColorTBL::Inst().dicData)
                 out += Cells({s(id), d.name, d.color.ToString()});
             return out;
         }},
        {&ContentsShadowTBL::Inst(), "ContentsShadow",
         [s] {
             std::string out;
             for (const auto& [id, d] : ContentsShadowTBL::Inst().dicData)
                 out += Cells({s(id), s(d.colorTID), s(d.distance.first), s(d.distance.second)});
             return out;
         }},
        {&ContentsGradientTBL::Inst(), "ContentsGradient",
         [s] {
             std::string out;
             for (const auto& [id, d] : ContentsGradientTBL::Inst().dicData)
                 out += Cells({s(id), s(d.colorTID_Top), s(d.colorTID_Bottom)});
             return out;
         }},
        {&ContentsOutLineTBL::Inst(), "ContentsOutLine",
         [s] {
             std::string out;
             for (const auto& [id, d] : ContentsOutLineTBL::Inst().dicData)
                 out += Cells({s(id), s(d.colorTID), s(d.distance.first), s(d.distance.second)});
             return out;
         }},
        {&TextUIEffectTBL::Inst(), "TextUIEffect",
         [s] {
             std::string out;
             for (const auto& [id, d] : TextUIEffectTBL::Inst().dicData)
                 out += Cells({s(id), s(d.fontSize), s(d.defaultColorTID), s(d.gradientTID), s(d.outlineTID),
                               s(d.shadowTID)});
             return out;
         }},
        {&InGameColorTBL::Inst(), "InGameColor",
         [s] {
             std::string out;
             for (const auto& [id, d] : InGameColorTBL::Inst().dicData) out += Cells({s(id), d.desc, d.color.ToString()});
             return out;
         }},
        {&CommonMailTypeTBL::Inst(), "CommonMailType",
         [s] {
             std::string out;
             for (const auto& [id, d] : CommonMailTypeTBL::Inst().datas) out += Cells({s(id), s(d.nameNo)});
             return out;
         }},
        {&CommonSceneTypeTBL::Inst(), "CommonSceneType",
         [s] {
             std::string out;
             for (const auto& [type, d] : CommonSceneTypeTBL::Inst().datas)
                 out += Cells({engine::EnumName(type), s(d.sceneStringTID)});
             return out;
         }},
        {&CommonTopMenuTBL::Inst(), "CommonTopMenu",
         [s] {
             std::string out;
             for (const auto& [type, d] : CommonTopMenuTBL::Inst().datas) {
                 out += Cells({engine::EnumName(type), s(d.isActiveUserInfo), s(d.isActiveBackBtn),
                               s(d.isActiveNaviName), s(d.naviNameStringTID), s(d.isActiveGameMoney),
                               s(d.isActiveCash), s(d.isActiveHomeBtn), s(d.isActiveQuickBtn),
                               s(d.isActiveContentItem)});
                 // The item list varies in length, so it follows the fixed cells with its own
                 // separator. Items 5 and 7 add "5;7;" after the row's newline, and an empty list
                 // adds nothing.
                 for (int item : d.lstContentItems) out += s(item) + ";";
             }
             return out;
         }},
    };
}

// Tests that call PutTable work on the text they give, and the last two tests call it for no table
// and so read the shipped files.
class ColorEffectMenuTablesTest : public testing_support::TableFixture {
protected:
    // The singletons outlive a test, so rows left here would reach the next one. StringTBL is not
    // part of AllTables and has to be emptied separately; the base class cleans up last.
    void TearDown() override {
        for (const TableCase& c : AllTables()) c.table->Destroy();
        StringTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // The number of rows the shipped file holds.
    static int FileRows(const std::string& file) {
        // Counts with a reader of its own rather than asking the table, so the result can show
        // that a table dropped or added rows.
        TableReader reader;
        // A file that cannot be opened gives -1, which fails the caller's check for more than 0
        // rows and differs from an empty file's 0.
        if (!reader.Open("TBL", file)) return -1;
        int rows = 0;
        std::vector<std::string> cells;
        while (reader.ReadLine(cells)) ++rows;
        return rows;
    }
    // Stops at the first language whose text is empty. The id's text has to be present under each
    // index from 0 to kLanguageCount - 1.
    static bool HasAllLanguages(int id) {
        for (int language = 0; language < StringData::kLanguageCount; ++language)
            if (StringTBL::GetString(id, language).empty()) return false;
        return true;
    }
};

TEST_F(ColorEffectMenuTablesTest, ContentColorsConvertToBytesByTruncationCappedAt255) {
    // The cells are id, name, red, green and blue. There is no alpha cell, and the colour read
    // back has alpha 1.
    PutTable("ContentsColor", "1,Orange,1,0.5,0\n2,Bright,1.5,2,0.2\n");
    ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
    engine::Log::Clear();

    EXPECT_EQ(ContentsColorTBL::GetColor(1), engine::Color(1, 0.5f, 0, 1));
    const ContentsColorData* orange = ContentsColorTBL::GetData(1);
    ASSERT_NE(orange, nullptr);
    EXPECT_EQ(orange->name, "Orange");
    EXPECT_EQ(orange->haxColor(), "FF7F00"); // 127.5 truncated
    // The integer form follows the same rule as the hex form: 0.5 * 255 = 127.5 becomes 127, and
    // the alpha of 1 becomes 255.
    UIColor ui = ContentsColorTBL::GetUIColor(1);
    EXPECT_EQ((std::vector<int>{ui.r, ui.g, ui.b, ui.a}), (std::vector<int>{255, 127, 0, 255}));

    // Components above 1 are stored as read and capped only in the byte forms.
    EXPECT_FLOAT_EQ(ContentsColorTBL::GetColor(2).g, 2.0f);
    // Red 1.5 and green 2 would give 382 and 510, so both are capped to FF. Blue is 0.2 * 255 =
    // 51, which is 33 in hex.
    EXPECT_EQ(ContentsColorTBL::GetHaxColor(2), "FFFF33");
    // The text is wrapped in a colour tag that opens with the capped hex form and closes with [-].
    EXPECT_EQ(ContentsColorTBL::GetString(2, "Win"), "[FFFF33]Win[-]");
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ColorEffectMenuTablesTest, AMissingContentColorIsWhiteInEveryFormAfterOneLine) {
    PutTable("ContentsColor", "1,Orange,1,0.5,0\n");
    ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
    engine::Log::Clear();

    EXPECT_EQ(ContentsColorTBL::GetData(99), nullptr);
    EXPECT_EQ(ContentsColorTBL::GetColor(99), engine::Color(1, 1, 1, 1));
    UIColor ui = ContentsColorTBL::GetUIColor(99);
    EXPECT_EQ((std::vector<int>{ui.r, ui.g, ui.b, ui.a}), (std::vector<int>{255, 255, 255, 255}));
    // The fallback here is lower case, while the tag built by GetString uses upper case. The
    // comparisons are case-sensitive, so the two spellings are separate expectations.
    EXPECT_EQ(ContentsColorTBL::GetHaxColor(99), "ffffff");
    EXPECT_EQ(ContentsColorTBL::GetString(99, "Win"), "[FFFFFF]Win[-]");
    // Five lookups of id 99 were made above, and each adds one identical line. The 1 in brackets
    // is the number of rows loaded. A further lookup in this test would raise the expected count.
    EXPECT_EQ(LogLines(), LogList(5, "[TBL] ContentsColorTBL(1) : ContentsColorData(99) is not exists!"));
}

TEST_F(ColorEffectMenuTablesTest, EffectAndStyleRowsAndTheirMissLines) {
    // The four rows have the ids 1 to 4, one in each table, so a getter that read a neighbouring
    // table would find nothing. The style row's last three cells, 1, 2 and 3, are the gradient,
    // outline and shadow ids put in here.
    PutTable("ContentsGradient", "1,13,7\n");
    PutTable("ContentsOutLine", "2,2,3,-4\n");
    PutTable("ContentsShadow", "3,10,1,-2\n");
    PutTable("TextUIEffect", "4,24,1,1,2,3\n");
    ASSERT_TRUE(ContentsGradientTBL::Inst().Initialize());
    ASSERT_TRUE(ContentsOutLineTBL::Inst().Initialize());
    ASSERT_TRUE(ContentsShadowTBL::Inst().Initialize());
    ASSERT_TRUE(TextUIEffectTBL::Inst().Initialize());

    const ContentsGradientData* gradient = ContentsGradientTBL::GetData(1);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->colorTID_Top, 13);
    EXPECT_EQ(gradient->colorTID_Bottom, 7);
    const ContentsOutLineData* outline = ContentsOutLineTBL::GetData(2);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->colorTID, 2);
    // The last two cells form the pair in file order, and a negative offset keeps its sign.
    EXPECT_EQ(outline->distance, std::make_pair(3, -4));
    const ContentsShadowData* shadow = ContentsShadowTBL::GetData(3);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->colorTID, 10);
    EXPECT_EQ(shadow->distance, std::make_pair(1, -2));
    const TextUIEffectData* style = TextUIEffectTBL::GetData(4);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ((std::vector<int>{style->fontSize, style->defaultColorTID, style->gradientTID, style->outlineTID,
                                style->shadowTID}),
              (std::vector<int>{24, 1, 1, 2, 3}));

    engine::Log::Clear();
    EXPECT_EQ(ContentsGradientTBL::GetData(9), nullptr);
    EXPECT_EQ(ContentsOutLineTBL::GetData(9), nullptr);
    EXPECT_EQ(ContentsShadowTBL::GetData(9), nullptr);
    EXPECT_EQ(TextUIEffectTBL::GetData(9), nullptr);
    // The whole log is compared, so the expected lines have to stand in the order of the four
    // lookups above.
    EXPECT_EQ(LogLines(), (LogList{
                              "[TBLContentsGradientTBL(1) : ContentsGradientData(9) is not exists!",
                              "[TBLContentsOutLineTBL(1) : ContentsOutLineData(9) is not exists!",
                              "[TBLContentsShadowTBL(1) : ContentsShadowData(9) is not exists!",
                              "[TBL] TextUIEffectTBL(1) : TextUIEffectData (9) is not exists!",
                          }));
}

TEST_F(ColorEffectMenuTablesTest, InGameColorsAnswerWithoutLogLines) {
    PutTable("InGameColor", "1,Strike,255,196,0,255\n2,Ball,10,20,30,40\n3,Same,10,20,30,40\n");
    ASSERT_TRUE(InGameColorTBL::Inst().Initialize());
    engine::Log::Clear();

    // One variable serves both lookups on purpose: it holds 10, 20, 30, 40 when the miss comes, so
    // the white found afterwards proves that a failed lookup overwrites it.
    engine::Color32 color;
    EXPECT_TRUE(InGameColorTBL::GetColor(2, color));
    EXPECT_EQ(color, engine::Color32(10, 20, 30, 40));
    EXPECT_FALSE(InGameColorTBL::GetColor(9, color));
    EXPECT_EQ(color, engine::Color32(255, 255, 255, 255));

    // The same holds for the pointer. It refers to a row before each failing call and must be null
    // after it, so a caller cannot go on using the earlier row.
    const InGameColorData* data = nullptr;
    EXPECT_TRUE(InGameColorTBL::GetData(1, data));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->desc, "Strike");
    EXPECT_FALSE(InGameColorTBL::GetData(9, data));
    EXPECT_EQ(data, nullptr);

    // The search by colour compares all four channels. Rows 2 and 3 hold the same colour, and the
    // one that stands first in the file is returned.
    EXPECT_TRUE(InGameColorTBL::GetData(engine::Color32(10, 20, 30, 40), data));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TID, 2); // the first of the two equal colours
    EXPECT_FALSE(InGameColorTBL::GetData(engine::Color32(10, 20, 30, 41), data)); // alpha differs
    EXPECT_EQ(data, nullptr);
    // Three lookups missed above, by id for a colour, by id for a row and by colour, and none of
    // them wrote a line.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ColorEffectMenuTablesTest, TopBarContentItemsRunToTheFirstZeroAndAtMostTen) {
    // The cells are page kind, three flags, the name's text id, five more flags, then the items
    // from column 10, counting from 0. Kinds 0, 20 and 21 are read back as MainMenu, Shop and
    // RankingBattle. The second row has eleven items and no 0.
    PutTable("CommonTopMenu", "0,1,0,1,1300001,1,1,0,1,1,5,7,0\n"
                              "20,1,1,1,1300009,1,1,1,1,1,1,2,3,4,5,6,7,8,9,10,11\n"
                              "21,2,1,1,1300010,1,1,1,1,1,0,9,9\n");
    ASSERT_TRUE(CommonTopMenuTBL::Inst().Initialize());

    const CommonTopMenuData* main = CommonTopMenuTBL::GetData(CommonSceneType::MainMenu);
    ASSERT_NE(main, nullptr);
    // The 0 ends the list and is not stored.
    EXPECT_EQ(main->lstContentItems, (std::vector<int>{5, 7}));
    EXPECT_EQ(main->naviNameStringTID, 1300001);
    // The mixed 1s and 0s of the first row would expose two swapped flag columns where their
    // values differ.
    EXPECT_EQ((std::vector<bool>{main->isActiveUserInfo, main->isActiveBackBtn, main->isActiveNaviName,
                                 main->isActiveGameMoney, main->isActiveCash, main->isActiveHomeBtn,
                                 main->isActiveQuickBtn, main->isActiveContentItem}),
              (std::vector<bool>{true, false, true, true, true, false, true, true}));

    const CommonTopMenuData* shop = CommonTopMenuTBL::GetData(CommonSceneType::Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->lstContentItems, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})); // column 20 ignored

    const CommonTopMenuData* ranking = CommonTopMenuTBL::GetData(CommonSceneType::RankingBattle);
    ASSERT_NE(ranking, nullptr);
    // A flag counts as set when its cell is 1; the 2 loads without an error but reads as false.
    EXPECT_FALSE(ranking->isActiveUserInfo); // a flag of 2
    // The first item cell is already 0, so the two 9s behind it are not taken.
    EXPECT_TRUE(ranking->lstContentItems.empty());

    engine::Log::Clear();
    EXPECT_EQ(CommonTopMenuTBL::GetData(CommonSceneType::UserInfo), nullptr);
    // The page kind appears by its enum name, and the 3 is the number of rows loaded.
    EXPECT_EQ(LogLines(), LogList{"[TBL] CommonTopMenuTBL(3) : CommonTopMenuData(UserInfo) is not exists!"});
}

TEST_F(ColorEffectMenuTablesTest, PageAndMailKindsNameTheirTexts) {
    // An id is followed by its text in five languages. The other two string files are put in
    // empty, so 1300009 is the one id that has a text and 4242 has none.
    PutTable("UIString", "1300009,상점,Shop,Tienda,ショップ,商店\n");
    PutTable("PlanString", "");
    PutTable("ProductString", "");
    PutTable("CommonSceneType", "20,1300009\n");
    PutTable("CommonMailType", "1,1300009\n2,4242\n");
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    ASSERT_TRUE(CommonSceneTypeTBL::Inst().Initialize());
    ASSERT_TRUE(CommonMailTypeTBL::Inst().Initialize());
    engine::Log::Clear();

    const CommonSceneTypeData* shop = CommonSceneTypeTBL::GetData(CommonSceneType::Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->sceneStringTID, 1300009);
    // The optional separates two cases: a known kind gives a string, even if that is just its id
    // in digits, and an unknown kind gives nullopt and a log line.
    EXPECT_EQ(CommonMailTypeTBL::GetName(1), std::optional<std::string>("Shop"));
    EXPECT_EQ(CommonMailTypeTBL::GetName(2), std::optional<std::string>("4242")); // no text: the id
    EXPECT_TRUE(LogLines().empty());

    EXPECT_EQ(CommonSceneTypeTBL::GetData(CommonSceneType::GameMode_GameRecord), nullptr);
    EXPECT_EQ(CommonMailTypeTBL::GetName(3), std::nullopt);
    EXPECT_EQ(LogLines(), (LogList{
                              "[TBL] CommonSceneTypeTBL(1) : CommonSceneType(GameMode_GameRecord) is not exists!",
                              "[TBL] CommonMailTypeTBL(2) : data(3) is not exists!",
                          }));
}

TEST_F(ColorEffectMenuTablesTest, AMalformedRowThrowsNamingTheFileAndKeepsTheRowsBeforeIt) {
    struct Bad {
        std::string file;
        std::string text;
    };
    const std::vector<Bad> cases = {
        {"ContentsColor", "1,a,1,1,1\n2,b,1,x,1\n"},
        {"ContentsColor", "1,a,1,1,1\n1,b,1,1,1\n"}, // repeated id
        {"ContentsShadow", "1,2,1,1\n2,2,1\n"},     // a cell short
        {"ContentsGradient", "1,2,3\n2,,3\n"},
        {"ContentsOutLine", "1,2,1,1\n2,2,1.5,1\n"},
        {"TextUIEffect", "1,24,1,0,0,0\n1,24,1,0,0,0\n"},
        {"InGameColor", "1,a,1,2,3,4\n2,b,1,2,256,4\n"}, // beyond a byte
        {"CommonMailType", "1,2\n2,x\n"},
        {"CommonSceneType", "0,1\n0,2\n"},
        {"CommonTopMenu", "0,1,1,1,1,1,1,1,1,1,0\n1,1,1,1,1,1,1,1,1,1,5,,0\n"}, // empty cell before the 0
        {"CommonTopMenu", "0,1,1,1,1,1,1,1,1,1,0\n1,1,1,1,1,1,1,1,1,1,5,7\n"},  // no 0 and fewer than ten
        {"CommonTopMenu", "0,1,1,1,1,1,1,1,1,1,0\n1,1,1,300,1,1,1,1,1,1,0\n"},
    };
    for (const Bad& bad : cases) {
        for (const TableCase& c : AllTables()) {
            if (c.file != bad.file) continue;
            c.table->Destroy();
            PutTable(bad.file, bad.text);
            try {
                c.table->Initialize();
                // Reached when the load did not throw. It records a failure without leaving the
                // test, so the remaining cases still run.
                ADD_FAILURE() << bad.file << " loaded " << bad.text;
            } catch (const TableException& e) {
                EXPECT_NE(e.Message().find("TBL/" + bad.file + " line 2"), std::string::npos) << e.Message();
            }
            // The exception does not undo the load: the good first row is still held and counted.
            EXPECT_EQ(c.table->ToString(), engine::Format("{0}TBL(1)", bad.file));
        }
    }
}

TEST_F(ColorEffectMenuTablesTest, EveryTableLoadsItsShippedFileAndReloadsTheSameRows) {
    for (const TableCase& c : AllTables()) {
        ASSERT_TRUE(c.table->Initialize()) << c.file;
        // The expected count comes from the file itself, so rows can be added to or removed from
        // shipped data without changing this test.
        const int rows = FileRows(c.file);
        EXPECT_GT(rows, 0) << c.file;
        EXPECT_EQ(c.table->ToString(), engine::Format("{0}TBL({1})", c.file, rows));
        // Kept as text, because the rows themselves are gone after Destroy.
        const std::string first = c.dump();
        c.table->Destroy();
        // A count of 0 here shows that the second load starts empty, so an equal dump cannot come
        // from rows that were simply left in place.
        EXPECT_EQ(c.table->ToString(), engine::Format("{0}TBL(0)", c.file));
        ASSERT_TRUE(c.table->Initialize()) << c.file;
        EXPECT_EQ(c.dump(), first) << c.file;
    }
}

TEST_F(ColorEffectMenuTablesTest, ShippedRowsReferToExistingColoursAndTexts) {
    // The checks below follow ids across tables, so they can start once all of them are loaded. A
    // failed load ends the test here, before it could show up as a series of missing ids.
    for (const TableCase& c : AllTables()) ASSERT_TRUE(c.table->Initialize()) << c.file;
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    // Asks the container directly, since GetColor and GetData would write a log line for each
    // missing id.
    auto colour = [](int tid) { return ContentsColorTBL::Inst().dicData.Contains(tid); };

    for (const auto& [id, d] : ContentsGradientTBL::Inst().dicData)
        EXPECT_TRUE(colour(d.colorTID_Top) && colour(d.colorTID_Bottom)) << id;
    for (const auto& [id, d] : ContentsOutLineTBL::Inst().dicData) EXPECT_TRUE(colour(d.colorTID)) << id;
    for (const auto& [id, d] : ContentsShadowTBL::Inst().dicData) EXPECT_TRUE(colour(d.colorTID)) << id;
    // A style's effect ids are rows of their tables, or 0 for none.
    for (const auto& [id, d] : TextUIEffectTBL::Inst().dicData) {
        // The default colour gets no exemption for 0, unlike the three effect ids below.
        EXPECT_TRUE(colour(d.defaultColorTID)) << id;
        EXPECT_TRUE(d.gradientTID == 0 || ContentsGradientTBL::Inst().dicData.Contains(d.gradientTID)) << id;
        EXPECT_TRUE(d.outlineTID == 0 || ContentsOutLineTBL::Inst().dicData.Contains(d.outlineTID)) << id;
        EXPECT_TRUE(d.shadowTID == 0 || ContentsShadowTBL::Inst().dicData.Contains(d.shadowTID)) << id;
    }

    // Every page kind has its top bar and its text.
    for (CommonSceneType type : engine::EnumValues<CommonSceneType>()) {
        // None stands for no page, so no rows are required for it.
        if (type == CommonSceneType::None) continue;
        const CommonTopMenuData* bar = CommonTopMenuTBL::Inst().datas.Find(type);
        const CommonSceneTypeData* page = CommonSceneTypeTBL::Inst().datas.Find(type);
        // Both pointers are used below, so a missing row has to end the test here.
        ASSERT_TRUE(bar && page) << engine::EnumName(type);
        EXPECT_TRUE(HasAllLanguages(bar->naviNameStringTID)) << engine::EnumName(type);
        EXPECT_TRUE(HasAllLanguages(page->sceneStringTID)) << engine::EnumName(type);
        // The flag and the list must agree in both directions: items 5 and 7 need the flag set,
        // and a list that starts with 0 needs it clear.
        EXPECT_EQ(bar->isActiveContentItem, !bar->lstContentItems.empty()) << engine::EnumName(type);
    }
    for (const auto& [id, d] : CommonMailTypeTBL::Inst().datas) EXPECT_TRUE(HasAllLanguages(d.nameNo)) << id;
    // The message box's button labels and title.
    for (int id : {1001001, 1001002, 1001003, 1100004}) EXPECT_TRUE(HasAllLanguages(id)) << id;
}

} // namespace
