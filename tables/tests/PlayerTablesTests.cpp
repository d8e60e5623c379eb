// The player card tables: card rows and their stat, pitch, record and position rows; card
// definitions (kinds, pitch types, grade bands, overall weights); conditions; position names.
#include "engine/core/Log.h"
#include "tables/PlayerBaseRecord.h"
#include "tables/Condition.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

// Adds a builder for Player rows to the card fixture, so that a test spells out just the cells it
// checks.
class PlayerTablesTest : public card_tables::CardTablesFixture {
protected:
    // A player row of 18 cells: card, player, year, position; the name id is the player id.
    static std::string PlayerRow(int card, int player, int year, int position, const std::string& monthly = "0") {
        // PlayerRow(1003, 50, 2021, 10) gives
        // "1003,1,1,50,2021,7,202107,50,11,10,0,0,0,photo,path,1003,0,0". The card id and the
        // player id each fill two cells, and the year also begins the seventh cell. Cells must
        // stay in this order, as the loader takes them by place.
        return engine::Format("{0},1,1,{1},{2},7,{2}07,{1},11,{3},0,0,0,photo,path,{0},{4},0\n", card, player, year,
                              position, monthly);
    }
};

TEST_F(PlayerTablesTest, CardRowsAreKeptByCardAndByRealPlayerInFileOrder) {
    // The three cards of player 50 come in an order that follows neither card id nor year, so the
    // checks below can tell file order from a sorted list. The monthly cell is given as "0", "-"
    // and "1": the first two are read as an empty string and "1" is kept.
    PutTable("Player", PlayerRow(1003, 50, 2021, 10) + PlayerRow(1001, 50, 2019, 10) + PlayerRow(1002, 50, 2020, 10, "-") +
                           PlayerRow(2001, 60, 2020, 8, "1"));
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    EXPECT_EQ(PlayerTBL::Inst().ToString(), "PlayerTBL(4)");
    const auto* cards = PlayerTBL::FindUniqueTID(50);
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->size(), 3u);
    EXPECT_EQ((*cards)[0]->year, 2021);
    EXPECT_EQ((*cards)[1]->year, 2019);
    EXPECT_EQ((*cards)[2]->year, 2020);
    EXPECT_EQ(PlayerTBL::GetData(1002)->monthly, "");
    EXPECT_EQ(PlayerTBL::GetData(1001)->monthly, "");
    EXPECT_EQ(PlayerTBL::GetData(2001)->monthly, "1");
    EXPECT_EQ(PlayerTBL::GetData(2001)->mainposition, PlayerPosition::CF);
    EXPECT_EQ(PlayerTBL::GetData(2001)->nameData.nameType, StringPlayerType::ShortName);
    // No name text: the name id in decimal.
    EXPECT_EQ(PlayerTBL::GetData(2001)->name(), "60");
    // Answers for a player id, not a card id: 60 is the player of card 2001.
    EXPECT_TRUE(PlayerTBL::IsHasUniqueTID(60));
    EXPECT_FALSE(PlayerTBL::IsHasUniqueTID(61));
    engine::Log::Clear();
    EXPECT_EQ(PlayerTBL::GetData(9), nullptr);
    EXPECT_EQ(PlayerTBL::FindUniqueTID(61), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerTBL(4) : player(9) is not exists!",
                                                   "[TBL] PlayerTBL(4) : playerTID(61) is not exists!"}));
}

TEST_F(PlayerTablesTest, ADuplicateCardFailsTheLoadBeforeItReachesThePlayerList) {
    PutTable("Player", PlayerRow(1001, 50, 2019, 10) + PlayerRow(1001, 50, 2020, 10));
    EXPECT_THROW(PlayerTBL::Inst().Initialize(), TableException);
    // The first card stays stored after the exception. The list of player 50 has one entry as
    // well, so the repeat was refused before either collection took it, and the two still agree.
    EXPECT_EQ(PlayerTBL::GetCount(), 1);
    EXPECT_EQ(PlayerTBL::FindUniqueTID(50)->size(), 1u);
}

