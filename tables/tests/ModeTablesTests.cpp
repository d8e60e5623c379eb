// The game mode tables: ranking battle points, streak bonuses and rewards; basic-mode matching,
// rewards, computer teams and buffs; missions, notices, gifts, achievements and the management
// constants.
#include "engine/core/Log.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class ModeTablesTest : public card_tables::CardTablesFixture {
};

TEST_F(ModeTablesTest, StreakBonusSteps) {
    struct Case {
        const char* file;
        std::vector<std::pair<int, int>> streakAndBonus;
    };
    // A streak gets the bonus of the last row it reaches: 4 gives 10, 9 gives 20, and 40 stays at
    // 50. In the second file, streak 5 passes the row for 5 and then the row for 3, whose 10
    // replaces the 20, while streak 4 stops at once with 0. The result thus depends on the order
    // of rows in the file.
    const std::vector<Case> cases = {
        {"3,10\n5,20\n10,50\n", {{0, 0}, {2, 0}, {3, 10}, {4, 10}, {5, 20}, {9, 20}, {10, 50}, {40, 50}}},
        // Out of order: the walk stops at the first row above the streak.
        {"5,20\n3,10\n", {{4, 0}, {5, 10}, {6, 10}}},
    };
    for (const Case& c : cases) {
        PutTable("RankingBattleStreakWinBonus", c.file);
        ASSERT_TRUE(RankingBattleStreakWinBonusTBL::Inst().Initialize());
        for (const auto& [streak, bonus] : c.streakAndBonus)
            EXPECT_EQ(RankingBattleStreakWinBonusTBL::GetPoint(streak), bonus) << c.file << streak;
        // The next case loads its file into the same singleton, so this one's rows are dropped
        // first.
        RankingBattleStreakWinBonusTBL::Inst().Destroy();
    }
}

TEST_F(ModeTablesTest, NextWinPointsComeFromTheLastMatchingRow) {
    // The first two cells are the key. Rows one and three share 1, 3, and the later one answers
    // with 25, the reverse of the tables where the first match wins. Both rows stay in lstData, so
    // index 2 is the third line of the file.
    PutTable("RankingBattleGameResultPoint", "1,3,20,5,-10\n2,3,30,5,-10\n1,3,25,5,-12\n");
    ASSERT_TRUE(RankingBattleGameResultPointTBL::Inst().Initialize());
    EXPECT_EQ(RankingBattleGameResultPointTBL::GetNextWinPoint(1, 3), 25);
    EXPECT_EQ(RankingBattleGameResultPointTBL::GetNextWinPoint(2, 3), 30);
    EXPECT_EQ(RankingBattleGameResultPointTBL::GetNextWinPoint(1, 4), 0);
    EXPECT_EQ(RankingBattleGameResultPointTBL::Inst().lstData[2].losePoint, -12);
}

TEST_F(ModeTablesTest, RewardsByRankRange) {
    // Four cells give season, tier grade and the rank range, then five rewards of three cells
    // follow. In the first row 1,300,1 and 0,7,1 count as valid, while 0,0,0 and 0,-1,0 do not.
    PutTable("RankingBattleReward", "1,2,1,1,1,300,1,0,0,0,0,0,0,0,-1,0,0,7,1\n"
                                    "1,2,2,10,0,1,100,0,0,0,0,0,0,0,0,0,0,0,0\n"
                                    "1,3,11,100,0,1,50,0,0,0,0,0,0,0,0,0,0,0,0\n"
                                    "2,2,1,1,0,1,100,0,0,0,0,0,0,0,0,0,0,0,0\n");
    ASSERT_TRUE(RankingBattleRewardTBL::Inst().Initialize());
    const RankingBattleRewardData* first = RankingBattleRewardTBL::GetDataByRanking(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->lstReward.size(), 5u);
    // The list keeps its five slots and the valid rewards are first and last, so the count of 2
    // must not be used as the end of a loop over lstReward.
    EXPECT_EQ(first->validRewardCount(), 2);
    EXPECT_EQ(first->lstReward[0].rewardType, 1);
    EXPECT_EQ(RankingBattleRewardTBL::GetDataByRanking(1, 10)->rankMin, 2);
    // The lookup takes season and rank, both ends of the range included. The tier grade is not
    // asked for: rank 100 simply lands in the row of grade 3.
    EXPECT_EQ(RankingBattleRewardTBL::GetDataByRanking(1, 100)->userTierGrade, 3);
    EXPECT_EQ(RankingBattleRewardTBL::GetDataByRanking(1, 101), nullptr);
    EXPECT_EQ(RankingBattleRewardTBL::GetDataByRanking(3, 1), nullptr);
    EXPECT_EQ(RankingBattleRewardTBL::GetDataListByUserTierGrade(1, 2).size(), 2u);
    EXPECT_TRUE(RankingBattleRewardTBL::GetDataListByUserTierGrade(3, 2).empty());
    EXPECT_EQ(RankingBattleRewardTBL::GetDataListBySeasonNo(1).size(), 3u);
    // The misses above, null pointers and empty lists alike, leave no log line, unlike those of
    // many other tables tested here.
    EXPECT_TRUE(LogLines().empty());
    RankingBattleRewardTBL::Inst().Destroy();
    // The type cell of the first reward is 256, one more than 8 bits can hold. The load throws
    // instead of wrapping the value round to 0.
    PutTable("RankingBattleReward", "1,2,1,1,256,300,1,0,0,0,0,0,0,0,0,0,0,0,0\n");
    EXPECT_THROW(RankingBattleRewardTBL::Inst().Initialize(), TableException);
}

