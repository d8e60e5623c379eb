/*
 * Covers the game-wide values and helpers: timing windows and speeds, stat limits, the device id,
 * the log file and the choice of match data for a mode. Much of this sits in singletons and
 * statics, so the tests fill tables or managers by hand and clear them afterwards. The device id
 * and the failing log file depend on how the engine is configured at start, which is why each has
 * its own fixture.
 */
#include "app/GameData.h"
#include "app/GameGlobal.h"
#include "engine/core/Clock.h"
#include "engine/core/Fs.h"
#include "engine/testing/TempFolder.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "testing/EngineFixture.h"

#include <string>

namespace {

// Destroys the two tables that tests fill with made-up values, so that these don't reach other
// tests.
class GameGlobalTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        DefaultCommonTBL::Inst().Destroy();
        DefaultPitcherTBL::Inst().Destroy();
        EngineFixture::TearDown();
    }
};

TEST_F(GameGlobalTest, InitializeSetsTheWindowsAndThePitchingSpeed) {
    DefaultPitcherTBL::Inst().data.assign(93, 0.0f);
    // Entry 0 becomes throwSpeedRatio. Every other entry is zero, so a read from the wrong place
    // would show.
    DefaultPitcherTBL::Inst().data[0] = 1.25f;
    GameGlobal& global = GameGlobal::Inst();
    // Cleared first, so the 0.055 found below must have been written by Initialize.
    global.swingHitTiming = 0;
    global.Initialize();
    EXPECT_FLOAT_EQ(global.swingHitTiming, 0.055f);
    EXPECT_FLOAT_EQ(global.buntHitTiming, 0.17f);
    EXPECT_FLOAT_EQ(global.throwSpeedRatio, 1.25f);
    EXPECT_FLOAT_EQ(GameGlobal::bigHitDistance, 90);
    EXPECT_FLOAT_EQ(GameGlobal::bigHomerunDistance, 130);
}

TEST_F(GameGlobalTest, LimitStatClampsToTheCommonBounds) {
    DefaultCommonTBL::Inst().Destroy(); // what is worked out from the tables is read again
    DefaultCommonTBL::Inst().data.assign(36, 0.0f);
    DefaultCommonTBL::Inst().data[0] = 99.7f;  // Stat_Max
    DefaultCommonTBL::Inst().data[1] = 1.9f;   // Stat_Min
    // The whole-number overload cuts the bounds 99.7 and 1.9 down to 99 and 1, so 100 becomes 99
    // and 0 becomes 1. The float overload below uses them as they are: 1.0 becomes 1.9 and 120
    // becomes 99.7.
    const int ints[][2] = {{0, 1}, {1, 1}, {50, 50}, {99, 99}, {100, 99}};
    for (const auto& c : ints) EXPECT_EQ(GameGlobal::LimitStat(c[0]), c[1]) << c[0];
    EXPECT_FLOAT_EQ(GameGlobal::LimitStat(1.0f), 1.9f);
    EXPECT_FLOAT_EQ(GameGlobal::LimitStat(99.5f), 99.5f);
    EXPECT_FLOAT_EQ(GameGlobal::LimitStat(120.0f), 99.7f);
}

class DeviceIdTest : public testing_support::EngineFixture {
protected:
    std::string id;
    void Configure(engine::EngineConfig& config) override {
        config.productName = "orv3";
        config.deviceId = id;
    }
    // Left empty on purpose: the engine must not start before the id is known. Start stores the id
    // and then runs the base SetUp, which picks it up through Configure.
    void SetUp() override {}
    void Start(std::string deviceId) {
        id = std::move(deviceId);
        EngineFixture::SetUp();
    }
};

TEST_F(DeviceIdTest, TheDeviceIdIsCutTo64Characters) {
    Start(std::string(59, 'a'));  // "orv3_" + 59 = 64
    EXPECT_EQ(GameGlobal::GetDeviceID(), "orv3_" + std::string(59, 'a'));
    // The engine has to be down before Start can bring it up with another id. The prefix takes 5
    // characters, so 60 more make 65 and the last one is dropped.
    engine::Engine::Shutdown();
    Start(std::string(60, 'b'));
    EXPECT_EQ(GameGlobal::GetDeviceID(), "orv3_" + std::string(59, 'b'));
}