TEST_F(PlayerTablesTest, BallStatSlotsAndTheirLookup) {
    // Slot 0 pitch 5, slot 1 pitch 7, slot 2 pitch 5 again, slot 3 empty (0), slot 4 pitch -1.
    std::string row = "10,5,60,61,62,140,145,150,7,50,51,52,120,125,130,5,1,1,1,1,1,1,0,9,9,9,9,9,9,-1,8,8,8,8,8,8\n";
    // The row has 36 cells: the card id, then five slots of seven, each a pitch id followed by six
    // stats.
    PutTable("PlayerBallStat", row);
    ASSERT_TRUE(PlayerBallStatTBL::Inst().Initialize());
    const PlayerBallStatData* data = PlayerBallStatTBL::GetData(10);
    ASSERT_NE(data, nullptr);
    // Velocity_Max is the last of a slot's six stats, here the 130 that ends slot 1.
    EXPECT_EQ(data->ballStat[1].stats[static_cast<int>(PitchStatType::Velocity_Max)], 130);
    // Pitch 5 is in slots 0 and 2; the lookup gives the address of the first match inside the
    // stored row, not a copy.
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(10, 5), &data->ballStat[0]);
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(10, 7), &data->ballStat[1]);
    // Slots 3 and 4 do hold the ids 0 and -1 with stats behind them, yet the lookup refuses both
    // ids, so an empty slot can't be taken for a pitch.
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(10, 0), nullptr);
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(10, -1), nullptr);
    engine::Log::Clear();
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(11, 5), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerBallStatTBL(1) : player(11) is not exists!"}));
    // Without this, the short row's card id 10 would already be in the table, and the exception
    // could come from the repeat and not from the missing cells.
    PlayerBallStatTBL::Inst().Destroy();
    PutTable("PlayerBallStat", "10,5,60,61,62,140,145\n");  // a short row
    EXPECT_THROW(PlayerBallStatTBL::Inst().Initialize(), TableException);
}

TEST_F(PlayerTablesTest, StatRecordPositionAndReportRows) {
    PutTable("PlayerStat", "10,9,3,80,81,82,83,84,85,86,87,88,89\n");
    // The eleven values begin at C and end at CP. DH and P have no cell in the file, so their
    // entries stay 0 below.
    PutTable("PlayerPosition", "10,1,2,3,4,5,6,7,8,9,10,11\n");
    PutTable("PlayerBaseRecord", "10,500,0.301,150,80,20,10,40,70,0.38,0.45,0,0,0,0,0,0,0,0,0,0\n");
    PutTable("PlayerReportBatter", "10,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n");
    PutTable("PlayerReportPitcher", "10,1,2,3,4,5,6,7,8,9,10,11,12,13,40,30,20,10,0\n");
    // Going through ITable pointers lets one loop load five different table types; a failed load
    // is reported with the table's own name.
    for (ITable* table : std::vector<ITable*>{&PlayerStatTBL::Inst(), &PlayerPositionTBL::Inst(),
                                              &PlayerBaseRecordTBL::Inst(), &PlayerReportBatterTBL::Inst(),
                                              &PlayerReportPitcherTBL::Inst()})
        ASSERT_TRUE(table->Initialize()) << table->ToString();
    EXPECT_EQ(PlayerStatTBL::GetData(10)->rankRange, 3);
    EXPECT_EQ(PlayerStatTBL::GetData(10)->stats[static_cast<int>(PlayerStat::P_Mental)], 89);
    const auto& position = PlayerPositionTBL::GetData(10)->position;
    EXPECT_EQ(position[static_cast<int>(PlayerPosition::DH)], 0);
    EXPECT_EQ(position[static_cast<int>(PlayerPosition::P)], 0);
    EXPECT_EQ(position[static_cast<int>(PlayerPosition::C)], 1);
    EXPECT_EQ(position[static_cast<int>(PlayerPosition::CP)], 11);
    EXPECT_FLOAT_EQ(PlayerBaseRecordTBL::GetData(10)->baseRecord[static_cast<int>(PlayerBaseRecord::AVG)], 0.301f);
    // Course entries are indexed by course number from 1, so entry 0 has no cell and stays 0, and
    // the cell holding 9 lands at index 9. The weights after them count from 0: hitWeight[4] is
    // the last cell, 14.
    EXPECT_EQ(PlayerReportBatterTBL::GetData(10)->courseAVG[0], 0);
    EXPECT_EQ(PlayerReportBatterTBL::GetData(10)->courseAVG[9], 9);
    EXPECT_EQ(PlayerReportBatterTBL::GetData(10)->hitWeight[4], 14);
    EXPECT_EQ(PlayerReportPitcherTBL::GetData(10)->courseWeight[13], 13);
    // In a pitcher row the pitch weights follow the thirteen course cells, so the first of them,
    // 40, is at index 0.
    EXPECT_EQ(PlayerReportPitcherTBL::GetData(10)->pitchWeight[0], 40);
    engine::Log::Clear();
    // The results are dropped because the log wording is what counts here: these two tables name
    // the id differently, cardTID and positionID.
    PlayerBaseRecordTBL::GetData(3);
    PlayerPositionTBL::GetData(3);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerBaseRecordTBL(1) : cardTID (3) is not exists!",
                                                   "[TBL] PlayerPositionTBL(1) : positionID (3) is not exists!"}));
}