TEST_F(ModeTablesTest, RankingConstantsTakeTheLastLine) {
    std::string line = "1";
    // Builds the cells 1 to 18, so the entry at index i holds i + 1; index 17 gives 18.
    for (int k = 2; k <= 18; ++k) line += "," + std::to_string(k);
    // The second line replaces all the 9s of the first. Its nineteenth cell has no place: it is
    // logged and dropped, and the load still succeeds.
    PutTable("RankingBattleDefine", "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\n" + line + ",19\n");
    ASSERT_TRUE(RankingBattleDefineTBL::Inst().Initialize());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"RankingBattleDefineTBL ( textArray.Length(19) > arr.Length(18) )"}));
    EXPECT_EQ(RankingBattleDefineTBL::GetData(E_RANKING_BATTLE_DEFINE::eRANKINGBATTLE_GROUP_CREATE_USER_MAX), 1);
    EXPECT_EQ(RankingBattleDefineTBL::GetData(17), 18);
    EXPECT_EQ(RankingBattleDefineTBL::Inst().ToString(), "RankingBattleDefineTBL(18)");
    // The constants end at index 17, and asking for 18 throws instead of giving 0 as
    // DefineManagementTBL does for its Max.
    EXPECT_THROW(RankingBattleDefineTBL::GetData(18), engine::IndexOutOfRangeException);
}

TEST_F(ModeTablesTest, UnregisteredRankingTablesLoadTheirLayouts) {
    PutTable("RankingBattleBeginnerCare", "2,1,1\n1,1,2\n1,2,3\n");
    // Rows are grouped by their first cell. Key 4 has two rows and key 5 one, so ToString shows 2,
    // the number of keys and not of rows.
    PutTable("RankingBattleBonusRewardItem", "4,1,2,3,4,5\n5,1,2,3,4,5\n4,6,7,8,9,10\n");
    PutTable("RankingBattleAITeam", "a\nb\n");
    ASSERT_TRUE(RankingBattleBeginnerCareTBL::Inst().Initialize());
    ASSERT_TRUE(RankingBattleBonusRewardItemTBL::Inst().Initialize());
    ASSERT_TRUE(RankingBattleAITeamTBL::Inst().Initialize());
    EXPECT_EQ(RankingBattleBeginnerCareTBL::GetData(1)->userTierLevel, 2);
    EXPECT_EQ(RankingBattleBeginnerCareTBL::GetData(3), nullptr);
    EXPECT_EQ(RankingBattleBonusRewardItemTBL::Inst().ToString(), "RankingBattleBonusRewardItemTBL(2)");
    ASSERT_EQ(RankingBattleBonusRewardItemTBL::Inst().dicData.Find(4)->size(), 2u);
    EXPECT_EQ((*RankingBattleBonusRewardItemTBL::Inst().dicData.Find(4))[1].itemReward, 10);
    EXPECT_EQ(RankingBattleAITeamTBL::Inst().ToString(), "RankingBattleAITeamTBL(2)");
    PutTable("RankingBattlePitchStamina", "1,2\n");
    EXPECT_THROW(RankingBattlePitchStaminaTBL::Inst().Initialize(), TableException);
}

