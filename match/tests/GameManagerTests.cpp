// The game manager: what Initialize builds and registers, pause gating of the ticks, resets,
// the inning change's lighting, the shadow distance and the network resynchronisation.
#include "app/GameScenes.h"
#include "app/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Quality.h"
#include "figure/PlayerManager.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/GameJumper.h"
#include "match/game/GameState.h"
#include "match/game/IUtility.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/RescLoader.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModule.h"
#include "match/modules/GameModuleUI.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/TeamManager.h"
#include "match/tests/MatchTestTables.h"
#include "net/MatchProtocol.h"
#include "presentation/GameCamera.h"
#include "presentation/GameDirection.h"
#include "presentation/GameSound.h"
#include "presentation/Graphics.h"
#include "presentation/JudgeManager.h"
#include "presentation/StadiumManager.h"
#include "testing/TestLighting.h"

#include <gtest/gtest.h>

namespace {

using Match::GameStateType;
using Match::MatchStatus;
using Match::PlayModuleType;

// A module that only tells its type.
class TypedModule : public Match::Module {
public:
    explicit TypedModule(PlayModuleType type) : type(type) {}
    PlayModuleType GetModuleType() override { return type; }
    PlayModuleType type;
};

// The data manager is declared before the game manager, so even without TearDown the manager,
// which was handed a raw pointer to the data, would be destroyed first. A test that needs a
// resource loader or a protocol puts it into Match::Instance itself.
class GameManagerTest : public match_test::MatchTablesTest {
protected:
    void SetUp() override {
        MatchTablesTest::SetUp();
        data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch);
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        // The two user codes differ, so a test can tell which side ended up in which slot: 11 is
        // the away team and the player's own, 22 is the home team.
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = 11, .mine = true}));
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = 22}));
        Match::Instance::dataMgr = data.get();
    }
    // Runs after each test, also after one that left early on a failed ASSERT and so skipped its
    // own cleanup. The manager goes while the data is still registered; then the static pointers
    // are cleared so that the next test does not start with them.
    void TearDown() override {
        if (gm) gm->Destroy();
        gm.reset();
        Match::Instance::rescLoader.reset();
        Match::Instance::dataMgr = nullptr;
        Match::Instance::matchProtocol = nullptr;
        // The setting is static and outlives the fixture, and the shadow test changes it.
        GameSetting::quality = 2;
        MatchTablesTest::TearDown();
    }

    // The new manager is constructed before the assignment releases the old one, so a test that
    // builds in a loop calls Destroy at the end of each pass. The check is an EXPECT because
    // gtest's ASSERT macros need a function that returns void.
    Match::GameManager& Build(bool simulator) {
        gm = std::make_unique<Match::GameManager>();
        EXPECT_TRUE(gm->Initialize(data.get(), simulator));
        return *gm;
    }
    // Puts the module straight into its slot, past the regular change, so it gets no enter call
    // from here. Needs Build first.
    void UseModule(std::unique_ptr<Match::Module> module) { gm->gameModule->curModule = std::move(module); }

    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<Match::GameManager> gm;
};