TEST_F(PlayerTablesTest, ARepeatedBaseRecordIsReportedThenFailsTheLoad) {
    std::string row = "10";
    // Twenty values after the id make a complete row, so the load fails for the repeated id and
    // not for a missing cell.
    for (int i = 0; i < 20; ++i) row += ",1";
    PutTable("PlayerBaseRecord", row + "\n" + row + "\n");
    EXPECT_THROW(PlayerBaseRecordTBL::Inst().Initialize(), TableException);
    // The line naming the repeated key 10 is written before the exception leaves Initialize. A
    // partial match is enough, so other log lines don't matter here.
    EXPECT_TRUE(LogContains("10 키 중복!"));
}

TEST_F(PlayerTablesTest, InventoryPriceIsTheFirstRowOfTheSize) {
    // The size 100 appears twice, and here a repeat is no error: rows are kept in a list and the
    // lookup stops at the first match, giving 10 and not 20. The price 9999999999 is above the
    // 32-bit range, so moneyValue needs a wider type.
    PutTable("PlayerInventory", "100,10,1,50\n110,10,1,55\n100,20,0,9999999999\n");
    ASSERT_TRUE(PlayerInventoryTBL::Inst().Initialize());
    EXPECT_EQ(PlayerInventoryTBL::GetData(100)->addInvenValue, 10);
    EXPECT_EQ(PlayerInventoryTBL::Inst().lstData[2].moneyValue, 9999999999);
    engine::Log::Clear();
    EXPECT_EQ(PlayerInventoryTBL::GetData(120), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerInventoryTBL(3) : currInvenCount(120) is not exists!"}));
}

// ---------------------------------------------------------------------------------------------

TEST_F(PlayerTablesTest, KindRowsAreKeyedByTheTitleColumnAndListedOncePerLoad) {
    PutTable("PlayerDefineKind", "1,7,100,200\n2,8,101,201\n");
    ASSERT_TRUE(PlayerDefineKindTBL::Inst().Initialize());
    // The key is the second cell: 7 finds the row whose tID is 1, while 1 itself finds nothing.
    EXPECT_EQ(PlayerDefineKindTBL::GetData(7)->tID, 1);
    EXPECT_EQ(PlayerDefineKindTBL::GetData(1), nullptr);
    // Loads the same text a second time. GetDatas must then have 2 rows and not 4, which means
    // Destroy has to empty the list as well as the keyed rows.
    PlayerDefineKindTBL::Inst().Destroy();
    ASSERT_TRUE(PlayerDefineKindTBL::Inst().Initialize());
    EXPECT_EQ(PlayerDefineKindTBL::GetDatas().size(), 2u);
    PlayerDefineKindTBL::Inst().Destroy();
    // The tIDs 1 and 2 differ, but the shared title 7 is enough to end the load.
    PutTable("PlayerDefineKind", "1,7,100,200\n2,7,101,201\n");
    EXPECT_THROW(PlayerDefineKindTBL::Inst().Initialize(), TableException);
}

TEST_F(PlayerTablesTest, FrameRowsTakeTheFirstMatchAndSpecialFrameMissesAtInformationLevel) {
    // Both rows have kind 3 and title 3, and the rank table below repeats rank 2. Neither table
    // treats that as an error; the earlier row is returned.
    PutTable("PlayerDefineSECardResouce", "3,3,front1,back1,eff1\n3,3,front2,back2,eff2\n");
    PutTable("PlayerDefineRankCardResouce", "0,r0,l0,1\n2,r2,l2,3\n2,r2b,l2b,4\n");
    ASSERT_TRUE(PlayerDefineSECardResouceTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerDefineRankCardResouceTBL::Inst().Initialize());
    EXPECT_EQ(PlayerDefineSECardResouceTBL::GetData(3, 3)->bgFrontIconName, "front1");
    EXPECT_EQ(PlayerDefineRankCardResouceTBL::GetData(2)->rankFrameIconName, "r2");
    engine::Log::Clear();
    EXPECT_EQ(PlayerDefineSECardResouceTBL::GetData(3, 4), nullptr);
    // Entries is read directly because the level matters as well as the text: this miss is logged
    // as Info.
    ASSERT_EQ(engine::Log::Entries().size(), 1u);
    EXPECT_EQ(engine::Log::Entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(engine::Log::Entries()[0].text, "[TBL] PlayerDefineSECardResouceTBL(2) : kind(3), title(4) is not exists!");
}

TEST_F(PlayerTablesTest, PitchTypesMarkFastballsWithZero) {
    // Row 1 has 0 in both its second and its seventh cell, while rows 2 and 3 have it in neither,
    // and row 1 alone comes out as a fastball.
    PutTable("PlayerDefinePitch", "1,0,k,10,11,Throw,0,40,50,60,70,80,90,0.1,0.2,0.3,0.4,0.05\n"
                                  "2,1,k,12,13,Throw,4,40,50,60,70,80,90,0,0,0,0,0.05\n"
                                  "3,2,k,14,15,Throw,6,40,50,60,70,80,90,0,0,0,0,0.05\n");
    ASSERT_TRUE(PlayerDefinePitchTBL::Inst().Initialize());
    EXPECT_TRUE(PlayerDefinePitchTBL::GetData(1)->isFastBall);
    EXPECT_FALSE(PlayerDefinePitchTBL::GetData(2)->isFastBall);
    EXPECT_FALSE(PlayerDefinePitchTBL::GetData(3)->isFastBall);
    // The six numbers from 40 to 90 are the sections, so index 5 is the last of them.
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(2)->pitchStatSection[5], 90);
    EXPECT_FLOAT_EQ(PlayerDefinePitchTBL::GetData(1)->pitchDistanceOffset, 0.05f);
    engine::Log::Clear();
    // Ids 0 and -3 give null without a log line, while 4, a positive id with no row, logs an
    // error. Callers can therefore ask for an empty pitch slot without filling the log.
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(0), nullptr);
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(-3), nullptr);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(4), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerDefinePitchTBL(3) : player(4) is not exists!"}));
}

