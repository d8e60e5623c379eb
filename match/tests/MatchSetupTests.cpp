/*
 * Checks how a match is put together before its first pitch: the rules and sides a DataManager
 * holds, the server's data a DataLoader turns into them, and the check that makes GameManager
 * refuse a set-up it cannot play. The fixtures load the tables first, since cards, clubs and
 * stadiums are looked up there by id. The loader and set-up tests then start from a set-up that
 * passes, spoil one thing in it and look for the exact log line. The engine log, the tables, the
 * random state and the signed-in user are shared by the whole process, so tests clear or restore
 * what they read or change. The last tests play whole matches, one that cannot progress and one
 * made by the simulator.
 */
#include "app/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/game/GameForceSystem.h"
#include "match/game/GameManager.h"
#include "match/loading/DataLoader.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/loading/GameModeInfo.h"
#include "match/loading/SetUpCheck.h"
#include "match/missions/GameMission.h"
#include "match/team/Team.h"
#include "match/tests/MatchTestTables.h"
#include "match/xrecord/xChangeData.h"
#include "match/xrecord/xPlayerRecord.h"
#include "match/xrecord/xRunnerData.h"
#include "match/xrecord/xTeamLoadInfo.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"
#include "model/UserInfo.h"
#include "tables/MissionGamePlayTBL.h"
#include "tables/StadiumTBL.h"
#include "testing/HeadlessMatch.h"
#include "testing/PhysicalMatchFixture.h"
#include "testing/SimulatedGameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using match_test::kClubA;
using match_test::kClubB;
using match_test::MatchTablesTest;
using Match::DataManager;
using Match::GameMode;
using Match::GameSubMode;
using Match::PlayModuleType;

// The constructor alone picks the play module from the mode and sub-mode. A sub-mode that does not
// belong to its mode gives Max and an error line naming it, while RankingBattle_Network gives Max
// with no line expected.
TEST(MatchDataManagerTest, DefaultPlayModuleByModeAndSubMode) {
    struct Case {
        GameMode mode;
        GameSubMode subMode;
        PlayModuleType module;
        const char* error; // nullptr: no error line
    };
    const Case cases[] = {
        {GameMode::NetworkMatch, GameSubMode::QuickMatch_AI, PlayModuleType::NetPlay, nullptr},
        {GameMode::BasicMatch, GameSubMode::Basic_AI, PlayModuleType::Basic_AI, nullptr},
        {GameMode::BasicMatch, GameSubMode::RankingBattle_Simul, PlayModuleType::Max,
         "not exist gameSubMode : RankingBattle_Simul"},
        {GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Simul, PlayModuleType::Basic_AI, nullptr},
        {GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Network, PlayModuleType::Max, nullptr},
        {GameMode::RankingBattleMatch, GameSubMode::Basic_AI, PlayModuleType::Max, "not exist gameSubMode : Basic_AI"},
        {GameMode::Editor, GameSubMode::QuickMatch_Exercise, PlayModuleType::SinglePlay, nullptr},
        {GameMode::Max, GameSubMode::Basic_AI, PlayModuleType::Max, "not exist gamemode : Max"},
    };
    for (const Case& c : cases) {
        // The log is shared, so without this a line from an earlier case would still be there for
        // a later one to find.
        engine::Log::Clear();
        DataManager manager(c.mode, c.subMode);
        EXPECT_EQ(manager.moduleType, c.module) << engine::EnumName(c.mode) << "/" << engine::EnumName(c.subMode);
        bool logged = false;
        // The test of c.error comes first because find must not be handed a null pointer.
        for (const auto& line : engine::Log::Lines()) logged = logged || (c.error && line.find(c.error) != std::string::npos);
        EXPECT_EQ(logged, c.error != nullptr) << (c.error ? c.error : "");
    }
    // With the sub-mode left out, a BasicMatch manager takes Basic_AI and starts with play type
    // Play.
    DataManager basic(GameMode::BasicMatch);
    EXPECT_EQ(basic.gameSubMode, GameSubMode::Basic_AI);
    EXPECT_EQ(basic.playType, Match::PlayType::Play);
}

TEST(MatchDataManagerTest, SetUpHoldsTheRulesTeamsAndLoader) {
    DataManager manager(GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Network);
    // The two values set here differ from what Initialize leaves, so the checks below show that it
    // resets the rules: endInning goes from 9 to 0 and the level from VeryHard to Normal. Rules
    // must therefore be set after Initialize, not before.
    manager.setInfo->endInning = 9;
    manager.setInfo->gameLevel = Match::GameLevel::VeryHard;
    ASSERT_TRUE(manager.Initialize());
    EXPECT_EQ(manager.setInfo->endInning, 0);
    EXPECT_EQ(manager.setInfo->gameLevel, Match::GameLevel::Normal);
    EXPECT_EQ(manager.setInfo->weatherTID, 1);
    EXPECT_TRUE(manager.isWithDH());
    manager.SetModuleType(PlayModuleType::NetPlay);
    EXPECT_EQ(manager.moduleType, PlayModuleType::NetPlay);
    // A new manager for BasicMatch and Basic_AI would get the module Basic_AI. Here the module set
    // by hand two lines up has to survive the change of mode.
    manager.ApplyGameMode(GameMode::BasicMatch, GameSubMode::Basic_AI);
    EXPECT_EQ(manager.moduleType, PlayModuleType::NetPlay); // not recomputed

    auto loader = std::make_shared<Match::GameLoader>();
    // The loader's two play types are made different so the test can tell which one the manager
    // takes. It is playType, View, so the match is not a quick one although it began as Quick.
    loader->playTypeBegin = Match::PlayType::Quick;
    loader->playType = Match::PlayType::View;
    ASSERT_TRUE(manager.ApplyGameLoader(loader));
    // A null loader is refused with false, and the loader applied before it stays in place along
    // with its play type.
    EXPECT_FALSE(manager.ApplyGameLoader(nullptr));
    EXPECT_EQ(manager.gameLoader, loader);
    EXPECT_EQ(manager.playType, Match::PlayType::View);
    EXPECT_FALSE(manager.isQuickPlay());
    manager.SetPlayStyle(Match::PlayStyle::Defense);
    EXPECT_EQ(manager.playStyle(), Match::PlayStyle::Defense);

    manager.SetStartPitcher(FieldType::Home, 3); // no home side: nothing
    // The test keeps its own pointer to the side it adds. SetStartPitcher writes through the
    // manager to that same object, which is why away->starter reads 3 afterwards.
    auto away = std::make_shared<Match::TeamInfo>();
    away->teamTID = 202401;
    manager.teamMgr->AddTeam(away);
    manager.SetStartPitcher(FieldType::Away, 3);
    EXPECT_EQ(away->starter, 3);
    EXPECT_EQ(manager.awayTeamTID(), 202401);
    EXPECT_EQ(manager.homeTeamTID(), 0);
    // The first argument says whether the record is for the away side, so false files it under the
    // home side. The five numbers fill the record in order, and the last one, 5, comes back as its
    // state.
    manager.SetRecentRecords(false, DataManager::RecentRecordData{1, 2, 3, 4, 5});
    ASSERT_EQ(manager.homeTeamRecentRecords.size(), 1u);
    EXPECT_EQ(manager.homeTeamRecentRecords[0].state, 5);
    manager.Destroy();
    EXPECT_EQ(manager.teamMgr->teamCount(), 0);
}