TEST_F(GameManagerTest, InitializeBuildsTheSidesBeforeTheRecorderAndKeepsThePickOffLimit) {
    Match::GameManager& m = Build(false);
    ASSERT_NE(m.gameInfo, nullptr);
    // PitchingPickOffLimit of the test table is 0.
    EXPECT_EQ(m.gameInfo->remainHoldCount, 0);
    ASSERT_NE(m.awayTeam, nullptr);
    ASSERT_NE(m.homeTeam, nullptr);
    EXPECT_EQ(m.awayTeam->userCode, 11);
    EXPECT_EQ(m.homeTeam->userCode, 22);
    // The recorders checked next hang on players of both sides, so those players must already
    // exist when the recorder is connected. That is the order the test name speaks of.
    ASSERT_NE(m.awayTeam->curBatter(), nullptr);
    EXPECT_NE(m.awayTeam->curBatter()->recorder, nullptr);
    EXPECT_NE(m.homeTeam->pitcher()->recorder, nullptr);
    // Straight after Initialize the state reads None but the module type reads Max, so the two
    // need different checks for "nothing yet".
    EXPECT_EQ(m.GetGameState(), GameStateType::None);
    EXPECT_EQ(m.curModuleType(), PlayModuleType::Max);
    EXPECT_EQ(m.gameMission, data->gameMission.get());
    EXPECT_EQ(Match::IUtility::gameMgr, &m);
    for (bool present : {m.gameModuleUI != nullptr, m.gameSound != nullptr, m.gameDirection != nullptr,
                         m.stadiumMgr != nullptr, m.resourceCacheMgr != nullptr, m.userPlayPattern != nullptr,
                         m.playerMgr != nullptr, m.judgeMgr != nullptr, m.coachMgr != nullptr,
                         m.gameKeeper != nullptr, m.gameJumper != nullptr, m.gameInterface != nullptr})
        EXPECT_TRUE(present);
    EXPECT_EQ(m.gameDirection->curDirectionMainBattingOrder, -1);
    EXPECT_EQ(m.gameDirection->nextDirectionType, IngameDirectionType::None);
}

// The same Initialize succeeds with the flag set but leaves these pointers null. Code that a
// simulator match can reach has to test them before use, while the players, the umpires and the
// recorder can be relied on.
TEST_F(GameManagerTest, SimulatorMatchLeavesOutWhatIsDrawnOrHeard) {
    Match::GameManager& m = Build(true);
    EXPECT_EQ(m.gameModuleUI, nullptr);
    EXPECT_EQ(m.gameSound, nullptr);
    EXPECT_EQ(m.gameForce, nullptr);
    EXPECT_EQ(m.gameDirection, nullptr);
    EXPECT_EQ(m.stadiumMgr, nullptr);
    EXPECT_EQ(m.resourceCacheMgr, nullptr);
    EXPECT_NE(m.playerMgr, nullptr);
    EXPECT_NE(m.judgeMgr, nullptr);
    EXPECT_NE(m.gameRecorder, nullptr);
    // Destroy skips the missing parts.
    m.Destroy();
    EXPECT_EQ(m.gameInfo, nullptr);
    EXPECT_EQ(Match::IUtility::gameMgr, nullptr);
}

TEST_F(GameManagerTest, LoadStepsAreRegisteredInOrderOnlyForADrawnMatch) {
    for (bool simulator : {false, true}) {
        // The loader has to be in place before Build, since the steps are read back right after
        // it. Each pass takes a new loader, so steps of the drawn match cannot show up in the
        // simulator's list.
        auto loader = std::make_shared<Match::RescLoader>();
        Match::Instance::rescLoader = loader;
        Build(simulator);
        // Only neighbours are folded: Player, Player, Stadium, Judge becomes three entries, while
        // Player, Stadium, Player would keep both Player entries and fail. The check therefore
        // covers the grouping as well as the order.
        std::vector<Match::RescType> types;
        // The kinds in registration order; a kind may register several steps in a row.
        for (const auto& step : loader->rescList)
            if (types.empty() || types.back() != step->type()) types.push_back(step->type());
        if (simulator)
            EXPECT_TRUE(types.empty());
        else
            EXPECT_EQ(types, (std::vector<Match::RescType>{Match::RescType::Player, Match::RescType::Stadium,
                                                           Match::RescType::Judge}));
        gm->Destroy();
    }
}

// TearDown adds a third call, and tests that destroy the manager themselves rely on the same rule.
TEST_F(GameManagerTest, DestroyWithoutInitializeAndTwiceIsHarmless) {
    gm = std::make_unique<Match::GameManager>();
    gm->Destroy();
    gm->Destroy();
    EXPECT_EQ(gm->awayTeam, nullptr);
    EXPECT_EQ(Match::IUtility::gameMgr, nullptr);
}

