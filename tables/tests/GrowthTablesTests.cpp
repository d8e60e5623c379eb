// The growth tables: level caps and prices, rank-up rules and prices, release reward factors,
// power grades and the equipment list.
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class GrowthTablesTest : public card_tables::CardTablesFixture {
protected:
    // A card of kind 2, title 3 at a main position, with its rank and level.
    static PlayerBase Card(PlayerPosition position, int rank, int level) {
        PlayerData data;
        data.cardKindTID = 2;
        data.cardTitleTID = 3;
        data.mainposition = position;
        PlayerBase card(0, data);
        // The setter takes level first and rank second, the reverse of this helper's parameters.
        // Both are narrowed to 8 bits, so values above 255 would wrap.
        card.playerUpgrade->SetCardUpgradeData(static_cast<uint8_t>(level), static_cast<uint8_t>(rank));
        return card;
    }
    // Builds one row for kind 2, title 3. The third cell is the rank before the step, grade - 1,
    // so RankupRow(1, 3, 5) starts 2,3,2,10,1,3 and ends with the speed value 5.
    static std::string RankupRow(int position, int grade, int speed) {
        return engine::Format("2,3,{0},10,{1},{2},1,1,1,1,1,1,1,1,1,1,{3}\n", grade - 1, position, grade, speed);
    }
};

TEST_F(GrowthTablesTest, LevelCapsAndPricesTakeTheFirstMatchingRow) {
    PutTable("LevelupDefine", "2,3,1,10,80\n2,3,2,15,90\n");
    // Both price rows have the key 2,3,1,5, and the one with 500 answers because it comes first.
    // After the key come item and count pairs, here 1,500 and 101,2.
    PutTable("LevelupCost", "2,3,1,5,1,500,101,2\n2,3,1,5,1,999,101,9\n");
    ASSERT_TRUE(LevelupDefineTBL::Inst().Initialize());
    ASSERT_TRUE(LevelupCostTBL::Inst().Initialize());
    EXPECT_EQ(LevelupDefineTBL::GetData(2, 3, 2)->levelMax, 15);
    const LevelupCostData* cost = LevelupCostTBL::GetData(2, 3, 1, 5);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->needItems[0].itemTID, 1);
    EXPECT_EQ(cost->needItems[0].itemCount, 500);
    EXPECT_EQ(cost->needItems[1].itemCount, 2);
    engine::Log::Clear();
    EXPECT_EQ(LevelupDefineTBL::GetData(2, 3, 3), nullptr);
    EXPECT_EQ(LevelupCostTBL::GetData(2, 3, 1, 6), nullptr);
    const auto& entries = engine::Log::Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The two tables report a miss at different levels, Error for the caps and Info for the
    // prices, so the entries are inspected here and not just their text.
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[0].text, "[TBL] LevelupDefineTBL(2) : cardKindTID(2), cardTitleTID(3), cardRank(3) is not exists!");
    EXPECT_EQ(entries[1].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[1].text,
              "[TBL] LevelupCostTBL(2) : cardKindTID(2), cardTitleTID(3), cardRank(1), upLevel(6)  is not exists!");
}