// A mode whose texts name its side values.
class ScoreGapMode : public Match::GameModeInfo {
public:
    // Takes exactly two values, away first. With any other number of them the old values stay.
    // Each must hold an int, as any_cast throws bad_any_cast for any other type, even a long.
    void Apply(std::span<const std::any> parameters) override {
        if (parameters.size() != 2) return;
        awayValue = std::any_cast<int>(parameters[0]);
        homeValue = std::any_cast<int>(parameters[1]);
    }
    Match::GameMode GetGameMode() const override { return Match::GameMode::BasicMatch; }
    std::string GetModeString() const override { return "gap"; }
    std::string GetValueString(bool isAway) const override { return std::to_string(isAway ? awayValue : homeValue); }
};

// The base class accepts the values {3, 5} but keeps 0 and 0 and gives empty texts. The derived
// mode gets the same list and turns it into "3" and "5".
TEST(MatchGameModeInfoTest, TheBaseIsTheEditorModeWithEmptyTextsAndTheTextsFollowADerivedMode) {
    Match::GameModeInfo base;
    const std::vector<std::any> values = {3, 5};
    base.Apply(values);
    EXPECT_EQ(base.awayValue, 0);
    EXPECT_EQ(base.homeValue, 0);
    EXPECT_EQ(base.GetGameMode(), Match::GameMode::Editor);
    EXPECT_EQ(base.modeString(), "");
    EXPECT_EQ(base.awayString(), "");
    EXPECT_EQ(base.homeString(), "");

    ScoreGapMode gap;
    // The calls go through a reference to the base, so modeString, awayString and homeString are
    // shown to reach the derived class's overrides.
    Match::GameModeInfo& mode = gap;
    mode.Apply(values);
    EXPECT_EQ(mode.GetGameMode(), Match::GameMode::BasicMatch);
    EXPECT_EQ(mode.modeString(), "gap");
    EXPECT_EQ(mode.awayString(), "3");
    EXPECT_EQ(mode.homeString(), "5");
}

// Fixture for loading a match from server data. Loader gives a complete match between two clubs
// that loads without a fault, and each test changes its own copy of it.
class MatchLoaderTest : public MatchTablesTest {
protected:
    void SetUp() override {
        MatchTablesTest::SetUp();
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
        UserInfo::Initialize(); // an empty account: nobody signed in
    }
    // Undoes SetUp in reverse: the stadium table goes first, then the tables the base fixture
    // loaded.
    void TearDown() override {
        StadiumTBL::Inst().Destroy();
        MatchTablesTest::TearDown();
    }
    // A side of the club as the match server sends it: every card with its slots, a unique id,
    // good condition and one added-stat layer (key 0) of +1..+10.
    static Match::xTeamLoadData Side(int teamGroupNo, int club, int userID) {
        Match::xTeamLoadData side;
        side.userID = userID;
        side.teamGroupNo = teamGroupNo;
        side.starter = 0;
        side.rank = 4;
        side.userTierGrade = 2;
        // Ids are counted up before use, so club 1's cards are 101, 102 and so on. Clubs with up
        // to 99 cards cannot share an id.
        int uid = club * 100;
        for (const auto& card : testing_support::ClubCards(club, 1)) {
            Match::xPlayerData player;
            player.uniqueID = ++uid;
            player.cardTID = card->cardTID();
            player.useStamina = 7;
            player.condition = ConditionState::Good;
            player.batter_pos = card->batterPosition;
            // The card marks a missing slot with -1, but in the server's data it is 255.
            // BuildPlayer turns 255 back into -1 on the way in.
            player.batter_idx = card->batterIndex < 0 ? 255 : card->batterIndex;
            player.pitcher_pos = card->pitcherPosition;
            player.pitcher_idx = card->pitcherIndex < 0 ? 255 : card->pitcherIndex;
            // Each stat gets a different bonus, so a stat read from the wrong index would show.
            // Index 1 gets +2, the figure the set-up test expects for B_Power.
            for (int stat = 0; stat < 10; ++stat) player.Set_AddStat(0, stat, stat + 1);
            side.players.push_back(player);
        }
        return side;
    }
    // Builds a new loader on each call, so a test can spoil its copy without touching another's.
    // The rules differ from a new loader's where that helps: isWithDH is true by default, so false
    // here proves the value was carried over.
    Match::DataLoader Loader() const {
        Match::DataLoader loader;
        loader.gameNo = 77;
        loader.stadiumTID = 1003;
        loader.isWithDH = false;
        loader.isTieBreak = true;
        loader.tieBreakStartInning = 10;
        loader.awayTeamData = Side(kClubA, kClubA, 0);
        // A team table id is taken for its club.
        loader.homeTeamData = Side(202402, kClubB, 0);
        loader.homeTeamData.teamName = "Visitors Welcome";
        // The older record is put in first on purpose. The loader has to turn the order round for
        // the newer one to come out at index 0.
        Match::xTeamRecentRecord older;
        older.date = 10;
        older.awayScore = 1;
        Match::xTeamRecentRecord newer;
        newer.date = 20;
        newer.awayScore = 2;
        loader.awayRecord = {older, newer};
        return loader;
    }
};

