// The item, shop and rule tables: items with their remembered currency ids, the draft, item-box,
// money-box and package rules, and the unregistered kind and category lists.
#include "engine/core/Log.h"
#include "tables/StringTBL.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ShopTablesTest : public card_tables::CardTablesFixture {
protected:
    // Builds one item row. 10 and 11 are the text ids of its name and description, and the sixth
    // and seventh cells are the effect type and its value. The row ends in a newline, so rows can
    // be joined with +.
    static std::string Item(int id, int effect, int value) {
        return engine::Format("{0},10,11,1,3,{1},{2},L,S\n", id, effect, value);
    }
    // Shown as the shop shows it: whole percent, truncated.
    static int ShownPercent(int prob) { return prob / 100000; }
};

TEST_F(ShopTablesTest, RememberedCurrencyIdsAreTheFirstMatchingRows) {
    // Two gold rows; a cash row of value 2 before the cash row of value 1.
    PutTable("ItemTBL", Item(7, 100, 0) + Item(3, 100, 0) + Item(9, 101, 2) + Item(8, 101, 1) + Item(4, 102, 0) +
                            Item(5, 103, 0) + Item(6, 1, 1));
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    // File order decides, not the size of the id: 7 stands before 3, so 7 is remembered.
    EXPECT_EQ(ItemTBL::goldTID(), 7);
    EXPECT_EQ(ItemTBL::GetItemByEffectType(ItemEffectType::Gold), 7);
    // The cash id needs a value of 1 as well as the cash effect, so row 9 with its value of 2 is
    // passed over although it comes first.
    EXPECT_EQ(ItemTBL::cashTID(), 8);
    EXPECT_EQ(ItemTBL::goldenBallTID(), 4);
    EXPECT_EQ(ItemTBL::expTID(), 5);
    EXPECT_EQ(ItemTBL::GetData(ItemEffectType::Gold).size(), 2u);
    // An effect that no item has gives an empty list, and the id lookup below gives 0, not an
    // error.
    EXPECT_TRUE(ItemTBL::GetData(ItemEffectType::Package).empty());
    EXPECT_EQ(ItemTBL::GetItemByEffectType(ItemEffectType::Package), 0);
    EXPECT_EQ(ItemTBL::GetData(6)->itemEffectType, ItemEffectType::CardDraft);
    // Clearing the log first leaves exactly the line of the failed lookup. The 7 in that line is
    // the table's row count, not an item id.
    engine::Log::Clear();
    EXPECT_EQ(ItemTBL::GetData(1), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] ItemTBL(7) : data(1) is not exists!"}));
}

TEST_F(ShopTablesTest, AReloadedItemFileRemembersItsOwnIds) {
    PutTable("ItemTBL", Item(7, 100, 0) + Item(8, 101, 1));
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    ItemTBL::Inst().Destroy();
    // Destroy must reset the remembered ids too. Otherwise a second file would keep 7 and 8, or
    // keep an old id for a currency it no longer has.
    EXPECT_EQ(ItemTBL::goldTID(), 0);
    PutTable("ItemTBL", Item(17, 100, 0) + Item(18, 101, 1));
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    EXPECT_EQ(ItemTBL::goldTID(), 17);
    EXPECT_EQ(ItemTBL::cashTID(), 18);
    // The second file has no golden ball row, so the id stays 0.
    EXPECT_EQ(ItemTBL::goldenBallTID(), 0);
}

TEST_F(ShopTablesTest, ItemNamesAreTextsOfTheInterfaceLanguage) {
    // One text id followed by its five languages. The interface language in this test picks the
    // second text, so the item's name reads "Name".
    PutTable("UIString", "10,이름,Name,Nombre,名前,名字\n");
    // These two text files are put in empty, so id 11 has no text and the description falls back
    // to the id itself.
    PutTable("PlanString", "");
    PutTable("ProductString", "");
    PutTable("ItemTBL", Item(7, 100, 0));
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    EXPECT_EQ(ItemTBL::GetData(7)->itemName(), "Name");
    EXPECT_EQ(ItemTBL::GetData(7)->itemDesc(), "11");  // no text: the id
    StringTBL::Inst().Destroy();
}

TEST_F(ShopTablesTest, MalformedItemRowsFailTheLoad) {
    // The three cases are an id used twice, a row that is one cell short, and a word where the
    // effect number belongs.
    for (const std::string& text : {Item(7, 100, 0) + Item(7, 101, 1), std::string("7,10,11,1,3,100,0,L\n"),
                                    std::string("7,10,11,1,3,Golden,0,L,S\n")}) {
        PutTable("ItemTBL", text);
        EXPECT_THROW(ItemTBL::Inst().Initialize(), TableException) << text;
        // The load threw partway and may have left rows behind; emptying the table lets each case
        // fail for its own reason.
        ItemTBL::Inst().Destroy();
    }
}