// ---------------------------------------------------------------------------------------------

TEST_F(ModeTablesTest, BasicModeRewardBandsAndMatching) {
    // A highest value of -1 leaves the band open upwards, which is why 5000000 still earns 12.
    // Points of 999 and 1000 fall on either side of the border, as both ends are included.
    PutTable("BasicModeRewardTBL", "0,999,20,-5,30,10\n1000,-1,12,-12,50,20\n");
    // Both rows have the key 3, 2. The first is used, so the opponent's level is 1 and not 3.
    PutTable("BasicModeMatchingTBL", "3,2,3,1\n3,2,2,3\n");
    ASSERT_TRUE(BasicModeRewardTBL::Inst().Initialize());
    ASSERT_TRUE(BasicModeMatchingTBL::Inst().Initialize());
    const BasicModeRewardTBL& rewards = BasicModeRewardTBL::Inst();
    EXPECT_EQ(rewards.Find(999)->rankingPointWin, 20);
    EXPECT_EQ(rewards.Find(1000)->rankingPointWin, 12);
    EXPECT_EQ(rewards.Find(5000000)->rankingPointWin, 12);
    // -1 as a number of points lies below the lowest band and is not confused with the -1 that
    // marks the open end.
    EXPECT_EQ(rewards.Find(-1), nullptr);
    EXPECT_EQ(BasicModeMatchingTBL::Inst().Find(3, 2)->opponentTierLevel, 1);
    EXPECT_EQ(BasicModeMatchingTBL::Inst().Find(3, 3), nullptr);
    EXPECT_EQ(BasicModeRewardTBL::Inst().ToString(), "BasicModeRewardTBL");
    EXPECT_EQ(rewards.lstData[1].ToString(),
              "[BasicModeRewardData]\nrankingPointMin : 1000, rankingPointMax : -1\n"
              "rankingPointWin : 12, rankingPointLose : -12\ntokenWin : 50, tokenLose : 20");
}

TEST_F(ModeTablesTest, BasicModeConstantsOverwriteFromTheFirstEntry) {
    PutTable("BasicModeDefineTBL", "5,6,7,8\n9\n");
    ASSERT_TRUE(BasicModeDefineTBL::Inst().Initialize());
    const BasicModeDefineTBL& table = BasicModeDefineTBL::Inst();
    // The second line starts again at entry 0, so 9 replaces 5, while the 8 in entry 3 comes from
    // the first line.
    EXPECT_EQ(table.GetValue(E_BASIC_MODE_DEFINE::eGCOM_CHANGE_STEMINER_VALUE), 9);
    EXPECT_EQ(table.GetValue(E_BASIC_MODE_DEFINE::eGCOM_CHANGE_SIMULATION_TIME), 8);
    // Zeroes the entries by hand, so that whatever is found after the exception was written by the
    // second load.
    BasicModeDefineTBL::Inst().arr = {};
    PutTable("BasicModeDefineTBL", "1,2,3,4,5\n");
    EXPECT_THROW(BasicModeDefineTBL::Inst().Initialize(), TableException);
    // The fifth cell throws, but the four before it are already stored. A failed load can
    // therefore leave new values in the table.
    EXPECT_EQ(table.arr, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(LogContains("TableException"));
}

TEST_F(ModeTablesTest, ComputerTeamRowsByTierAndTeam) {
    // Rows one and three share 1, 1, 202401 and come back in file order, so player 12 is at index
    // 1. The row for team 202402 between them is left out.
    PutTable("BasicModeAITeamTBL", "1,1,202401,10,1,2,1,2,1\n1,1,202402,11,1,2,1,2,1\n1,1,202401,12,2,0,0,13,1\n");
    ASSERT_TRUE(BasicModeAITeamTBL::Inst().Initialize());
    std::vector<const BasicModeAITeamData*> rows = BasicModeAITeamTBL::Inst().FindAll(1, 1, 202401);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->playerTID, 12);
    EXPECT_TRUE(BasicModeAITeamTBL::Inst().FindAll(1, 2, 202401).empty());
}