// Follows one good load from end to end: log lines, rules, recent records, both sides, their names
// and uniforms, and finally a single card.
TEST_F(MatchLoaderTest, TwoComputerSidesOfShippedClubsBecomeTheSetUp) {
    DataManager manager(GameMode::BasicMatch);
    manager.setInfo->gameNo = 77;
    engine::Log::Clear();
    // An English device: a side the server does not name has its club's English name.
    const int language = GameSetting::Language;
    GameSetting::Language = 1;
    const bool applied = Loader().ApplyMatchData(&manager);
    // The language is put back before the result is asserted. A failing ASSERT leaves the test at
    // once, and English would then stay set for the tests after it.
    GameSetting::Language = language;
    ASSERT_TRUE(applied);
    EXPECT_TRUE(LogContains("[LOADER] Match(77) data loading success!"));
    EXPECT_TRUE(LogContains("[LOADER] Team build success! : BasicMatch, Away, 1, 0"));
    EXPECT_TRUE(LogContains("[LOADER] Team build success! : BasicMatch, Home, 202402, 0"));

    // The rules, and the recent records latest first.
    EXPECT_EQ(manager.setInfo->gameNo, 77);
    EXPECT_EQ(manager.setInfo->stadiumTID, 1003);
    EXPECT_FALSE(manager.setInfo->isWithDH);
    EXPECT_TRUE(manager.setInfo->isTieBreak);
    EXPECT_EQ(manager.setInfo->tieBreakStartInning, 10);
    // The loader was given no innings, so 9 and 12 are a new DataLoader's own defaults.
    EXPECT_EQ(manager.setInfo->endInning, 9);
    EXPECT_EQ(manager.setInfo->extendedInning, 12);
    EXPECT_EQ(manager.setInfo->gameLevel, Match::GameLevel::VeryEasy);
    ASSERT_EQ(manager.awayTeamRecentRecords.size(), 2u);
    // The newer record has date 20 and away score 2, so a 2 at index 0 means the latest is first.
    EXPECT_EQ(manager.awayTeamRecentRecords[0].awayScore, 2);

    // Both sides, though their user codes are the same.
    ASSERT_EQ(manager.teamMgr->teamCount(), 2);
    std::shared_ptr<Match::TeamInfo> away = manager.teamMgr->awayTeam();
    std::shared_ptr<Match::TeamInfo> home = manager.teamMgr->homeTeam();
    ASSERT_TRUE(away && home);
    EXPECT_EQ(away->teamTID, 1);
    EXPECT_EQ(away->teamGroupTID, 1);
    EXPECT_EQ(home->teamTID, 202402);
    EXPECT_EQ(home->teamGroupTID, 2);
    // The club's name is compared in both languages. If the two texts were the same, the first
    // check would pass whatever language the loader used, so the second shows that they differ.
    EXPECT_EQ(away->teamName, StringTBL::GetString(TeamGroupTBL::GetData(1)->teamNameFullNo, 1));
    EXPECT_NE(away->teamName, StringTBL::GetString(TeamGroupTBL::GetData(1)->teamNameFullNo, 0));
    EXPECT_EQ(home->teamName, "Visitors Welcome");
    EXPECT_FALSE(away->myTeam);
    EXPECT_EQ(away->rank, 4);
    EXPECT_EQ(away->userTierGrade, 2);
    // The club's own uniform set and its away and home kits.
    const TeamListData* clubA = TeamListTBL::GetDataByTeamGroupTID(1);
    EXPECT_EQ(away->teamUniformTID, clubA->teamUniform);
    const UniformListData* kit = UniformListTBL::GetData(clubA->teamUniform);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(away->awayUniformTID, kit->awayTID);
    EXPECT_EQ(away->homeUniformTID, kit->homeTID);
    // uniformTID picks the kit by side, so the away team wears the set's away kit.
    EXPECT_EQ(away->uniformTID(), kit->awayTID);

    // Cards with their ids, slots, condition, stamina, layered stats and real-season records.
    ASSERT_EQ(away->players.size(), 25u);
    std::shared_ptr<PlayerBase> card = away->players[0];
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardUID, 101);
    EXPECT_EQ(card->conditionState(), ConditionState::Good);
    EXPECT_EQ(card->useStamina, 7);
    ASSERT_NE(card->levelUpStatus(), nullptr);
    // The layer sent under key 0 arrives as the card's level-up stats. GetStat adds it to the
    // base, so B_Power is the base value plus 2.
    EXPECT_EQ(card->levelUpStatus()->Get(PlayerStat::B_Power), 2);
    EXPECT_EQ(card->GetStat(PlayerStat::B_Power), card->baseStatus()->Get(PlayerStat::B_Power) + 2);
    EXPECT_NE(card->realRecord, nullptr);
    EXPECT_NE(card->playerBaseRecord, std::nullopt);
    EXPECT_EQ(away->startPitcher()->pitcherIndex, 0);
    int pitchers = 0;
    // Eleven of the 25 cards hold a pitching slot. That leaves 14, as many as the batting slots
    // the next test walks through, and the loop below makes sure no card is without a slot.
    for (const auto& c : away->players) pitchers += c->pitcherIndex >= 0 ? 1 : 0;
    EXPECT_EQ(pitchers, 11);
    for (const auto& c : away->players) EXPECT_TRUE(c->pitcherIndex >= 0 || c->batterIndex >= 0) << c->cardTID();
}

// Takes the loaded set-up one step further and builds a Team from each side. The manager only has
// to exist for this: it is not initialized and no match is started.
TEST_F(MatchLoaderTest, SidesBuiltFromTheSetUpHoldOrderBenchStaffAndPositions) {
    DataManager manager(GameMode::BasicMatch);
    ASSERT_TRUE(Loader().ApplyMatchData(&manager));
    Match::GameManager gm;
    for (FieldType side : {FieldType::Away, FieldType::Home}) {
        std::shared_ptr<Match::TeamInfo> info = manager.teamMgr->GetTeam(side);
        Match::Team team(&gm);
        ASSERT_TRUE(team.Initialize(info));
        // Batting slots run from 0 to 13. Slots 0 to 8 are the batting order and 9 to 13 the
        // bench, so isLineupSubPlayer turns true at 9, and slot 14 finds nobody.
        for (int slot = 0; slot < 14; ++slot) {
            std::shared_ptr<Match::Player> batter = team.FindBatterByIndex(slot);
            ASSERT_NE(batter, nullptr) << slot;
            EXPECT_EQ(batter->batterIdx(), slot);
            EXPECT_EQ(batter->isLineupSubPlayer(), slot >= 9);
            EXPECT_EQ(batter->isHomeTeam, side == FieldType::Home);
            EXPECT_EQ(batter->uniformTID, info->uniformTID());
        }
        EXPECT_EQ(team.FindBatterByIndex(14), nullptr);
        // The staff has 11 slots. The first five, 0 to 4, do not count as substitutes, while 5 to
        // 10 do.
        for (int slot = 0; slot < 11; ++slot) {
            ASSERT_NE(team.pitchers[static_cast<size_t>(slot)], nullptr) << slot;
            EXPECT_EQ(team.pitchers[static_cast<size_t>(slot)]->isLineupSubPlayer(), slot > 4);
        }
        EXPECT_EQ(team.pitcher(), team.pitchers[0]);
        // Team and TeamInfo find the starter separately, so their card ids are compared. Both must
        // arrive at the pitcher in slot 0.
        EXPECT_EQ(team.pitcher()->playerBase->cardUID, info->startPitcherUID());
        for (PlayerPosition p : {PlayerPosition::DH, PlayerPosition::C, PlayerPosition::FB, PlayerPosition::SS,
                                 PlayerPosition::RF})
            ASSERT_NE(team.GetDefender(p), nullptr) << static_cast<int>(p);
        EXPECT_EQ(team.GetDefender(PlayerPosition::C)->batterPos(), PlayerPosition::C);
        team.Destroy();
    }
}