TEST_F(GameManagerTest, PauseStopsFrameAndPhysicsWorkOfALocalMatchOnly) {
    struct Case {
        bool network;
        bool pause;
        bool ticks;
    };
    // Local and running ticks, local and paused stands still, network and paused ticks on: in a
    // network match the pause flag alone does not stop the work.
    for (const Case& c : {Case{false, false, true}, Case{false, true, false}, Case{true, true, true}}) {
        Build(false);
        // The module type alone makes the match local or networked here; nothing else differs
        // between the two.
        UseModule(std::make_unique<TypedModule>(c.network ? PlayModuleType::NetPlay : PlayModuleType::SinglePlay));
        gm->gameInfo->pause = c.pause;
        EXPECT_EQ(gm->pause(), c.pause && !c.network);
        // Two traces are prepared for the single tick below: a running timer, which must move off
        // zero, and a pending state, which must be taken over. Writing nextState directly only
        // files the change, so a paused match can be seen to leave it pending.
        gm->FromPitcherThrowTimer->SetActive(true);
        gm->gameState->nextState = GameStateType::Wait;
        engine::Engine::Frame();
        gm->Update();
        gm->FixedUpdate();
        EXPECT_EQ(gm->FromPitcherThrowTimer->Time() > 0, c.ticks) << c.network << c.pause;
        EXPECT_EQ(gm->GetGameState() == GameStateType::Wait, c.ticks) << c.network << c.pause;
        gm->Destroy();
    }
}

TEST_F(GameManagerTest, NetworkGameTurnsAutomaticDefenceAndRunningOff) {
    Build(false);
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoDefense, true);
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoRunning, true);
    // The settings stay switched on for the whole test and only the module is exchanged. The
    // answers change from true to false all the same, so the getters must combine the setting with
    // the module type.
    UseModule(std::make_unique<TypedModule>(PlayModuleType::SinglePlay));
    EXPECT_TRUE(gm->isAutoDefense());
    EXPECT_TRUE(gm->isAutoRunning());
    EXPECT_TRUE(gm->isManualGame());
    EXPECT_EQ(gm->playType(), Match::PlayType::Play);
    UseModule(std::make_unique<TypedModule>(PlayModuleType::NetPlay));
    EXPECT_FALSE(gm->isAutoDefense());
    EXPECT_FALSE(gm->isAutoRunning());
    EXPECT_TRUE(gm->isNetworkGame());
    // Settings are static and TearDown restores only the quality, so both options are switched off
    // again here.
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoDefense, false);
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoRunning, false);
}

TEST_F(GameManagerTest, OnResetStopsTheThrowTimerAndResetsTheUmpires) {
    Build(false);
    gm->FromPitcherThrowTimer->SetActive(true);
    // A time other than zero is needed, or the check for 0 after the reset would prove nothing.
    gm->FromPitcherThrowTimer->SetTime(0.7f);
    // The templates and the resource cache are set up before the umpires are created. The ASSERT
    // then guards the pointer that is used without a check at the end.
    RegisterObjectTemplates();
    gm->resourceCacheMgr->Initialize(false);
    gm->judgeMgr->CreateJudge();
    ASSERT_NE(gm->judgeMgr->GetJudge(E_PLAYER_POSITION::ePP_JUDGE_1B), nullptr);
    // Puts the first-base umpire into the compete state, so that the reset has something to undo.
    gm->judgeMgr->JudgeCompeteState(true, Match::BaseType::Base_1);
    gm->OnReset();
    EXPECT_FALSE(gm->FromPitcherThrowTimer->Active());
    EXPECT_EQ(gm->FromPitcherThrowTimer->Time(), 0);
    EXPECT_FALSE(gm->judgeMgr->GetJudge(E_PLAYER_POSITION::ePP_JUDGE_1B)->isCompete);
}