TEST_F(PlayerTablesTest, GradeBandsIncludeBothEndsAndTheEarlierBandWins) {
    // Bands 2 and 3 overlap from 55 to 59. A value of 57 fits both and takes band 2, the earlier
    // row; 60 is past the end of band 2 and takes band 3.
    PutTable("PlayerDefinePitchGrade", "1,0,49,100,7\n2,50,59,101,8\n3,55,70,102,9\n");
    PutTable("PlayerDefinePositionGrade", "1,0,49,D,7,0,0,0,0\n2,50,59,C,8,0,0,0,0\n");
    ASSERT_TRUE(PlayerDefinePitchGradeTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerDefinePositionGradeTBL::Inst().Initialize());
    struct Case {
        int value;
        int pitchGrade;          // tID, 0 for none
        const char* positionName;
        int positionColor;
    };
    // 49 and 50 test the two ends that meet between bands. At 60 the pitch table still has a band
    // but the position table has stopped at 59, so its name is empty and its color 0. -1 and 71
    // are outside both tables.
    for (const Case& c : std::vector<Case>{{49, 1, "D", 7}, {50, 2, "C", 8}, {57, 2, "C", 8}, {60, 3, "", 0},
                                           {-1, 0, "", 0}, {71, 0, "", 0}}) {
        const PlayerDefinePitchGradeData* grade = PlayerDefinePitchGradeTBL::GetDataByValue(c.value);
        EXPECT_EQ(grade ? grade->tID : 0, c.pitchGrade) << c.value;
        EXPECT_EQ(PlayerDefinePositionGradeTBL::GetGradeName(c.value), c.positionName) << c.value;
        EXPECT_EQ(PlayerDefinePositionGradeTBL::GetGradeColorID(c.value), c.positionColor) << c.value;
    }
    // The count is the number of loaded bands, not the highest value they cover.
    EXPECT_EQ(PlayerDefinePositionGradeTBL::maxCount(), 2);
    // Values outside the bands are an ordinary answer and log nothing. The log isn't cleared
    // first, so the two loads must be silent too.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(PlayerTablesTest, OverallWeightsByMainPosition) {
    // Rows are keyed by main position number, 10 for SP, and the five weights of each row add up
    // to 1, as in 0.25 + 0.2 + 0.2 + 0.1 + 0.25.
    PutTable("PlayerDefineOverallValue", "10,0.25,0.2,0.2,0.1,0.25\n2,0.25,0.2,0.05,0.3,0.2\n");
    ASSERT_TRUE(PlayerDefineOverallValueTBL::Inst().Initialize());
    const PlayerDefineOverallValueData* sp = PlayerDefineOverallValueTBL::GetData(static_cast<int>(PlayerPosition::SP));
    ASSERT_NE(sp, nullptr);
    EXPECT_FLOAT_EQ(sp->statWeight[3], 0.1f);  // the fourth weight goes with mental
    EXPECT_FLOAT_EQ(sp->statWeight[4], 0.25f); // the fifth with physical
    // No cell of the SP row is 0, so defenseValue isn't filled from the file for this position.
    EXPECT_FLOAT_EQ(sp->defenseValue, 0.0f);
    engine::Log::Clear();
    EXPECT_EQ(PlayerDefineOverallValueTBL::GetData(3), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerDefineOverallValueTBL(2) : id(3) is not exists!"}));
}

// ---------------------------------------------------------------------------------------------

TEST_F(PlayerTablesTest, ANewConditionIsNormal) {
    // No table is loaded here, so a new Condition must answer without one: it has no condition row
    // and is neither at the top nor in need of raising.
    Condition condition;
    EXPECT_EQ(condition.state, static_cast<int>(ConditionState::Normal));
    EXPECT_FALSE(condition.isMax());
    EXPECT_FALSE(condition.isNeedUp());
    EXPECT_FALSE(condition.isVaild());
    EXPECT_FALSE(condition.isUseUp());
    EXPECT_EQ(condition.dayOfWeek, -1);
    // The unset day is stored as -1, so asking for day -1 matches a condition that has not been
    // given a day.
    EXPECT_TRUE(condition.IsToday(-1));
    EXPECT_EQ(condition.GetDayCondition(3), nullptr);
}

TEST_F(PlayerTablesTest, ConditionStateStaysWithinWorstAndBest) {
    struct Case {
        int start;
        bool refresh; // Refresh(count, 3) from a new condition, else AddCount(count) from start
        int count;
        ConditionState expected;
    };
    // States run from Worst, 0, to Best, 4, with Normal at 2. Refresh counts from Normal: 2 + 1 is
    // Good, 2 + 5 is held at 4 and 2 - 9 at 0. AddCount counts from the current state: 1 + 2 is
    // Good and 1 - 4 is held at 0.
    const std::vector<Case> cases = {
        {2, true, 1, ConditionState::Good},   {2, true, 5, ConditionState::Best},  {2, true, -2, ConditionState::Worst},
        {2, true, -9, ConditionState::Worst}, {4, false, 1, ConditionState::Best}, {1, false, 2, ConditionState::Good},
        {1, false, 3, ConditionState::Best},
        {1, false, -4, ConditionState::Worst},
    };
    for (const Case& c : cases) {
        Condition condition;
        condition.SetState(c.start);
        if (c.refresh)
            condition.Refresh(c.count, 3);
        else
            condition.AddCount(c.count);
        EXPECT_EQ(condition.state, static_cast<int>(c.expected)) << c.start << " " << c.count;
        // addCount keeps the requested step, not the part that took effect: a count of 5 stays 5
        // although the state rose by 2.
        EXPECT_EQ(condition.addCount, c.count);
    }
    Condition worst;
    worst.Refresh(-2, 3);
    EXPECT_EQ(worst.today(), 3);
    // This test puts no ConditionCommonDefine text, and Worst still needs raising, whereas Normal
    // doesn't until a rule is loaded.
    EXPECT_TRUE(worst.isNeedUp());
    Condition best;
    best.Refresh(2, 3);
    EXPECT_TRUE(best.isMax());
}

TEST_F(PlayerTablesTest, AppliedConditionKeepsItsRowOrNone) {
    PutTable("PlayerCondition", "5,10,20,40,20,10\n");
    ASSERT_TRUE(PlayerConditionTBL::Inst().Initialize());
    Condition condition;
    // The arguments are the condition id, the step from Normal and the day: a step of 1 gives
    // Good.
    condition.Apply(5, 1, 2);
    ASSERT_TRUE(condition.isVaild());
    EXPECT_EQ(condition.conditionData->rate[4], 10);
    // The file gives five rates, but the array is longer; entries without a cell read 0.
    EXPECT_EQ(condition.conditionData->rate[6], 0);
    EXPECT_EQ(condition.state, static_cast<int>(ConditionState::Good));
    engine::Log::Clear();
    // Id 0 stands for no condition: the earlier row is let go and nothing is logged.
    condition.Apply(0, 0, 2);
    EXPECT_FALSE(condition.isVaild());
    EXPECT_TRUE(LogLines().empty());
    // Id 6 has no row, so the condition loses its data and logs an error, yet the state still
    // changes. The step counts from Normal and not from the earlier Good: 2 - 1 is Bad.
    condition.Apply(6, -1, 4);
    EXPECT_FALSE(condition.isVaild());
    EXPECT_EQ(condition.state, static_cast<int>(ConditionState::Bad));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerConditionTBL(1) : id(6) is not exists!"}));
    condition.Reset();
    EXPECT_EQ(condition.state, static_cast<int>(ConditionState::Normal));
    EXPECT_EQ(condition.dayOfWeek, -1);
}

TEST_F(PlayerTablesTest, ConditionBuffNeedsExactlyTwentyValues) {
    PutTable("ConditionBuff", Lines(20, "2.5"));
    ASSERT_TRUE(ConditionBuffTBL::Inst().Initialize());
    EXPECT_FLOAT_EQ(ConditionBuffTBL::GetData(ConditionBuffData::Batter_Condition_Worst_Contact), 2.5f);
    engine::Log::Clear();
    // Max is the end marker and not a stored value, so asking for it gives 0 and an error line.
    EXPECT_FLOAT_EQ(ConditionBuffTBL::GetData(ConditionBuffData::Max), 0.0f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] ConditionBuffTBL(20) : rule(Max) find failed!"}));
    ConditionBuffTBL::Inst().Destroy();
    // One value too few and one too many. Both make Initialize return false without an exception,
    // and the table keeps none of the values.
    for (int n : {19, 21}) {
        PutTable("ConditionBuff", Lines(n, "1"));
        EXPECT_FALSE(ConditionBuffTBL::Inst().Initialize()) << n;
        EXPECT_EQ(ConditionBuffTBL::Inst().ToString(), "ConditionBuffTBL(0)");
        ConditionBuffTBL::Inst().Destroy();
    }
}

TEST_F(PlayerTablesTest, CommonConditionRuleReadsTheFirstLineAndRefusesExtraCells) {
    EXPECT_FALSE(Condition{}.isNeedUp());
    // The first cell is NeedUp. The second, 7, has no rule of its own, so it falls on Max and is
    // refused with a log line, while the load still succeeds. The second line, 9, adds neither a
    // value nor a log line.
    PutTable("ConditionCommonDefine", "3,7\n9\n");
    EXPECT_TRUE(ConditionCommonDefineTBL::Inst().Initialize());
    EXPECT_EQ(ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::NeedUp), 3);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] ConditionCommonDefineTBL(1) : data(Max) add failed!"}));
    Condition condition;
    EXPECT_TRUE(condition.isNeedUp()); // Normal is at most 3
    EXPECT_EQ(ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::Max), 0);
    // TakeLog also empties the log, so the line compared above is gone and just the failed lookup
    // is left.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] ConditionCommonDefineTBL(1) : rule(Max) find failed!"}));
}