// Spoils each side in a different way. Both must report their own fault, which shows that the
// loader goes on to the home side after the away side has failed.
TEST_F(MatchLoaderTest, AFailedSideIsLeftOutAndTheOtherStillTried) {
    DataManager manager(GameMode::BasicMatch);
    Match::DataLoader loader = Loader();
    loader.awayTeamData.teamGroupNo = 99;
    loader.awayTeamData.userID = 5;
    // Pitching slots end at 10, so 11 is the first number with no pitcher behind it.
    loader.homeTeamData.starter = 11; // no such pitcher
    loader.homeTeamData.userID = 6;
    engine::Log::Clear();
    EXPECT_FALSE(loader.ApplyMatchData(&manager));
    EXPECT_TRUE(LogContains("[LOADER] team(99) table find failed!"));
    EXPECT_TRUE(LogContains("[LOADER] Away team(5) loading failed!"));
    EXPECT_TRUE(LogContains("[LOADER] Home team(202402) starter(11) isn't exists!"));
    EXPECT_TRUE(LogContains("[LOADER] Home team(6) loading failed!"));
    EXPECT_EQ(manager.teamMgr->teamCount(), 0);
    EXPECT_EQ(manager.setInfo->stadiumTID, 1003); // the rules are applied all the same

    // Only the away side fails: the home side is in, the load still fails.
    loader.homeTeamData.starter = 0;
    EXPECT_FALSE(loader.ApplyMatchData(&manager));
    EXPECT_EQ(manager.teamMgr->teamCount(), 1);
    EXPECT_NE(manager.teamMgr->homeTeam(), nullptr);
    EXPECT_FALSE(loader.ApplyMatchData(nullptr));
}

TEST_F(MatchLoaderTest, TheUsersSideIsMarkedAndACardThatCannotBeBuiltRefusesTheSide) {
    // The side whose userID equals the signed-in account's, here 42, is marked as the user's own
    // and is what userTeamInfo returns.
    UserInfo::Inst().SetAccountInfo(42, "me", 0, 0, 0);
    Match::DataLoader loader = Loader();
    loader.homeTeamData.userID = 42;
    DataManager manager(GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Simul);
    ASSERT_TRUE(loader.ApplyMatchData(&manager));
    std::shared_ptr<Match::TeamInfo> home = manager.teamMgr->homeTeam();
    EXPECT_TRUE(home->myTeam);
    EXPECT_EQ(manager.userTeamInfo(), home);

    // A card the tables do not know would bat as a phantom whose turns are never recorded.
    Match::xPlayerData unknown;
    unknown.cardTID = 99;
    // The unknown card goes in at the front, so its null entry is expected at index 0 of the built
    // line-up. BuildLineup keeps a place for a card it cannot build: 25 cards and this one give 26
    // entries. Callers must expect nulls in the list.
    loader.homeTeamData.players.insert(loader.homeTeamData.players.begin(), unknown);
    engine::Log::Clear();
    EXPECT_FALSE(loader.ApplyMatchData(&manager));
    EXPECT_TRUE(LogContains("[BUILD] game loader : player(99) build failed!"));
    EXPECT_TRUE(LogContains("[LOADER] Home team(42) loading failed!"));
    EXPECT_FALSE(LogContains("data loading success"));
    // The first load had put a home side into this manager. After the failed one it must be gone,
    // or a match could start with the side of an earlier load.
    EXPECT_EQ(manager.teamMgr->homeTeam(), nullptr);
    ASSERT_EQ(Match::DataLoader::BuildLineup(loader.homeTeamData.players).size(), 26u);
    EXPECT_EQ(Match::DataLoader::BuildLineup(loader.homeTeamData.players)[0], nullptr);
    UserInfo::Destroy();
}

TEST_F(MatchLoaderTest, ASideOrStadiumTheMatchCannotPlayIsRefusedWithItsLine) {
    // Each case is a change made to a good loader and the line it must lead to. The line may hold
    // {0}, which is filled with the table id of the away side's card at index 3.
    struct Case {
        const char* what;
        std::function<void(Match::DataLoader&)> spoil;
        const char* line;
    };
    const Case cases[] = {
        {"one card twice",
         [](Match::DataLoader& l) { l.awayTeamData.players.push_back(l.awayTeamData.players[3]); },
         "[SETUP] Away team(1) card({0}) is listed twice!"},
        {"no card in a batting place",
         [](Match::DataLoader& l) {
             // 255 means no slot, so the whole order is empty. The line names slot 0, the first
             // place without a batter.
             for (auto& p : l.homeTeamData.players) p.batter_idx = 255;
         },
         "[SETUP] Home team(202402) batting slot(0) is empty!"},
        {"an unknown stadium", [](Match::DataLoader& l) { l.stadiumTID = 9999; }, "[SETUP] stadium(9999) is not exists!"},
    };
    for (const Case& c : cases) {
        Match::DataLoader loader = Loader();
        c.spoil(loader);
        DataManager manager(GameMode::BasicMatch);
        engine::Log::Clear();
        EXPECT_FALSE(loader.ApplyMatchData(&manager)) << c.what;
        // The id is read after the change was made. That is fine for the doubled card, as the copy
        // is added at the end and index 3 stays the same card.
        const std::string line = engine::Format(c.line, loader.awayTeamData.players[3].cardTID);
        EXPECT_TRUE(LogContains(line)) << c.what << ": " << line;
        EXPECT_FALSE(LogContains("data loading success")) << c.what;
    }
}