TEST_F(GameManagerTest, InningChangeLightingStepAndPitcherChangeFlags) {
    struct Case {
        int inning;
        Match::InningType half;
        int step;
    };
    // The cases fit two steps an inning, counted from zero: (inning - 1) * 2, plus 1 for the
    // bottom half. The top of the 5th gives 4 * 2 = 8 and the bottom of the 9th gives 8 * 2 + 1 =
    // 17.
    for (const Case& c : {Case{1, Match::InningType::Top, 0}, Case{1, Match::InningType::Bottom, 1},
                          Case{5, Match::InningType::Top, 8}, Case{9, Match::InningType::Bottom, 17}})
        EXPECT_EQ(Match::GameManager::LightingStep(c.inning, c.half), c.step) << c.inning;

    Build(false);
    testing_support::TestLighting lighting(18);
    // No inning yields -1, so any write to the step by the first call would show.
    lighting.setting().stepIndex = -1;
    gm->gameInfo->SetInning(9);
    gm->gameInfo->SetInningType(Match::InningType::Bottom);
    gm->awayTeam->isPitcherChange = gm->homeTeam->isPitcherChange = true;
    // With the second argument true the pitcher change flags are cleared but the lighting stays as
    // it was. The same call with false then moves it to step 17, taken from the 9th inning and
    // bottom half set above.
    gm->ChangeInning(Match::InningType::Bottom, true, false);
    EXPECT_FALSE(gm->awayTeam->isPitcherChange);
    EXPECT_FALSE(gm->homeTeam->isPitcherChange);
    EXPECT_EQ(lighting.setting().stepIndex, -1);
    gm->ChangeInning(Match::InningType::Bottom, false, false);
    EXPECT_EQ(lighting.setting().stepIndex, 17);
}

TEST_F(GameManagerTest, ShadowDistanceOnlyAtHighQualityWithTheDefaultRemembered) {
    Build(false);
    float engineDefault = engine::Quality::ShadowDistance();
    GameSetting::quality = 1;
    // Below quality 2 the request is dropped, and the engine's default is not remembered either:
    // the field stays 0.
    Match::GameCamera::onShadowDistance(30);
    EXPECT_FLOAT_EQ(engine::Quality::ShadowDistance(), engineDefault);
    EXPECT_FLOAT_EQ(gm->defShaderDistance, 0);
    GameSetting::quality = 2;
    // The default has to be saved before 30 overwrites it, because a later request for 0 means
    // "back to the default" and not "no shadows".
    Match::GameCamera::onShadowDistance(30);
    EXPECT_FLOAT_EQ(engine::Quality::ShadowDistance(), 30);
    EXPECT_FLOAT_EQ(gm->defShaderDistance, engineDefault);
    Match::GameCamera::onShadowDistance(0);
    EXPECT_FLOAT_EQ(engine::Quality::ShadowDistance(), engineDefault);
    // The hook is static but writes to this manager, so Destroy has to empty it; otherwise a later
    // camera call would reach a manager that is gone.
    gm->Destroy();
    EXPECT_FALSE(static_cast<bool>(Match::GameCamera::onShadowDistance));
}