TEST_F(ModeTablesTest, BuffsByModeAndTheirStats) {
    // In the first row the nine cells up to the batting order are followed by ten stats, 3, 3 and
    // eight zeros, and then the icon name. The second cell is the mode: rows 1 and 3 have 0,
    // E_BASIC_VERSUS, which gives the list of two.
    PutTable("GameModeBuffTBL", "1,0,100,1,0,3000,2,1,9,3,3,0,0,0,0,0,0,0,0,Buff_01\n"
                                "2,1,101,2,1,30,10,0,0,0,0,0,0,0,4,2,0,0,0,0,Buff_02\n"
                                "3,0,102,1,2,0,100,1,9,0,0,0,3,2,0,0,0,0,0,Buff_03\n");
    ASSERT_TRUE(GameModeBuffTBL::Inst().Initialize());
    const GameModeBuffTBL& buffs = GameModeBuffTBL::Inst();
    EXPECT_EQ(buffs.GetList(Match::E_GAME_MODE::E_BASIC_VERSUS).size(), 2u);
    EXPECT_TRUE(buffs.GetList(Match::E_GAME_MODE::E_SEASON).empty());
    const GameModeBuffData* starter = buffs.Find(2, Match::E_GAME_MODE::E_EVENT_RANKING_AI);
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->position, Buff_Position::SP);
    EXPECT_EQ(starter->GetStat(PlayerStat::P_Control), 4);
    // The id alone is not enough. Buff 2 belongs to mode 1, so asking for it under another mode
    // gives null.
    EXPECT_EQ(buffs.Find(2, Match::E_GAME_MODE::E_BASIC_VERSUS), nullptr);
    engine::Log::Clear();
    // Max is no stat of its own. Using it as an index is caught, logged and answered with 0.
    EXPECT_EQ(starter->GetStat(PlayerStat::Max), 0);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[BasicModeBuffData] stats Index out of range."}));
    // The ten stats are printed without separators, so 3300000000 is ten one-digit values and not
    // one number.
    EXPECT_EQ(buffs.lstData[0].ToString(), "[BasicModeBuffData]\ntid : 1, gameMode : E_BASIC_VERSUS, strTID : 100, "
                                           "type : 1\ncostType : 0, costValue : 3000\nposition : Batter_All, "
                                           "minBattingOrder : 1, maxBattingOrder : 9\n3300000000\niconName : Buff_01");
}

// ---------------------------------------------------------------------------------------------

TEST_F(ModeTablesTest, AchievementsReachedByPoints) {
    PutTable("AchievementsTBL", "1,100,1,10\n2,500,1,20\n3,1000,1,30\n");
    ASSERT_TRUE(AchievementsTBL::Inst().Initialize());
    struct Case {
        int points;
        int found; // uid, 0 for none
        size_t all;
    };
    // Find gives the highest achievement reached and FindAll all of them. The limit itself counts,
    // so 100 points reach the first, and 999 points still stop at the second.
    for (const Case& c : std::vector<Case>{{99, 0, 0}, {100, 1, 1}, {500, 2, 2}, {999, 2, 2}, {5000, 3, 3}}) {
        const AchievementsData* data = AchievementsTBL::Find(c.points);
        // A null result is mapped to 0 for the comparison. This works because the uids in the
        // table start at 1.
        EXPECT_EQ(data ? data->uid : 0, c.found) << c.points;
        EXPECT_EQ(AchievementsTBL::FindAll(c.points).size(), c.all) << c.points;
    }
}

TEST_F(ModeTablesTest, ManagementConstantsReadTheFirstLine) {
    // There are two constants. The 7 is a third cell, refused with a message, and the second line
    // has no effect: the first constant stays 100.
    PutTable("DefineManagement", "100,300,7\n1,2\n");
    ASSERT_TRUE(DefineManagementTBL::Inst().Initialize());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] DefineManagementTBL(2) : data(Max) add failed!"}));
    EXPECT_EQ(DefineManagementTBL::GetData(DefineManagementData::Player_Inventory_Max_Value), 300);
    EXPECT_EQ(DefineManagementTBL::GetData(DefineManagementData::Max), 0);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] DefineManagementTBL(2) : rule(Max) find failed!"}));
    // Destroy keeps the values.
    DefineManagementTBL::Inst().Destroy();
    EXPECT_EQ(DefineManagementTBL::GetData(DefineManagementData::Player_Inventory_Default_Value), 100);
    // An empty file is a successful load here, so a true result does not prove that any constant
    // was read.
    PutTable("DefineManagement", "");
    EXPECT_TRUE(DefineManagementTBL::Inst().Initialize());
}