TEST_F(MatchLoaderTest, SlotsPositionsAndStatTypesFromTheServerAreRangeChecked) {
    struct Slot {
        int received, card;
    };
    // Numbers from 0 to 254 pass unchanged, while negative ones, 255 and anything above become -1.
    // So 254 is accepted here although no line-up has such a slot. Whether a slot fits the line-up
    // is decided later.
    for (const Slot& s : {Slot{-3, -1}, Slot{0, 0}, Slot{14, 14}, Slot{254, 254}, Slot{255, -1}, Slot{1000, -1}})
        EXPECT_EQ(Match::xPlayerData::Get_PlayerLineup(s.received), s.card) << s.received;

    // A record with bad values in several fields at once. BuildPlayer must still return a card and
    // bring each bad value into range on its own, where refusing the record would lose the good
    // fields too.
    Match::xPlayerData record;
    record.cardTID = 2401028;
    record.uniqueID = 0;
    record.batter_idx = 200;
    record.batter_pos = static_cast<PlayerPosition>(200);
    record.pitcher_idx = 255;
    record.pitcher_pos = static_cast<PlayerPosition>(-4);
    // Stat numbers run from 0 to 9. Both calls are refused before a layer is made, which is why
    // there is no entry for key 0 below.
    record.Set_AddStat(0, 10, 5);
    record.Set_AddStat(0, -1, 5);
    // Add sums up within a layer: 4 and 4 give 8. Layer 3 becomes the card's team-deck stats,
    // where index 9 is read as P_Mental.
    record.Add_AddStat(3, 9, 4);
    record.Add_AddStat(3, 9, 4);
    EXPECT_EQ(record.addStats.at(3).Get(9), 8);
    EXPECT_EQ(record.addStats.count(0), 0u);
    std::shared_ptr<PlayerBase> card = record.BuildPlayer();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardUID, 2401028); // no unique id: the table id
    EXPECT_EQ(card->batterIndex, 200);
    EXPECT_EQ(card->batterPosition, PlayerPosition::Max);
    EXPECT_EQ(card->pitcherIndex, -1);
    EXPECT_EQ(card->pitcherPosition, PlayerPosition::Max);
    EXPECT_EQ(card->teamDeckStatus()->Get(PlayerStat::P_Mental), 8);

    // A slot beyond the side's arrays places nobody.
    Match::Team team(nullptr);
    team.Initialize(std::make_shared<Match::TeamInfo>());
    auto player = std::make_shared<Match::Player>(card, true);
    // The card still carries batting slot 200. LocatePosition returns true for it but puts the
    // player nowhere, so its result does not tell whether the player has a place.
    EXPECT_TRUE(team.LocatePosition(player));
    EXPECT_EQ(team.FindBatter(2401028), nullptr);
    EXPECT_TRUE(team.defender.empty());

    // A stat block made with a start value has ten entries and one made without has none. Writing
    // outside the block does nothing and reading outside it gives 0, so callers need no check of
    // their own.
    Match::xPlayerStat stat(0);
    stat.Set(10, 9);
    EXPECT_EQ(stat.Get(10), 0);
    EXPECT_EQ(stat[-1], 0);
    EXPECT_EQ(stat.Length(), 10);
    EXPECT_EQ(Match::xPlayerStat().Length(), 0);

    // Record types outside the records' slots are refused and leave the counters alone.
    BatterRecord batter;
    PitcherRecord pitcher;
    StreakRecord streak(0, 0, 0);
    engine::Log::Clear();
    // 18 is the first type past the 18 record slots, 0 to 17, and the last number is close to the
    // lowest an int can hold. Each is cast straight to the enum, so the range check has to be
    // inside SetRecord.
    for (int type : {-1, 18, 1000, -2147483647}) {
        Match::xPlayerRecord received{1, 2401028, type, 9};
        batter.SetRecord(static_cast<BatterRecord::Type>(received.recordType), received.recordValue);
        pitcher.SetRecord(static_cast<PitcherRecord::Type>(received.recordType), received.recordValue);
        Match::xStreakRecord run(2401028, type, 3);
        streak.SetRecord(static_cast<StreakRecord::Type>(run.recordType), run.recordValue);
    }
    EXPECT_TRUE(LogContains("out of range"));
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(batter.record[static_cast<size_t>(i)], 0);
        EXPECT_EQ(pitcher.record[static_cast<size_t>(i)], 0);
    }
    // Streaks have ten items, and an untouched one packs to 0.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(streak.Item(i).packed(), 0u);
}

// Set-ups the match refuses before anything of it is built: one error line naming the fault.
class MatchSetUpCheckTest : public MatchTablesTest {
protected:
    void SetUp() override {
        MatchTablesTest::SetUp();
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    }
    void TearDown() override {
        StadiumTBL::Inst().Destroy();
        MatchTablesTest::TearDown();
    }
    // Two shipped clubs at the home club's park.
    static std::unique_ptr<DataManager> Data(int awayClub, int homeClub) {
        auto data = std::make_unique<DataManager>(GameMode::BasicMatch);
        data->setInfo->endInning = 9;
        // Stadium 1002 is that of kClubB and is used for any pair of clubs. A case with an unknown
        // club therefore still names a stadium that exists, and the club stays its only fault.
        data->setInfo->stadiumTID = 1002;
        // The user codes 11 and 22 are how a case picks a side to take out: RemoveTeam(22) drops
        // the home side.
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(awayClub, FieldType::Away, {.userCode = 11, .mine = true}));
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(homeClub, FieldType::Home, {.userCode = 22}));
        return data;
    }
    static Match::TeamInfo& Away(DataManager& data) { return *data.teamMgr->awayTeam(); }
    // Finds a card of the away side by its pitching or its batting slot. It returns the set-up's
    // own card and not a copy, so a change made through the pointer changes the set-up.
    static std::shared_ptr<PlayerBase> Card(DataManager& data, bool pitcher, int slot) {
        return Find(Away(data).players, pitcher, slot);
    }
};

TEST_F(MatchSetUpCheckTest, EveryShippedClubCanPlayAndGetsItsHomeStadium) {
    for (int club = 1; club <= 30; ++club) {
        // Pairs each club with the next one and the last with the first: 1 meets 2, 29 meets 30
        // and 30 meets 1. The opponent is thus in range and never the club itself.
        auto data = Data(club, club % 30 + 1);
        EXPECT_EQ(Match::SetUpCheck::Fault(*data), "") << club;
        EXPECT_NE(StadiumTBL::GetDicData().Find(Match::SetUpCheck::HomeStadiumOf(club)), nullptr) << club;
        EXPECT_EQ(Match::SetUpCheck::ClubOf(Away(*data)), club);
    }
    // A team table id is taken for its club.
    Match::TeamInfo season;
    // The club is the last part of a team table id, so 202407 gives club 7. A home stadium is 1000
    // plus the club, as 1001 for club 1, while club 0 has none and gives 0.
    season.teamTID = 202407;
    EXPECT_EQ(Match::SetUpCheck::ClubOf(season), 7);
    EXPECT_EQ(Match::SetUpCheck::HomeStadiumOf(1), 1001);
    EXPECT_EQ(Match::SetUpCheck::HomeStadiumOf(0), 0);
}