TEST_F(ShopTablesTest, DraftRuleProbabilitiesAndCandidates) {
    // A draft row has 27 cells: seven leading ones, ten rank probabilities and ten candidates.
    // Here the probabilities start with 2550000 and 99999, and the candidates hold 120, -3 and 45
    // among zeros.
    PutTable("RuleDraft", "1,0,1,2,0,0,0,2550000,99999,0,0,0,0,0,0,0,0,0,0,120,-3,45,0,0,0,0,0\n");
    ASSERT_TRUE(RuleDraftTBL::Inst().Initialize());
    const RuleDraftData* rule = RuleDraftTBL::GetData(1);
    ASSERT_NE(rule, nullptr);
    // Probabilities keep their zeros because their position is the rank, whereas candidates of
    // zero or less are dropped, which leaves 120 and 45.
    EXPECT_EQ(rule->lstRankProb.size(), 10u);
    // 2550000 / 100000 is cut from 25.5 to 25, and 99999 falls just short of one percent and shows
    // as 0.
    EXPECT_EQ(ShownPercent(rule->lstRankProb[0]), 25);
    EXPECT_EQ(ShownPercent(rule->lstRankProb[1]), 0);
    EXPECT_EQ(rule->lstPlayerEG, (std::vector<int>{120, 45}));
    EXPECT_EQ(RuleDraftTBL::GetData(2), nullptr);
    EXPECT_EQ(RuleDraftTBL::GetPlayerEGListRandom(2), nullptr);
    // A missing draft rule gives null from both lookups without a log line, unlike a missing item.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ShopTablesTest, CandidateShuffleKeepsTheCandidatesInTheRulesOwnList) {
    PutTable("RuleDraft", "1,0,1,2,0,0,0,1,0,0,0,0,0,0,0,0,0,1,2,3,4,5,6,7,8,9,10\n"
                          "2,0,1,2,0,0,0,1,0,0,0,0,0,0,0,0,0,42,0,0,0,0,0,0,0,0,0\n"
                          "3,0,1,2,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    ASSERT_TRUE(RuleDraftTBL::Inst().Initialize());
    std::vector<int>* list = RuleDraftTBL::GetPlayerEGListRandom(1);
    ASSERT_NE(list, nullptr);
    // The same address means the shuffle reorders the loaded rule itself. A caller that holds the
    // pointer sees the order change on the next call, and nothing is copied.
    EXPECT_EQ(list, &RuleDraftTBL::Inst().dicData.Find(1)->lstPlayerEG);
    // The order is random, so a sorted copy is compared; that shows no candidate was lost or
    // doubled.
    std::vector<int> sorted = *list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(*RuleDraftTBL::GetPlayerEGListRandom(2), (std::vector<int>{42}));
    // A rule that exists but has no candidates gives an empty list; null is kept for a rule that
    // does not exist.
    EXPECT_TRUE(RuleDraftTBL::GetPlayerEGListRandom(3)->empty());
}

TEST_F(ShopTablesTest, BoxEntriesWithoutAnIdAreLeftOut) {
    std::string items = "1,0";
    // Ten entries of four cells, the third with an id of 0. It is left out and the later ones move
    // up, so index 2 holds item 104 and index 8 the tenth entry.
    for (int k = 1; k <= 10; ++k) items += engine::Format(",1,{0},{1},1000000", k == 3 ? 0 : 100 + k, k);
    PutTable("RuleItem", items + "\n");
    std::string money = "1,0,5";
    // The first two entries cover 0 to 99 and 100 to 199, and the other eight are all zeros.
    for (int k = 0; k < 10; ++k) money += k < 2 ? engine::Format(",{0},{1},5000000", k * 100, k * 100 + 99) : ",0,0,0";
    // substr(5) cuts off the leading "1,0,5", so the second row has the same entries under another
    // id and type: 5 is read as cash, 0 as gold.
    PutTable("RuleMoney", money + "\n" + "2,0,0" + money.substr(5) + "\n");
    std::string package = "1,0,2,55,1";
    for (int k = 1; k < 10; ++k) package += ",0,0,0";
    PutTable("RulePackage", package + "\n");
    for (ITable* table : std::vector<ITable*>{&RuleItemTBL::Inst(), &RuleMoneyTBL::Inst(), &RulePackageTBL::Inst()})
        ASSERT_TRUE(table->Initialize()) << table->ToString();
    const auto& entries = RuleItemTBL::GetData(1)->lstItemProb;
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[1].itemTID, 102);
    EXPECT_EQ(entries[2].itemTID, 104);
    EXPECT_EQ(entries[8].itemCount, 10);
    const RuleMoneyData* cash = RuleMoneyTBL::GetData(1);
    EXPECT_EQ(cash->type, MoneyType::Cash);
    // Money entries carry no id, so the zero ones are kept and all ten remain, whereas the package
    // rule below drops its nine empty entries.
    ASSERT_EQ(cash->lstMoneyProb.size(), 10u);
    EXPECT_EQ(cash->lstMoneyProb[1].maxValue, 199);
    EXPECT_EQ(cash->lstMoneyProb[9].prob, 0);
    EXPECT_EQ(RuleMoneyTBL::GetData(2)->type, MoneyType::Gold);
    ASSERT_EQ(RulePackageTBL::GetData(1)->lstPackageInfo.size(), 1u);
    EXPECT_EQ(RulePackageTBL::GetData(1)->lstPackageInfo[0].packageKind, 2);
}