TEST_F(ModeTablesTest, NoticeRowsAndTheirCounts) {
    PutTable("NoticePriority", "1,1,5001\n2,1,5002\n");
    PutTable("NoticeFreeItem", "1,1,1,1,3000\n");
    // The count 5000000000 is more than 32 bits can hold (4294967295 at most), so NoticeUserItem
    // must keep it in a wider field. The same number is refused by NoticeFreeItem further down.
    PutTable("NoticeUserItem", "1,1,1,1,1,0,301,5000000000,7,1,1,1,1000,500\n");
    for (ITable* table : std::vector<ITable*>{&NoticePriorityTBL::Inst(), &NoticeFreeItemTBL::Inst(),
                                              &NoticeUserItemTBL::Inst()})
        ASSERT_TRUE(table->Initialize()) << table->ToString();
    EXPECT_EQ(NoticePriorityTBL::GetData(2)->notiStringTID, 5002);
    EXPECT_EQ(NoticePriorityTBL::GetData(3), nullptr);
    EXPECT_EQ(NoticeFreeItemTBL::GetData(1)->itemCount, 3000);
    EXPECT_EQ(NoticeUserItemTBL::GetData(1)->itemCount, 5000000000);
    EXPECT_EQ(NoticeUserItemTBL::GetData(1)->costType, MoneyType::Cash);
    NoticeFreeItemTBL::Inst().Destroy();
    PutTable("NoticeFreeItem", "1,1,1,1,5000000000\n");  // read as a 32-bit number
    EXPECT_THROW(NoticeFreeItemTBL::Inst().Initialize(), TableException);
    NoticePriorityTBL::Inst().Destroy();
    // Two rows with the id 1 make the load throw. Ids must be unique in this table, unlike in
    // those that keep duplicates and return the first.
    PutTable("NoticePriority", "1,1,5001\n1,2,5002\n");
    EXPECT_THROW(NoticePriorityTBL::Inst().Initialize(), TableException);
}

TEST_F(ModeTablesTest, MissionsAndTheirRewards) {
    PutTable("ItemTBL", "1,10,11,1,3,100,0,L,S\n");
    PutTable("MissionGamePlay", "1,0,1,1,1,700,8001,2,30,1\n2,0,2,1,2,701,9001,3,30,2\n3,1,1,2,1,702,9002,1,30,1\n");
    PutTable("MissionGamePlayReward", "1,1,500\n2,9,1\n");
    // Items have to be loaded before the mission rewards, because a reward row looks up its item
    // while it is being read.
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    ASSERT_TRUE(MissionGamePlayTBL::Inst().Initialize());
    engine::Log::Clear();
    ASSERT_TRUE(MissionGamePlayRewardTBL::Inst().Initialize());
    // The message for item 9 comes from the load itself. The load still succeeds and keeps the
    // row, with its itemData empty, so users of a reward must test has_value first.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] ItemTBL(1) : data(9) is not exists!"}));
    EXPECT_EQ(MissionGamePlayTBL::GetListByInning(1).size(), 2u);
    EXPECT_TRUE(MissionGamePlayTBL::GetListByInning(9).empty());
    EXPECT_EQ(MissionGamePlayTBL::GetData(2)->type, 9001);
    const MissionGamePlayRewardData* reward = MissionGamePlayRewardTBL::GetData(1);
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->item.itemData.has_value());
    EXPECT_EQ(reward->item.itemData->TID, 1);
    EXPECT_EQ(reward->item.itemCount, 500);
    EXPECT_FALSE(MissionGamePlayRewardTBL::GetData(2)->item.itemData.has_value());
    EXPECT_EQ(MissionGamePlayRewardTBL::Inst().ToString(), "MissionGamePlayRewardTBL");
    EXPECT_EQ(MissionGamePlayTBL::GetData(4), nullptr);
    // This is the sole line since the log was last taken: the empty list for inning 9 was silent,
    // while an unknown mission id is reported.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] MissionGamePlayTBL(3) : id(4) is not exists!"}));
    PutTable("NewAccountCreateGift", "1,50000\n2,300\n");
    ASSERT_TRUE(NewAccountCreateGiftTBL::Inst().Initialize());
    // This table prints its name without the TBL ending that the other names have, so anything
    // matching on the text has to use this form.
    EXPECT_EQ(NewAccountCreateGiftTBL::Inst().ToString(), "NewAccountCreateGift(2)");
    EXPECT_EQ(NewAccountCreateGiftTBL::Inst().count(), 2);
}

} // namespace