TEST_F(MatchSetUpCheckTest, ASetUpThatCannotPlayIsRefusedWithOneLineAndNoMatchStarts) {
    struct Case {
        const char* what;
        int away, home;
        std::function<void(DataManager&)> spoil;
        std::string line;
    };
    // The expected lines need the table id of the card in batting slot 3, so it is read from a
    // set-up made just for that. The temporary lives to the end of the statement, long enough for
    // the id to be copied out.
    const int batter3 = Card(*Data(kClubA, kClubB), false, 3)->cardTID();
    const Case cases[] = {
        {"club 0", 0, kClubB, nullptr, "[SETUP] Away team(0) club is not exists!"},
        {"club 31", kClubA, 31, nullptr, "[SETUP] Home team(31) club is not exists!"},
        {"club -1 at home", kClubA, -1, nullptr, "[SETUP] Home team(-1) club is not exists!"},
        {"no home side", kClubA, kClubB, [](DataManager& d) { d.teamMgr->RemoveTeam(22); },
         "[SETUP] Home team is missing!"},
        {"stadium 9999", kClubA, kClubB, [](DataManager& d) { d.setInfo->stadiumTID = 9999; },
         "[SETUP] stadium(9999) is not exists!"},
        {"an unknown card in the order", kClubA, kClubB,
         [](DataManager& d) {
             auto& cards = Away(d).players;
             auto card = std::make_shared<PlayerBase>(4242, 99);
             card->batterIndex = 4;
             card->batterPosition = PlayerPosition::SB;
             std::replace(cards.begin(), cards.end(), Card(d, false, 4), card);
         },
         "[SETUP] Away team(1) card(uid 4242) is not exists!"},
        {"every batter on slot 0", kClubA, kClubB,
         [](DataManager& d) {
             // This also leaves slots 1 to 8 without a batter, yet only the doubled slot 0 may be
             // reported. The check stops at the first fault it finds.
             for (auto& card : Away(d).players)
                 if (card->batterIndex >= 0) card->batterIndex = 0;
         },
         "[SETUP] Away team(1) batting slot(0) is taken twice!"},
        {"no card in any batting place", kClubA, kClubB,
         [](DataManager& d) {
             // The cards stay on the side but all leave the order, so the first empty place, slot
             // 0, is the one named.
             for (auto& card : Away(d).players) card->batterIndex = -1;
         },
         "[SETUP] Away team(1) batting slot(0) is empty!"},
        {"a batting place left empty", kClubA, kClubB, [](DataManager& d) { Card(d, false, 6)->batterIndex = 14; },
         "[SETUP] Away team(1) batting slot(6) is empty!"},
        {"one card listed twice", kClubA, kClubB,
         [](DataManager& d) { Away(d).players.push_back(Card(d, false, 3)); },
         engine::Format("[SETUP] Away team(1) card({0}) is listed twice!", batter3)},
        {"a batting slot beyond the order", kClubA, kClubB, [](DataManager& d) { Card(d, false, 3)->batterIndex = 200; },
         engine::Format("[SETUP] Away team(1) card({0}) batting slot(200) is out of range!", batter3)},
        {"a pitching slot taken twice", kClubA, kClubB, [](DataManager& d) { Card(d, true, 7)->pitcherIndex = 6; },
         "[SETUP] Away team(1) pitching slot(6) is taken twice!"},
        {"no starter in slot 11", kClubA, kClubB, [](DataManager& d) { Away(d).starter = 11; },
         "[SETUP] Away team(1) starter(11) isn't exists!"},
        // A bench card has pitching slot -1: it is not a starter.
        {"starter -1", kClubA, kClubB, [](DataManager& d) { Away(d).starter = -1; },
         "[SETUP] Away team(1) starter(-1) isn't exists!"},
        {"no catcher", kClubA, kClubB,
         [](DataManager& d) {
             // Only the position changes and the batting slots stay filled, so the order itself is
             // still complete when the catcher is looked for.
             for (auto& card : Away(d).players)
                 if (card->batterPosition == PlayerPosition::C) card->batterPosition = PlayerPosition::Max;
         },
         "[SETUP] Away team(1) has no catcher!"},
    };
    for (const Case& c : cases) {
        auto data = Data(c.away, c.home);
        // The cases about a club number have nothing to spoil, and calling an empty std::function
        // would throw.
        if (c.spoil) c.spoil(*data);
        engine::Log::Clear(); // the tables' own lines while the set-up was made
        Match::GameManager gm;
        EXPECT_FALSE(gm.Initialize(data.get(), false)) << c.what;
        std::vector<std::string> errors;
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
        // The whole list is compared, so a second error line fails the case just as a wrong one
        // does.
        EXPECT_EQ(errors, std::vector<std::string>{c.line}) << c.what;
        // Nothing of the match exists and its ticks do nothing.
        EXPECT_TRUE(gm.refused) << c.what;
        EXPECT_EQ(gm.awayTeam, nullptr) << c.what;
        EXPECT_EQ(gm.gameState, nullptr) << c.what;
        // Both kinds of tick are run on the refused match. With no teams and no game state, they
        // must return early, or they would follow null pointers.
        gm.FixedUpdate();
        gm.Update();
        EXPECT_EQ(gm.GetGameState(), Match::GameStateType::None) << c.what;
        gm.Destroy();
    }
}

// A card without a slot holds -1, so a plain search for index -1 would find the bench card. It is
// listed first to bring that out: the index must be checked against the slots before any card is
// compared.
TEST(MatchTeamInfoTest, ASlotIndexOutsideTheSlotsFindsNoCard) {
    Match::TeamInfo side;
    auto bench = std::make_shared<PlayerBase>(1, 0);
    bench->pitcherIndex = -1;
    bench->batterIndex = -1;
    auto ace = std::make_shared<PlayerBase>(2, 0);
    ace->pitcherIndex = 0;
    side.players = {bench, ace};
    EXPECT_EQ(side.GetLineupPitcher(0), ace);
    for (int index : {-1, 11, 255}) {
        EXPECT_EQ(side.GetLineupPitcher(index), nullptr) << index;
        EXPECT_EQ(side.GetLineupBatter(index), nullptr) << index;
    }
    // The same rule reaches the starter: with starter -1 there is no card, and its id reads 0
    // instead of being taken from a null pointer.
    side.starter = -1;
    EXPECT_EQ(side.startPitcher(), nullptr);
    EXPECT_EQ(side.startPitcherUID(), 0);
}