TEST_F(GrowthTablesTest, RankupRowsServeTheirPositionClass) {
    // Grade 2: a batter row (position 2) and a pitcher row (position 1); grade 3 only for pitchers.
    PutTable("RankupDefine", RankupRow(2, 2, 0) + RankupRow(1, 2, 3) + RankupRow(1, 3, 5));
    ASSERT_TRUE(RankupDefineTBL::Inst().Initialize());
    PlayerBase batter = Card(PlayerPosition::SS, 1, 10);
    PlayerBase pitcher = Card(PlayerPosition::RP, 2, 10);
    PlayerBase starter = Card(PlayerPosition::SP, 4, 1);
    EXPECT_EQ(RankupDefineTBL::GetData(batter, 2)->playerPosition, 2);
    EXPECT_EQ(RankupDefineTBL::GetData(pitcher, 2)->playerPosition, 1);
    // The pitcher has rank 2 and gets 3, the speed value of the row for grade 2. The lookup
    // therefore uses the step that led to the current rank, not the next one, whose value is 5.
    EXPECT_FLOAT_EQ(RankupDefineTBL::GetUpPitchSpeedStatValue(pitcher), 3.0f);
    engine::Log::Clear();
    // A row for grade 3 exists, but for position class 1, so the shortstop does not get it. The
    // upLevel in the message is the card's level, 10, and not the grade asked for.
    EXPECT_EQ(RankupDefineTBL::GetData(batter, 3), nullptr);
    // TakeLog also empties the log. The check for no lines at the end of this test depends on
    // that, as nothing clears the log in between.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] RankupDefineTBL(3) : cardKindTID(2), cardTitleTID(3), "
                                                   "cardRank(1), upLevel(10), is not exists!"}));
    // No row for the current rank: 0 and no log line.
    EXPECT_FLOAT_EQ(RankupDefineTBL::GetUpPitchSpeedStatValue(starter), 0.0f);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(GrowthTablesTest, RankupPrice) {
    PutTable("RankupCost", "2,3,2,1,5000,111,2\n");
    ASSERT_TRUE(RankupCostTBL::Inst().Initialize());
    EXPECT_EQ(RankupCostTBL::GetData(2, 3, 2)->needItems[1].itemTID, 111);
    engine::Log::Clear();
    EXPECT_EQ(RankupCostTBL::GetData(2, 3, 3), nullptr);
    // The message is compared character by character, so the double space after the colon has to
    // stay in step with the table's text.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "[TBL] RankupCostTBL(1) :  cardKindTID(2), cardTitleTID(3), cardRank(3) is not exists!"}));
}

TEST_F(GrowthTablesTest, ReleaseFactorsAndTheSortedKindList) {
    // The last cell is the sort key: 1 for kinds 3 and 9, 3 for kinds 1 and 2. Equal keys come out
    // in file order, which gives 3, 9, 1, 2 from a file that lists 1, 3, 2, 9.
    PutTable("TradeKindOption", "1,1,1.0,101,3\n3,3,2.5,103,1\n2,2,1.5,102,3\n9,9,4,104,1\n");
    // The bands 50 to 59 and 55 to 70 overlap. 57 lies in both and gets 0.8 from the earlier row,
    // and 49 still belongs to the first band because the upper end is included.
    PutTable("TradeOvrOption", "0,49,0.5\n50,59,0.8\n55,70,0.9\n");
    PutTable("TradeRankOption", "1,1.0\n2,1.2\n");
    // Loading through ITable pointers lets one loop serve three unrelated table types. A failed
    // ASSERT_TRUE leaves the test at once, so the lookups below run on loaded tables.
    for (ITable* table : std::vector<ITable*>{&TradeKindOptionTBL::Inst(), &TradeOvrOptionTBL::Inst(),
                                              &TradeRankOptionTBL::Inst()})
        ASSERT_TRUE(table->Initialize());
    std::vector<int> order;
    for (const TradeKindOptionData& row : TradeKindOptionTBL::Inst().lstData) order.push_back(row.cardKindTID);
    EXPECT_EQ(order, (std::vector<int>{3, 9, 1, 2}));
    EXPECT_FLOAT_EQ(TradeKindOptionTBL::GetOvrWeightByKind(2, 2), 1.5f);
    EXPECT_FLOAT_EQ(TradeOvrOptionTBL::GetOvrWeightByOvr(57), 0.8f);
    EXPECT_FLOAT_EQ(TradeOvrOptionTBL::GetOvrWeightByOvr(49), 0.5f);
    EXPECT_FLOAT_EQ(TradeRankOptionTBL::GetOvrWeightByRank(2), 1.2f);
    engine::Log::Clear();
    EXPECT_EQ(TradeKindOptionTBL::GetData(2, 3), nullptr);
    // A rating or rank without a row gives the factor 0 plus a log line, so a caller that
    // multiplies by it ends up with 0 and not with an unchanged value.
    EXPECT_FLOAT_EQ(TradeOvrOptionTBL::GetOvrWeightByOvr(71), 0.0f);
    EXPECT_FLOAT_EQ(TradeRankOptionTBL::GetOvrWeightByRank(5), 0.0f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "[TBL] TradeKindOptionTBL(4) :  cardKindTID(2), cardTitleTID(3)) is not exists!",
                             "[TBL] TradeOvrOptionTBL(3) :  PlayerOvr(71) is not exists!",
                             "[TBL] TradeRankOptionTBL(2) :  cardRank(5) ) is not exists!"}));
}

