// The team tables: clubs, seasons with their links, emblems, colours, divisions and the default
// lineups built into cards.
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each builder returns one complete row ending in a newline, so a test joins rows with + in the
// order the file should have.
class TeamTablesTest : public card_tables::CardTablesFixture {
protected:
    static std::string Group(int id, int league, int division) {
        return engine::Format("{0},1,2,3,4,5,6,7,{1},{2}\n", id, league, division);
    }
    // The 1990 cell is the same in every row built here, so the year that GetDataByYear matches
    // can only come from teamTID: 201907 is found for club 7 and year 2019.
    static std::string Team(int teamTID, int group) { return engine::Format("{0},{1},1990,2,1,1001,10,11\n", teamTID, group); }
    static std::string Resource(int teamTID, int group) {
        return engine::Format("{0},{1},e32,e64,e256,e256p\n", teamTID, group);
    }
    static std::string Card(int card, int position) {
        return engine::Format("{0},1,1,{0},2020,7,202007,{0},11,{1},0,0,0,p,pp,{0},0,0\n", card, position);
    }
};

TEST_F(TeamTablesTest, ClubsByIdAndLeague) {
    PutTable("TeamGroup", Group(7, 1, 1) + Group(3, 2, 1) + Group(9, 1, 3));
    ASSERT_TRUE(TeamGroupTBL::Inst().Initialize());
    EXPECT_EQ(TeamGroupTBL::Inst().ToString(), "TeamGroupTBL(3,0)");
    EXPECT_EQ(TeamGroupTBL::GetTeamGroupIDsByLeagueID(1), (std::vector<int>{7, 9}));
    EXPECT_TRUE(TeamGroupTBL::GetListDataByLeagueID(5).empty());
    // Index 1 is the second row written. A list sorted by id would hold 7 there, so this pins file
    // order.
    EXPECT_EQ(TeamGroupTBL::GetListData()[1]->teamGroupNo, 3);
    engine::Log::Clear();
    // Id 0 is answered with null and no log line, while an unknown id such as 4 also gives null
    // but is logged.
    EXPECT_EQ(TeamGroupTBL::GetData(0), nullptr);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(TeamGroupTBL::GetData(4), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] TeamGroupTBL(3,0) : team(4) is not exists!"}));
    for (int i = 0; i < 20; ++i) {
        int key = TeamGroupTBL::GetRandomKey();
        EXPECT_TRUE(key == 7 || key == 3 || key == 9) << key;
    }
}

TEST_F(TeamTablesTest, ARandomClubOfAnEmptyTableIsRefusedWithoutACrash) {
    EXPECT_EQ(TeamGroupTBL::GetRandomKey(), 0);
    EXPECT_TRUE(LogContains("[TBL] TeamGroupTBL(0,0) : no team to draw!"));
}

TEST_F(TeamTablesTest, SeasonsLinkTheirClubAndKeepEachClubsLatest) {
    PutTable("TeamGroup", Group(7, 1, 1));
    PutTable("TeamResource", Resource(202007, 7) + Resource(201907, 7));
    // Club 7: 2020 before 2019 in the file; club 8 has no group row.
    PutTable("TeamList", Team(202007, 7) + Team(201907, 7) + Team(201908, 8));
    // TeamListTBL looks up each row's club and emblem while it loads, as the two log lines below
    // show, so both of those tables must be loaded first.
    ASSERT_TRUE(TeamGroupTBL::Inst().Initialize());
    ASSERT_TRUE(TeamResourceTBL::Inst().Initialize());
    engine::Log::Clear();
    ASSERT_TRUE(TeamListTBL::Inst().Initialize());
    // Season 201908 has neither a club nor an emblem row. Each miss is logged, yet the load
    // succeeds and the season stays in the table with a null club link.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] TeamGroupTBL(1,0) : team(8) is not exists!",
                                                   "[TBL] TeamResourceTBL(2) : team.id(201908) is not exists!"}));
    EXPECT_EQ(TeamListTBL::Inst().ToString(), "TeamListTBL(3,2)");
    EXPECT_EQ(TeamListTBL::GetDataByTeamGroupTID(7)->teamTID, 202007);
    EXPECT_EQ(TeamListTBL::GetDataByYear(7, 2019)->teamTID, 201907);
    EXPECT_EQ(TeamListTBL::GetData(202007)->teamGroupData(), TeamGroupTBL::GetData(7));
    EXPECT_EQ(TeamListTBL::GetData(202007)->teamResourceData(), TeamResourceTBL::GetData(202007));
    EXPECT_EQ(TeamListTBL::GetData(201908)->teamGroupData(), nullptr);
    engine::Log::Clear();
    EXPECT_EQ(TeamListTBL::GetDataByYear(7, 2018), nullptr);
    EXPECT_EQ(TeamListTBL::GetDataByTeamGroupTID(9), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] TeamListTBL(3,2) : team.no(7 team.yaer2018) is not exists!",
                                                   "[TBL] TeamListTBL(3,2) : team.no(9) is not exists!"}));
}