TEST(MatchRecordCarriersTest, OrdersTextsAndSums) {
    Match::xChangeData first;
    first.seqNO = 1;
    Match::xChangeData second;
    second.seqNO = 2;
    // Changes are ordered by seqNO from low to high. Only the sign of the result counts, as in a C
    // comparison function.
    EXPECT_LT(Match::xChangeData::Compare(first, second), 0);
    EXPECT_GT(Match::xChangeData::Compare(second, first), 0);
    EXPECT_EQ((Match::xRunnerData{12, 34}.ToString()), "12/34");
    EXPECT_TRUE(Match::xRunnerData{}.isEmpty());
    Match::xTeamRecentRecord early;
    early.date = 1;
    Match::xTeamRecentRecord late;
    late.date = 2;
    // Recent records sort the other way, latest first, so date 2 comes before date 1. A null
    // record sorts ahead of a real one.
    EXPECT_LT(Match::xTeamRecentRecord::CompareByDate(&late, &early), 0);
    EXPECT_LT(Match::xTeamRecentRecord::CompareByDate(nullptr, &early), 0);
    // The third argument, 7, fills both the ongoing and the longest run.
    Match::xStreakRecord both(5, 2, 7);
    EXPECT_EQ(both.recordValue.ongoing, 7);
    EXPECT_EQ(both.recordValue.maximum, 7);
    Match::xTeamLoadInfo kept;
    // Each pair is an inning and its runs, and only the runs are added: 2 + 0 + 3 = 5.
    kept.inningScore = {{1, 2}, {2, 0}, {3, 3}};
    EXPECT_EQ(kept.score(), 5);
    // The defaults a match gets when the server's data leaves these fields alone. The load test
    // above relies on the 9 and 12 innings.
    Match::DataLoader fresh;
    EXPECT_TRUE(fresh.isWithDH);
    EXPECT_EQ(fresh.startInning, 1);
    EXPECT_EQ(fresh.endInning, 9);
    EXPECT_EQ(fresh.extendedInning, 12);
}

class MatchMissionTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        MissionGamePlayTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

// Covers a mission's way from the table to the match: how many are offered for the innings left,
// which rows are drawn, and how they are stored and read back.
TEST_F(MatchMissionTest, MissionsPerMatchLengthOneOfEachDifficulty) {
    // id, sub-mode, inning, group, difficulty, text, type, count, percent, reward
    PutTable("MissionGamePlay",
             "1,0,4,1,1,0,8001,3,0,0\n2,0,4,1,1,0,8002,1,0,0\n3,0,4,1,2,0,8010,1,0,0\n4,0,4,1,3,0,8030,2,0,0\n"
             "5,0,4,1,4,0,8060,2,0,0\n6,0,4,2,1,0,8001,1,0,0\n7,0,4,2,1,0,8002,1,0,0\n8,1,4,2,2,0,8010,1,0,0\n"
             "9,0,1,1,2,0,8010,1,0,0\n");
    ASSERT_TRUE(MissionGamePlayTBL::Inst().Initialize());
    DataManager manager(GameMode::BasicMatch);
    manager.Initialize();
    struct Length {
        int start, count, inning;
    };
    // Starting in inning 9 gives one mission from the inning-1 rows, in inning 6 three from the
    // inning-4 rows, and in inning 1 five from the inning-9 rows. A start in inning 3 fits none of
    // these and offers nothing.
    for (const Length& l : {Length{9, 1, 1}, Length{6, 3, 4}, Length{1, 5, 9}, Length{3, 0, 0}}) {
        manager.setInfo->startInning = l.start;
        // Both start at -1, a value no case expects. For the start in inning 3 this proves that
        // the zeros are written and not just left over.
        int count = -1;
        int inning = -1;
        manager.GetInningPerMissionCount(count, inning);
        EXPECT_EQ(count, l.count) << l.start;
        EXPECT_EQ(inning, l.inning) << l.start;
    }

    // The draw is random, so the rules are checked for ten seeds, which also makes any failure
    // repeatable.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        // -1 removes all missions. Without it, those of the last round would add to the count.
        manager.RemoveGameMission(-1);
        // Asks for group 1, three missions, inning 4. Rows 1 to 5 qualify, with difficulties 1, 1,
        // 2, 3 and 4, so three different ones can be drawn but rows 1 and 2 cannot both be in.
        manager.GenerateMission(1, 3, 4);
        // Up to three of group 1's inning-4 rows, never two of one difficulty, easiest first.
        ASSERT_EQ(manager.gameMission->missionCount(), 3);
        std::set<int> difficulties;
        int last = 0;
        for (const auto& entry : manager.gameMission->missions) {
            const auto* mission = dynamic_cast<const Match::InGameMission*>(entry.get());
            ASSERT_NE(mission, nullptr);
            // insert reports false for a value already in the set, so a repeated difficulty fails
            // here.
            EXPECT_TRUE(difficulties.insert(mission->difficulty()).second);
            EXPECT_GE(mission->difficulty(), last);
            last = mission->difficulty();
            EXPECT_EQ(mission->data->group, 1);
            EXPECT_EQ(mission->terms->count(), 0);
        }
        // Group 2 of this sub-mode offers one difficulty only.
        manager.RemoveGameMission(-1);
        // Three are asked for again, but rows 6 and 7 share difficulty 1 and row 8 belongs to
        // another sub-mode. One mission is all the rules allow, and the draw settles for fewer
        // than it was asked for.
        manager.GenerateMission(2, 3, 4);
        EXPECT_EQ(manager.gameMission->missionCount(), 1);
    }
    EXPECT_TRUE(LogContains("Mission : Genarate (2) - count 1"));

    // Stored and loaded by flag.
    manager.ClearDBInGameMission(1);
    manager.RemoveGameMission(-1);
    manager.AddInGameMission(std::make_shared<Match::InGameMission>(4, 1));
    manager.AddInGameMission(std::make_shared<Match::InGameMission>(77, 0)); // no row: not stored
    manager.SaveDBInGameMission(1);
    // The missions in memory are dropped before loading, so what is found afterwards can only have
    // come from the store. Mission 4 returns with its progress of 1.
    manager.RemoveGameMission(-1);
    ASSERT_TRUE(manager.LoadDBInGameMission(1));
    ASSERT_EQ(manager.gameMission->missionCount(), 1);
    EXPECT_EQ(manager.gameMission->missions[0]->uID, 4);
    EXPECT_EQ(manager.gameMission->missions[0]->terms->count(), 1);
    manager.ClearDBInGameMission(1);
    EXPECT_FALSE(manager.LoadDBInGameMission(1));
}