// ---------------------------------------------------------------------------------------------

TEST_F(PlayerTablesTest, PositionCodesParseExactly) {
    // Matching is case-sensitive: "1B" becomes FB, but "1b" is unknown and its row is stored under
    // Max. One unknown code can load this way; the pair at the end of the test can't.
    PutTable("PlayerDefinePositionId", "1B,10,11\nSS,12,13\n1b,14,15\n");
    ASSERT_TRUE(PlayerDefinePositionIdTBL::Inst().Initialize());
    EXPECT_EQ(PlayerDefinePositionIdTBL::GetData(PlayerPosition::FB)->stringTID, 10);
    EXPECT_EQ(PlayerDefinePositionIdTBL::GetData(PlayerPosition::Max)->stringTID, 14);
    EXPECT_EQ(PlayerDefinePositionIdTBL::ParsePosition("P1"), PlayerPosition::Max);
    EXPECT_EQ(PlayerDefinePositionIdTBL::ParsePosition("CP"), PlayerPosition::CP);
    // Given a number, ParsePosition takes it as the position's enum value, not as a text code.
    EXPECT_EQ(PlayerDefinePositionIdTBL::ParsePosition(7), PlayerPosition::LF);
    engine::Log::Clear();
    EXPECT_EQ(PlayerDefinePositionIdTBL::GetData(PlayerPosition::C), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerDefinePositionIdTBL(3) : pos(C) is not exists!"}));
    // Two codes that both parse to Max collide.
    PlayerDefinePositionIdTBL::Inst().Destroy();
    PutTable("PlayerDefinePositionId", "x,1,1\ny,2,2\n");
    EXPECT_THROW(PlayerDefinePositionIdTBL::Inst().Initialize(), TableException);
}

TEST_F(PlayerTablesTest, PitcherAndBatterPositions) {
    // The range goes past the real positions at both ends. IsBatter is the plain opposite of
    // IsPitcher, so -1 and 14 count as batters; a caller can't use it to test whether a position
    // is valid.
    for (int position = -1; position <= 14; ++position) {
        bool pitcher = position == 1 || position == 10 || position == 11 || position == 12;
        EXPECT_EQ(PlayerDefinePositionIdTBL::IsPitcher(position), pitcher) << position;
        EXPECT_EQ(PlayerDefinePositionIdTBL::IsBatter(position), !pitcher) << position;
    }
}

TEST_F(PlayerTablesTest, CardPositionOfAFieldPosition) {
    // A card has one outfield position, so the single OF row must serve LF, CF and RF alike.
    PutTable("PlayerDefineCardPositionId", "OF,30,31\nSP,32,33\nDH,34,35\nP,36,37\n");
    ASSERT_TRUE(PlayerDefineCardPositionIdTBL::Inst().Initialize());
    for (PlayerPosition outfield : {PlayerPosition::LF, PlayerPosition::CF, PlayerPosition::RF})
        EXPECT_EQ(PlayerDefineCardPositionIdTBL::GetData(outfield)->shortStrTID, 30);
    EXPECT_EQ(PlayerDefineCardPositionIdTBL::GetData(PlayerPosition::SP)->shortStrTID, 32);
    EXPECT_EQ(PlayerDefineCardPositionIdTBL::GetData(PlayerPosition::DH)->shortStrTID, 34);
    // The file has no B row: parsing goes by the code alone, not by what was loaded.
    EXPECT_EQ(PlayerDefineCardPositionIdTBL::ParsePosition("B"), PlayerCardPosition::B);
    engine::Log::Clear();
    // A position with no card position turns into None, which is the name the log shows.
    EXPECT_EQ(PlayerDefineCardPositionIdTBL::GetData(PlayerPosition::Max), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerDefineCardPositionIdTBL(4) : pos(None) is not exists!"}));
}

TEST_F(PlayerTablesTest, RosterSlotLabels) {
    // "P" is no roster code, so its row is stored under Max and becomes the answer for slots
    // without a label of their own.
    PutTable("PlayerDefineRosterPositionId", "SP1,1,2\nCP,3,4\nSS,5,6\nSUB1,7,8\nSUB5,9,10\nP,11,12\n");
    ASSERT_TRUE(PlayerDefineRosterPositionIdTBL::Inst().Initialize());
    struct Case {
        PlayerPosition position;
        int slot;
        bool pitcher;
        int shortStr; // 11: the Max row, which the file's code "P" fills
    };
    // SP in slot 0 takes SP1. Bench slots start at 9 with SUB1, so 13 is SUB5 and 14 is past the
    // last label and falls to the Max row. SP with pitcher false also ends there, because the flag
    // takes part in the choice along with the position.
    for (const Case& c : std::vector<Case>{{PlayerPosition::SP, 0, true, 1},
                                           {PlayerPosition::CP, 10, true, 3},
                                           {PlayerPosition::RP, 11, true, 11},
                                           {PlayerPosition::SS, 3, false, 5},
                                           {PlayerPosition::Max, 9, false, 7},
                                           {PlayerPosition::Max, 13, false, 9},
                                           {PlayerPosition::Max, 14, false, 11},
                                           {PlayerPosition::SP, 2, false, 11}}) {
        const PlayerDefineRosterPositionIdData* data =
            PlayerDefineRosterPositionIdTBL::GetData(c.position, c.slot, c.pitcher);
        // The fallback answers are non-null because this file fills the Max row.
        ASSERT_NE(data, nullptr) << c.slot;
        EXPECT_EQ(data->shortStrTID, c.shortStr) << engine::EnumName(c.position) << " " << c.slot;
    }
    EXPECT_EQ(PlayerDefineRosterPositionIdTBL::ParsePosition("P"), PlayerRosterPosition::Max);
}

} // namespace