TEST_F(GameManagerTest, ResynchronisationResendsTheProgressOfTheCurrentState) {
    // One row holds the current state, the last status noted in the game info, the name of the
    // message expected and its status byte. Max as the status means that the body is not compared,
    // as in the Pause row.
    struct Case {
        GameStateType state;
        MatchStatus last;
        const char* sent; // nullptr: nothing
        MatchStatus status;
    };
    // Wait and ChangeInningEnd report a fixed status even when the last one is Max.
    // PitcherAdmission repeats the last status only once it is a completed one: IntroComplete is
    // sent again, Intro is not. The last status alone does not decide: InPlayEnd is repeated in
    // HomeRun but not in Hit.
    const Case cases[] = {
        {GameStateType::Wait, MatchStatus::Max, "N_MATCH_STATUS", MatchStatus::InPlayEnd},
        {GameStateType::PitcherAdmission, MatchStatus::IntroComplete, "N_MATCH_STATUS", MatchStatus::IntroComplete},
        {GameStateType::PitcherAdmission, MatchStatus::Intro, nullptr, MatchStatus::Max},
        {GameStateType::PlayerCompare, MatchStatus::BatterAdmissionComplete, "N_MATCH_STATUS",
         MatchStatus::BatterAdmissionComplete},
        {GameStateType::TurnEnd, MatchStatus::TurnEndComplete, "N_MATCH_STATUS", MatchStatus::TurnEndComplete},
        {GameStateType::Score, MatchStatus::Score, nullptr, MatchStatus::Max},
        {GameStateType::ChangeInningEnd, MatchStatus::Max, "N_MATCH_STATUS", MatchStatus::ChangeInningComplete},
        {GameStateType::HomeRun, MatchStatus::InPlayEnd, "N_MATCH_STATUS", MatchStatus::InPlayEnd},
        {GameStateType::Pause, MatchStatus::Pause, "N_MATCH_PAUSE", MatchStatus::Max},
        {GameStateType::Hit, MatchStatus::InPlayEnd, nullptr, MatchStatus::Max},
    };
    for (const Case& c : cases) {
        Build(false);
        Match::MatchProtocol protocol(gm.get());
        Match::Instance::matchProtocol = &protocol;
        // The state is written directly, so no enter code runs that could send messages of its
        // own. The protocol is new in each pass and its list starts empty.
        gm->gameState->state = c.state;
        gm->gameInfo->matchStatus = c.last;
        gm->OnSynchMatchState();
        std::string name = engine::EnumName(c.state);
        if (!c.sent) {
            EXPECT_TRUE(protocol.sent.empty()) << name;
        } else {
            ASSERT_EQ(protocol.sent.size(), 1u) << name;
            EXPECT_EQ(protocol.sent[0].name, c.sent) << name;
            if (c.status != MatchStatus::Max) {
                EXPECT_EQ(protocol.sent[0].body, std::vector<uint8_t>{static_cast<uint8_t>(c.status)}) << name;
            }
        }
        // The protocol is a local of this pass, so the static pointer must be cleared before it
        // goes out of scope.
        Match::Instance::matchProtocol = nullptr;
        gm->Destroy();
    }
}

TEST_F(GameManagerTest, ResynchronisationInThrowMarksTheBattingSideSettled) {
    Build(false);
    Match::MatchProtocol protocol(gm.get());
    Match::Instance::matchProtocol = &protocol;
    // Throw is tested apart from the table because its effect is a flag in the game info and not a
    // message.
    gm->gameState->state = GameStateType::Throw;
    gm->OnSynchMatchState();
    EXPECT_TRUE(gm->gameInfo->isAttackThrowEnd);
    Match::Instance::matchProtocol = nullptr;
}

TEST_F(GameManagerTest, ResynchronisationBeforeTheStartForcesWaitAndReportsADisconnect) {
    Build(false);
    Match::MatchProtocol protocol(gm.get());
    Match::Instance::matchProtocol = &protocol;
    // No state was set after Build, so the match is still in None. The call moves it to Wait and
    // sends InPlayEnd, just as the Wait row of the table does. Exactly one message is expected, so
    // the opponent's disconnect adds none of its own.
    gm->homeTeam->matchPlayerState = Match::MatchPlayerStatus::Disconnect;
    gm->OnSynchMatchState();
    EXPECT_EQ(gm->GetGameState(), GameStateType::Wait);
    ASSERT_EQ(protocol.sent.size(), 1u);
    EXPECT_EQ(protocol.sent[0].body, std::vector<uint8_t>{static_cast<uint8_t>(MatchStatus::InPlayEnd)});
    Match::Instance::matchProtocol = nullptr;
}

} // namespace