TEST(MatchForceSystemTest, RecordsResetToTheirInitialValues) {
    Match::GameForceSystem force;
    EXPECT_FALSE(force.isActive);
    EXPECT_EQ(force.hitForce->hitPosition, engine::Vector3(0, 0, 1));
    EXPECT_EQ(force.pitchForce->pitchRelease, Match::PitchRelease::Max);
    // From here values are set that differ from the initial ones, so the checks after Reset can
    // tell a reset record from one that was never touched.
    force.Start();
    force.hitForce->isForceHit = true;
    force.hitForce->hitPosition = engine::Vector3(3, 2, 1);
    force.pitchForce->pitchType = 3;
    force.pitchForce->isBalls = true;
    force.statForce->SetStat(2401001, PlayerStat::B_Power, 77, true);
    force.Reset();
    EXPECT_FALSE(force.isActive);
    EXPECT_FALSE(force.hitForce->isForceHit);
    // The initial hit position is (0, 0, 1) and not the zero vector, so Reset has to restore it
    // rather than clear it.
    EXPECT_EQ(force.hitForce->hitPosition, engine::Vector3(0, 0, 1));
    EXPECT_EQ(force.pitchForce->pitchType, 0);
    EXPECT_FALSE(force.pitchForce->isBalls);
    EXPECT_EQ(force.statForce->GetStat(2401001, PlayerStat::B_Power, true), 77); // the stat record stays

    Match::StatForceData& stats = *force.statForce;
    // Player id 0 is ignored: the away data still has the one entry made above. The last argument
    // picks the side, true for away, so the same player read with false has no value and gives 0.
    stats.SetStat(0, PlayerStat::B_Power, 5, true);
    EXPECT_EQ(stats.awayStatData.size(), 1u);
    EXPECT_EQ(stats.GetStat(2401001, PlayerStat::B_Power, false), 0);
    stats.SetPosition(7, false, {3, 4});
    // A second list for the same player does not replace the first. Index 1 still gives 4, where
    // the one-entry list {9} would have nothing at that index.
    stats.SetPosition(7, false, {9});
    EXPECT_EQ(stats.GetPosition(7, 1, false), 4);
    // -1 stands for no position, both for an index past the list and for a player without one.
    EXPECT_EQ(stats.GetPosition(7, 5, false), -1);
    EXPECT_EQ(stats.GetPosition(8, 0, false), -1);
    // The stat record is emptied only by its own Reset. The system's Reset above left it alone, so
    // forced stats last until this is called.
    stats.Reset();
    EXPECT_TRUE(stats.awayStatData.empty());
    EXPECT_TRUE(stats.homePosition.empty());
}

} // namespace

namespace stall_test {

using Match::GameStateType;
using Match::PlayModuleType;

// A match that cannot progress ends with an error line instead of playing on for ever: here the
// away side's nine batters are gone after the start, as a side without cards once played
// hundreds of plate appearances in the top of the first without an out.
class MatchStallTest : public flow_test::PhysicalMatch {};

TEST_F(MatchStallTest, AMatchWithNoOutAndNoRunEndsWithAnError) {
    Begin(PlayModuleType::SingleView, 7, match_test::kClubA, match_test::kClubB);
    // The batters are removed after Begin because the set-up check refuses a side with empty
    // batting places, and the match would not start at all.
    for (int slot = 0; slot < 9; ++slot) gm->awayTeam->batters[static_cast<size_t>(slot)] = nullptr;
    engine::Log::Clear();
    // The limit of 45 x 60 x 60 = 162,000 frames keeps the test from running on without end if the
    // match does not stop itself. The callback moves the match from PlayerCompare straight to
    // Ready2Hit whenever it sees that state.
    const long frames = testing_support::HeadlessMatch::Play(*gm, 45L * 60 * 60, [this](long) {
        if (state() == GameStateType::PlayerCompare) gm->SetGameState(GameStateType::Ready2Hit, false);
        return true;
    });
    // The match has to reach GameExit by itself. If it only ran into the frame limit, it would
    // still be in another state, and the message gives the number of frames played.
    EXPECT_EQ(state(), GameStateType::GameExit) << frames << " frames";
    int stalls = 0;
    for (const auto& entry : engine::Log::Entries())
        if (entry.level == engine::LogLevel::Error && entry.text.starts_with("[GameManager] the match cannot progress"))
            ++stalls;
    // Exactly one line is expected, so the match must not report the stall again on later frames.
    EXPECT_EQ(stalls, 1);
    // Still the first inning with no out and no run, which shows that the stall ended the match
    // and not a normal finish.
    EXPECT_EQ(info().inning(), 1);
    EXPECT_EQ(info().outCount, 0);
    EXPECT_EQ(info().awayScore() + info().homeScore(), 0);
    EndMatch();
}

} // namespace stall_test

namespace simulator_stadium_test {

// Adds nothing to the simulator fixture; it gives these tests a suite name of their own.
class SimulatorStadiumTest : public match_test::SimulatedGameTest {};

// The simulator's match, built without a stadium, plays at the home club's, where the fielders'
// formations are found.
TEST_F(SimulatorStadiumTest, TheSimulatorsMatchPlaysAtTheHomeClubsStadium) {
    StartGame(match_test::kClubA, match_test::kClubB, 11);
    // The stadium is read once StartGame has filled the container. The first check ties it to the
    // home club by rule and the second to the number itself, so a change in HomeStadiumOf cannot
    // go unnoticed here.
    EXPECT_EQ(Vark::Mechanism::Instance::INFO_CONTAINER->stadiumTID, Match::SetUpCheck::HomeStadiumOf(match_test::kClubB));
    EXPECT_EQ(Vark::Mechanism::Instance::INFO_CONTAINER->stadiumTID, 1002);
    PlayGame();
    EXPECT_TRUE(info().IsGameEnd());
    EXPECT_FALSE(LogContains("SetFormationShift"));
}

} // namespace simulator_stadium_test