TEST_F(ShopTablesTest, ShortRuleRowsFailTheLoad) {
    struct Case {
        ITable* table;
        const char* file;
        int cells;
    };
    // Each count is one cell below the full row: 27, 42, 33 and 32. Every cell is a valid 1, so
    // the missing last cell is the fault that must be caught.
    for (const Case& c : std::vector<Case>{{&RuleDraftTBL::Inst(), "RuleDraft", 26},
                                           {&RuleItemTBL::Inst(), "RuleItem", 41},
                                           {&RuleMoneyTBL::Inst(), "RuleMoney", 32},
                                           {&RulePackageTBL::Inst(), "RulePackage", 31}}) {
        std::string row = "1";
        for (int k = 1; k < c.cells; ++k) row += ",1";
        PutTable(c.file, row + "\n");
        EXPECT_THROW(c.table->Initialize(), TableException) << c.file;
        c.table->Destroy();
    }
}

TEST_F(ShopTablesTest, ShopCategoriesByKind) {
    // Each row starts with the category's own id and then its kind, so kind 2 has categories 1 and
    // 2, and kind 1 has category 3.
    PutTable("ShopCategory", "1,2,Packs,r1,1\n2,2,Money,r2,0\n3,1,Hot,r3,2\n");
    PutTable("ItemKind", "1,Currency\n1,Again\n");
    ASSERT_TRUE(ShopCategoryTBL::Inst().Initialize());
    ASSERT_TRUE(ItemKindTBL::Inst().Initialize());
    // The number in brackets counts the kinds, not the three categories.
    EXPECT_EQ(ShopCategoryTBL::Inst().ToString(), "ShopCategoryTBL(2)");
    EXPECT_EQ(ShopCategoryTBL::GetList(2)->size(), 2u);
    EXPECT_EQ(ShopCategoryTBL::GetFirstData(1)->name, "Hot");
    // The lookup takes the kind first and the category id second.
    EXPECT_EQ(ShopCategoryTBL::GetData(2, 2)->kind(), ShopCategoryData::Kind::Main);
    EXPECT_TRUE(ShopCategoryTBL::GetData(2, 1)->isNotification);
    // The default is category 1, the first row of the file, although its kind is 2 and a category
    // of kind 1 exists.
    EXPECT_EQ(ShopCategoryTBL::GetDefaultData()->TID, 1);
    EXPECT_EQ(ItemKindTBL::GetData(1)->kindName, "Currency");
    // A repeated kind id does not fail the load: both rows are counted, and the lookup finds the
    // first.
    EXPECT_EQ(ItemKindTBL::Inst().Count(), 2);
    engine::Log::Clear();
    EXPECT_EQ(ShopCategoryTBL::GetFirstData(3), nullptr);
    // One failed call logs twice, first for the missing kind and then for the missing first
    // category.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] ShopCategoryTBL(2) : Kind TID (3) is not exists!",
                                                    "[TBL] ShopCategoryTBL(2) : First Category Data is not exists!"}));
    // A reload lists every category once.
    ShopCategoryTBL::Inst().Destroy();
    ASSERT_TRUE(ShopCategoryTBL::Inst().Initialize());
    // Three and not six: Destroy has to empty the plain list along with the lookup by kind.
    EXPECT_EQ(ShopCategoryTBL::Inst().lst.size(), 3u);
}

} // namespace