TEST_F(TeamTablesTest, LatestSeasonWhateverTheFileOrder) {
    // Trying both orders rules out a table that merely keeps the first or the last row it reads
    // for a club: 202007 has to win by comparison.
    for (const std::string& list : {Team(201907, 7) + Team(202007, 7), Team(202007, 7) + Team(201907, 7)}) {
        PutTable("TeamList", list);
        ASSERT_TRUE(TeamListTBL::Inst().Initialize());
        EXPECT_EQ(TeamListTBL::GetDataByTeamGroupTID(7)->teamTID, 202007);
        EXPECT_EQ(TeamListTBL::GetDicData(true).Size(), 1u);
        TeamListTBL::Inst().Destroy();
    }
}

TEST_F(TeamTablesTest, EmblemsColoursAndDivisions) {
    PutTable("TeamResource", Resource(202007, 7) + Resource(201907, 7));
    PutTable("TeamColor", "1,Red,0.1,0.2,0.4\n");
    PutTable("TeamDivision", "1,202001\n2,202002\n");
    ASSERT_TRUE(TeamResourceTBL::Inst().Initialize());
    ASSERT_TRUE(TeamColorTBL::Inst().Initialize());
    ASSERT_TRUE(TeamDivisionTBL::Inst().Initialize());
    EXPECT_EQ(TeamResourceTBL::GetDataByTeamGroupTID(7)->teamTID, 202007);
    // The colour cells are fractions and are taken as they are. The row has no alpha cell, and the
    // colour comes out opaque.
    const engine::Color color = TeamColorTBL::GetData(1)->color;
    EXPECT_FLOAT_EQ(color.r, 0.1f);
    EXPECT_FLOAT_EQ(color.g, 0.2f);
    EXPECT_FLOAT_EQ(color.b, 0.4f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    EXPECT_EQ(TeamDivisionTBL::GetData(2)->teamTID, 202002);
    engine::Log::Clear();
    // These three misses leave no log line. TeamListTBL does log an unknown club, so the quiet
    // cases differ from table to table.
    EXPECT_EQ(TeamResourceTBL::GetDataByTeamGroupTID(8), nullptr);
    EXPECT_EQ(TeamColorTBL::GetData(0), nullptr);
    EXPECT_EQ(TeamDivisionTBL::GetData(0), nullptr);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(TeamColorTBL::GetData(-1), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] TeamColorTBL(1) : color(-1) is not exists!"}));
}

TEST_F(TeamTablesTest, DefaultLineupCardsTakeTheirSlotsByKind) {
    PutTable("Player", Card(101, 9) + Card(102, 10) + Card(103, 13));
    PutTable("TeamList", Team(202007, 7));
    // The cells are season, card, slot and position. "202007,101,3,9" gives card 101 batter index
    // 3 and RF, while "202007,102,0,10" gives card 102 pitcher index 0 and SP.
    PutTable("TeamCreateLineup", "202007,101,3,9\n202007,102,0,10\n202007,999,1,2\n202007,103,9,13\n");
    // The players come first because the lineup load builds its cards from them, which is why the
    // miss for card 999 is logged during that load.
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    ASSERT_TRUE(TeamListTBL::Inst().Initialize());
    engine::Log::Clear();
    ASSERT_TRUE(TeamCreateLineupTBL::Inst().Initialize());
    // The card the player table lacks builds nothing and is left out.
    const std::vector<std::string> lines = TakeLog();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[TBL] PlayerTBL(3) : player(999) is not exists!"), 1);
    // The lookup takes club id 7 although the rows are written under season 202007. TeamListTBL
    // supplies the season, so it has to be loaded too.
    auto* lineup = TeamCreateLineupTBL::GetData(7);
    ASSERT_NE(lineup, nullptr);
    ASSERT_EQ(lineup->size(), 3u);
    const PlayerBase& batter = *(*lineup)[0];
    EXPECT_EQ(batter.cardUID, 101);
    EXPECT_EQ(batter.batterIndex, 3);
    EXPECT_EQ(batter.batterPosition, PlayerPosition::RF);
    // The side a card does not play on keeps index -1 and position Max, so neither may be used as
    // a real slot.
    EXPECT_EQ(batter.pitcherIndex, -1);
    EXPECT_EQ(batter.pitcherPosition, PlayerPosition::Max);
    const PlayerBase& pitcher = *(*lineup)[1];
    EXPECT_EQ(pitcher.pitcherIndex, 0);
    EXPECT_EQ(pitcher.pitcherPosition, PlayerPosition::SP);
    EXPECT_EQ(pitcher.batterIndex, -1);
    EXPECT_EQ((*lineup)[2]->batterPosition, PlayerPosition::Max);
    // Every call hands out the table's own list.
    EXPECT_EQ(TeamCreateLineupTBL::GetData(7), lineup);
    EXPECT_EQ(TeamCreateLineupTBL::Inst().ToString(), "TeamCreateLineupTBL(1)");
}

TEST_F(TeamTablesTest, InterleavedLineupRowsKeepFileOrderPerTeamAndEveryReadSharesTheCards) {
    PutTable("Player", Card(101, 9) + Card(102, 10) + Card(103, 2) + Card(104, 7));
    PutTable("TeamList", Team(202007, 7) + Team(202008, 8));
    // Rows of two seasons alternate, so the load has to append to the right list each time: 101
    // and 103 for 202007, 102 and 104 for 202008.
    PutTable("TeamCreateLineup", "202007,101,0,9\n202008,102,1,10\n202007,103,1,2\n202008,104,0,7\n");
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    ASSERT_TRUE(TeamListTBL::Inst().Initialize());
    ASSERT_TRUE(TeamCreateLineupTBL::Inst().Initialize());
    EXPECT_EQ(TeamCreateLineupTBL::Count(), 2);
    auto cardsOf = [](const std::vector<std::shared_ptr<PlayerBase>>& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->cardUID);
        return ids;
    };
    std::vector<std::shared_ptr<PlayerBase>>* club8 = TeamCreateLineupTBL::GetData(8);
    ASSERT_NE(club8, nullptr);
    EXPECT_EQ(cardsOf(*club8), (std::vector<int>{102, 104}));
    // Holding a copy of the shared pointer keeps this card alive, so the later comparison can tell
    // whether reading the dictionary rebuilt the cards.
    const std::shared_ptr<PlayerBase> first = club8->front();
    const auto& all = TeamCreateLineupTBL::GetDicData();
    ASSERT_EQ(all.Size(), 2u);
    // The dictionary is keyed by season id, unlike GetData, which takes the club id.
    EXPECT_EQ(cardsOf(all.Find(202007)->lstPlayerTIDs), (std::vector<int>{101, 103}));
    EXPECT_EQ(&all.Find(202008)->lstPlayerTIDs, club8);
    EXPECT_EQ(club8->front(), first);
    EXPECT_EQ(TeamCreateLineupTBL::GetData(7), &all.Find(202007)->lstPlayerTIDs);
    EXPECT_EQ((*TeamCreateLineupTBL::GetData(7))[1]->batterPosition, PlayerPosition::C);
}