TEST_F(GrowthTablesTest, PowerGradesByType) {
    // The cells are type, lowest power, highest power and grade. Type 11 is Batter and type 1 is
    // All; Pitcher has no row here.
    PutTable("ManagePowerGrade", "11,0,99,8\n11,100,199,6\n11,150,300,4\n1,0,1000,1\n");
    ASSERT_TRUE(ManagePowerGradeTBL::Inst().Initialize());
    struct Case {
        PowerGradeType type;
        int power;
        PowerGrade grade;
    };
    // 160 lies in both 100 to 199 and 150 to 300, and the earlier row decides, so it is B. 400 is
    // above the Batter rows and Pitcher has none; both fall back to D.
    for (const Case& c : std::vector<Case>{{PowerGradeType::Batter, 99, PowerGrade::C},
                                           {PowerGradeType::Batter, 100, PowerGrade::B},
                                           {PowerGradeType::Batter, 160, PowerGrade::B},
                                           {PowerGradeType::Batter, 250, PowerGrade::A},
                                           {PowerGradeType::Batter, 400, PowerGrade::D},
                                           {PowerGradeType::Pitcher, 50, PowerGrade::D},
                                           {PowerGradeType::All, 50, PowerGrade::S_Plus}})
        EXPECT_EQ(ManagePowerGradeTBL::GetGrade(c.type, c.power), c.grade) << c.power;
    const PowerGradeData* row = ManagePowerGradeTBL::GetData(PowerGradeType::Batter, PowerGrade::B);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsGrade(199));
    EXPECT_FALSE(row->IsGrade(200));
    // GetData returns null where GetGrade would fall back to D, so its result must be checked
    // before use.
    EXPECT_EQ(ManagePowerGradeTBL::GetData(PowerGradeType::Pitcher, PowerGrade::B), nullptr);
}

TEST_F(GrowthTablesTest, EquipmentSetsAndListsByStat) {
    // Columns: id, -, type, grade, position, showing, parts x4, stats (type, value) x3, transcend, set.
    PutTable("EquipListTBL", "1,0,11,2,0,1,0,0,0,0,1,5,1,3,2,4,0,7\n"
                             "2,0,11,2,0,1,0,0,0,0,2,5,0,0,0,0,0,7\n"
                             "3,0,21,2,0,1,0,0,0,0,1,5,0,0,0,0,0,0\n");
    ASSERT_TRUE(EquipListTBL::Inst().Initialize());
    EXPECT_TRUE(EquipListTBL::GetData(1)->isBatter());
    EXPECT_TRUE(EquipListTBL::GetData(3)->isPitcher());
    EXPECT_EQ(EquipListTBL::GetData(1)->addStat[2].statValue, 4);
    // The set list holds item ids in file order. Row 3 has set 0 and does not appear among the ids
    // of set 7.
    EXPECT_EQ(*EquipListTBL::GetData_SetItemList(7), (std::vector<int>{1, 2}));
    std::vector<const PlayerEquipData*> list = EquipListTBL::GetDataList(11, 2, 1);
    ASSERT_EQ(list.size(), 2u);  // row 1 twice: two of its stats are of type 1
    EXPECT_EQ(list[0], list[1]);
    EXPECT_TRUE(EquipListTBL::GetDataList(11, 3, 1).empty());
    EXPECT_FALSE(EquipListTBL::IsMatchType(11, 1));
    engine::Log::Clear();
    EXPECT_EQ(EquipListTBL::GetData(4), nullptr);
    // An unknown set gives a null pointer and a log line, whereas GetDataList above answers a
    // search without results with an empty vector.
    EXPECT_EQ(EquipListTBL::GetData_SetItemList(8), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] EquipListTBL(3) : data(4) is not exists!",
                                                   "[TBL] EquipListTBL(3) : set data(8) is not exists!"}));
}

} // namespace