TEST_F(GameGlobalTest, LogFileAppendsDatedLinesInCallOrder) {
    engine::Clock::SetNow(engine::DateTime(2025, 3, 4, 5, 6, 7));
    ASSERT_FALSE(engine::Fs::FileExists(GameGlobal::LogFilePath()));
    GameGlobal::LogFile("first");
    // A text with a line break goes in as it is: only its first line gets the date, and one line
    // end is added after the whole.
    GameGlobal::LogFile("second\n  at Trace()");
    EXPECT_EQ(engine::Fs::ReadAllText(GameGlobal::LogFilePath()),
              "2025-03-04 05:06:07, first\n2025-03-04 05:06:07, second\n  at Trace()\n");
}

class UnwritableLogTest : public testing_support::EngineFixture {
protected:
    engine::TempFolder folder;
    void Configure(engine::EngineConfig& config) override {
        config.persistentDataPath = folder.Path();
        // A folder at the path of the log file makes every attempt to open it for writing fail.
        engine::Fs::CreateDirectory(folder.Path() + "/GameLog.txt");
    }
};

TEST_F(UnwritableLogTest, AFailedWriteIsLoggedNotThrown) {
    EXPECT_NO_THROW(GameGlobal::LogFile("crash"));
    EXPECT_TRUE(LogContains("GameLog.txt could not be written"));
}

TEST_F(GameGlobalTest, MatchModePicksTheSetUpOfTheMode) {
    // Both objects are built with the same mode, so the checks below tell them apart by pointer
    // and not by content.
    auto basic = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch);
    auto ranking = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch);
    Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr = basic;
    RankingBattleMatchManager::Inst().matchDataMgr = ranking;
    // Sets a known old mode, since the log line names both the old one and the new one.
    GameData::matchMode = Match::GameMode::NetworkMatch;

    GameData::OnMatchMode(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI, Match::E_GAME_MODE::E_BASIC_VERSUS);
    EXPECT_TRUE(LogContains("[GAME MODE] Match.GameMode change! (NetworkMatch > BasicMatch-Basic_AI) E_BASIC_VERSUS"));
    EXPECT_EQ(GameData::matchDataMgr, basic);

    // A network match ends up with the basic manager's data too, while the sub-mode still changes.
    GameData::OnMatchMode(Match::GameMode::NetworkMatch, Match::GameSubMode::QuickMatch_Network,
                          Match::E_GAME_MODE::E_BASIC_VERSUS);
    EXPECT_EQ(GameData::matchDataMgr, basic);
    EXPECT_EQ(GameData::matchSubMode, Match::GameSubMode::QuickMatch_Network);

    GameData::OnMatchMode(Match::GameMode::RankingBattleMatch, Match::GameSubMode::RankingBattle_Simul,
                          Match::E_GAME_MODE::E_EVENT_RANKING_AI);
    EXPECT_EQ(GameData::matchDataMgr, ranking);
    EXPECT_EQ(GameData::e_GAME_MODE, Match::E_GAME_MODE::E_EVENT_RANKING_AI);

    engine::Log::Clear();
    // The editor mode has no match data. The pointer from the ranking match must be cleared and
    // the gap logged, so that data of the previous mode is not used by mistake.
    GameData::OnMatchMode(Match::GameMode::Editor, Match::GameSubMode::Basic_AI, Match::E_GAME_MODE::E_BASIC_VERSUS);
    EXPECT_FALSE(GameData::matchDataMgr);
    EXPECT_TRUE(LogContains("[GAME MODE] Match.DataManager(Editor) is null pointer."));

    // The managers and GameData share ownership through static pointers, so all three are released
    // here to keep the objects from living on into later tests.
    Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr.reset();
    RankingBattleMatchManager::Inst().matchDataMgr.reset();
    GameData::matchDataMgr.reset();
}

} // namespace