TEST_F(TeamTablesTest, DefaultLineupComesFromTheClubsFirstListedSeason) {
    PutTable("Player", Card(101, 9));
    // 201907 stands first but the lineup belongs to 202007. The lineup lookup resolves club 7 to
    // its first listed season and finds nothing, whereas TeamListTBL::GetDataByTeamGroupTID would
    // answer with 202007.
    PutTable("TeamList", Team(201907, 7) + Team(202007, 7));
    PutTable("TeamCreateLineup", "202007,101,0,9\n");
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    ASSERT_TRUE(TeamListTBL::Inst().Initialize());
    ASSERT_TRUE(TeamCreateLineupTBL::Inst().Initialize());
    engine::Log::Clear();
    EXPECT_EQ(TeamCreateLineupTBL::GetData(7), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] TeamCreateLineupTBL(1) : team.id(7) is not exists!"}));
    // Club 8 has no season at all, which gives null without a log line. TakeLog has just emptied
    // the log, or the next check would see the older message.
    EXPECT_EQ(TeamCreateLineupTBL::GetData(8), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TeamTablesTest, MalformedTeamRowsFailTheLoad) {
    struct Case {
        ITable* table;
        const char* file;
        std::string text;
    };
    // One broken file per table: a repeated club id, a row cut off after three cells, a letter
    // where a colour number belongs, a repeated division and a slot of 300.
    for (const Case& c : std::vector<Case>{{&TeamGroupTBL::Inst(), "TeamGroup", Group(7, 1, 1) + Group(7, 2, 1)},
                                           {&TeamListTBL::Inst(), "TeamList", "202007,7,1990\n"},
                                           {&TeamColorTBL::Inst(), "TeamColor", "1,Red,x,0,0\n"},
                                           {&TeamDivisionTBL::Inst(), "TeamDivision", "1,2\n1,3\n"},
                                           {&TeamCreateLineupTBL::Inst(), "TeamCreateLineup", "202007,101,300,9\n"}}) {
        PutTable(c.file, c.text);
        EXPECT_THROW(c.table->Initialize(), TableException) << c.file;
        c.table->Destroy();
    }
}

} // namespace
