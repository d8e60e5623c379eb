// The match scene's root: its start-up, its load step and the frame that ends it, the time-scale
// mirror, the guarded ticks, the routes of the match's end and exit, the callbacks' arguments and
// the teardown, mid-load and mid-play.
#include "app/AppData.h"
#include "app/GameGlobal.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "gameplay/GameLoadScene.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/modules/GameModuleUI.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "model/PlayerBase.h"
#include "net/GamePlaySceneProtocol.h"
#include "net/NetworkManager.h"
#include "testing/MatchSceneFixture.h"
#include "testing/MatchTableSets.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Match::GameMode;
using Match::GameSubMode;
using Match::PlayModuleType;

// Helpers for the tests below. Many checks count fragments in the engine's log, so a test that
// loops over table rows must clear the log for each row, or the counts add up.
class GamePlaySceneTest : public scene_test::MatchSceneFixture {
protected:
    // Counts matching entries, not occurrences: an entry that holds the fragment twice adds one.
    static int CountLines(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : LogLines()) count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    static std::string ActiveSceneName() { return engine::Scenes::ActiveScene().Name(); }
    static bool SceneLoaded(SceneType type) { return engine::Scenes::GetSceneByName(engine::EnumName(type)).IsLoaded(); }
    // A match scene's root that never started, for its callbacks alone.
    static engine::Ref<GamePlayScene> IdleScene() {
        engine::Ref<engine::Object> object = engine::Object::Create("IdleMatchScene");
        // Deactivated before the component is added, so that the engine does not start it and no
        // match is built.
        object->SetActive(false);
        return object->AddComponent<GamePlayScene>();
    }
    // A loaded basic-mode match in the scene.
    engine::Ref<GamePlayScene> LoadedMatch() {
        // The set-up has to be there before the scene loads, because the load step looks for it
        // and otherwise leaves for the main menu.
        HandOverBasicMatch(match_test::kClubA, match_test::kClubB);
        engine::Ref<GamePlayScene> scene = LoadMatchScene();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one. Callers therefore check the reference again.
        EXPECT_TRUE(scene);
        EXPECT_TRUE(RunUntilLoaded(scene));
        return scene;
    }
};

// A panel on the root's list whose state calls fail.
class FailingPanel : public Match::IGameStateUI {
public:
    bool isActive() override { return true; }
    void OnEnter(Match::GameStateType) override {}
    void OnUpdate(Match::GameStateType) override {
        // Counted before the throw, so the failing call is included and the total can be compared
        // with the number of error lines.
        ++updates;
        throw std::runtime_error("the scoreboard fell");
    }
    void OnExit(Match::GameStateType) override {}
    int updates = 0;
};

// Started directly, without the application: the application data, the main UI root and the
// network object are built before the load step (which has no set-up here).
TEST_F(GamePlaySceneTest, StartedWithoutApplicationDataItBuildsItFirst) {
    // Dropped on purpose, so that valid data after the load can only come from the scene's own
    // start-up.
    AppData::Destroy();
    ASSERT_FALSE(AppData::isValid);
    engine::Ref<GamePlayScene> scene = LoadMatchScene();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(AppData::isValid);
    EXPECT_TRUE(UIManager::uiMainMgr);
    EXPECT_TRUE(NetworkManager::Instance());
    // The load step's complaint shows that start-up got that far, and the count of one that it ran
    // once.
    EXPECT_EQ(CountLines("no match set-up handed over"), 1);
}

TEST_F(GamePlaySceneTest, StartUpPreparesTheMatchThenLoadsAndRunsIt) {
    HandOverBasicMatch(match_test::kClubA, match_test::kClubB);
    // Zeroed first, so that the values checked after loading must have been written by the
    // start-up and not left by an earlier test.
    GameGlobal::Inst().swingHitTiming = GameGlobal::Inst().buntHitTiming = 0;
    engine::Ref<GamePlayScene> scene = LoadMatchScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_FLOAT_EQ(GameGlobal::Inst().swingHitTiming, 0.055f);
    EXPECT_FLOAT_EQ(GameGlobal::Inst().buntHitTiming, 0.17f);
    ASSERT_NE(scene->sceneProtocol(), nullptr);
    // The scene has two bases, so its address as an IScene can differ from the object's own; the
    // cast makes both sides the same kind of pointer.
    EXPECT_EQ(scene->sceneProtocol()->scene.Get(), static_cast<IScene*>(scene.Get()));
    ASSERT_TRUE(scene->sceneUI());
    EXPECT_TRUE(scene->sceneUI()->isValid());
    EXPECT_NE(scene->sceneUI()->gameStateUI(), nullptr);
    ASSERT_NE(Match::Instance::gameInterface(), nullptr);
    for (const char* key : {"OnPlayerChange", "OnGameEnd", "OnGameExit"})
        EXPECT_TRUE(Match::Instance::gameInterface()->uiDelegaters.IsContain(key)) << key;
    // The camera is optional here, so its clear flags are checked only when there is one.
    if (UIManager::uiMainMgr->uiCamera) {
        EXPECT_EQ(UIManager::uiMainMgr->uiCamera->clearFlags, engine::CameraClearFlags::Depth);
    }

    // Loading: the ticks do not reach the match; the frame that ends it runs the frame tick.
    ASSERT_NE(scene->loadScene(), nullptr);
    Match::GameManager* gm = Match::Instance::gameMgr;
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return !scene->loadScene(); }, 600));
    EXPECT_FALSE(Match::Instance::isLoading());
    // Taken right after loading. Any other state later proves that the ticks reach the match,
    // without fixing which state comes next.
    const Match::GameStateType atLoad = gm->GetGameState();
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return gm->GetGameState() != atLoad; }, 600))
        << "the ticks move the match on";
    // The cast also checks the factory's choice: the Basic_AI type must have produced a
    // BasicPlayModuleUI, on this scene's root.
    auto* moduleUI = dynamic_cast<BasicPlayModuleUI*>(gm->gameModuleUI->curModuleUI.get());
    ASSERT_NE(moduleUI, nullptr);
    EXPECT_EQ(moduleUI->sceneUI, scene->sceneUI());
    EXPECT_TRUE(moduleUI->basicPlayUI);

    // The time-scale mirror keeps the last running speed through a pause.
    engine::Time::SetTimeScale(3);
    // The mirror is updated by the scene's ticks, so frames must pass between setting the scale
    // and reading the copy. Scale 3 gives 3, and scale 0 then leaves the 3 in place.
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(GameGlobal::timeScale, 3);
    engine::Time::SetTimeScale(0);
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(GameGlobal::timeScale, 3);
    // The scale belongs to the engine and not to the scene, so it is put back for whatever runs
    // next.
    engine::Time::SetTimeScale(1);
}

TEST_F(GamePlaySceneTest, ATickThatFailsIsReportedOnceAndHaltsTheMatch) {
    engine::Ref<GamePlayScene> scene = LoadedMatch();
    ASSERT_TRUE(scene);
    // A local object on a list of plain pointers: it must be taken off before the test returns.
    // The checks in between are EXPECTs, which do not leave early and skip that step.
    FailingPanel failing;
    scene->sceneUI()->gameStateUI()->Add(&failing);
    engine::Engine::RunFrames(5);
    // At least 3 calls in 5 frames shows that one failure does not stop the ticks, while leaving
    // slack for the exact number.
    EXPECT_GE(failing.updates, 3) << "the ticks keep being called";
    // Every failing frame writes its error line; the crash report comes once.
    EXPECT_EQ(CountLines("the scoreboard fell\n"), failing.updates);
    // The two fragments tell the lines apart: the one ending in a line break is found once per
    // failing frame, the one led by the exception's type once in all.
    EXPECT_EQ(CountLines("std.runtime_error: the scoreboard fell"), 1);
    // This is the halt itself: frames go on, but game time stands still.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    scene->sceneUI()->gameStateUI()->Del(&failing);
}

// Calls OnGameEnd on a root that never started, so the routing depends on the three arguments
// alone and not on a running match.
TEST_F(GamePlaySceneTest, TheGameEndRoutesByModeAndSubMode) {
    struct Case {
        GameMode mode;
        GameSubMode subMode;
        PlayModuleType module;
        SceneType scene;  // None: no change
        bool statusSent;
        bool notChangedLine;
    };
    // The sub-mode matters as much as the mode: RankingBattleMatch with RankingBattle_Simul goes
    // to RankingBattleScene and sends the status, but with Basic_AI it falls back to MainMenuScene
    // and sends nothing. In these rows the not-changed line goes with the NetPlay module, even in
    // the first row, where the scene does change.
    const Case cases[] = {
        {GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Network, PlayModuleType::NetPlay,
         SceneType::RankingBattleScene, true, true},
        {GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Simul, PlayModuleType::Basic_AI,
         SceneType::RankingBattleScene, true, false},
        {GameMode::RankingBattleMatch, GameSubMode::Basic_AI, PlayModuleType::SinglePlay, SceneType::MainMenuScene,
         false, false},
        {GameMode::BasicMatch, GameSubMode::Basic_AI, PlayModuleType::Basic_AI, SceneType::BasicModeScene, true, false},
        {GameMode::BasicMatch, GameSubMode::RankingBattle_Simul, PlayModuleType::SingleView, SceneType::MainMenuScene,
         false, false},
        {GameMode::NetworkMatch, GameSubMode::QuickMatch_Network, PlayModuleType::NetPlay, SceneType::None, false, true},
        {GameMode::Editor, GameSubMode::Basic_AI, PlayModuleType::Basic_AI, SceneType::None, false, false},
        {GameMode::Max, GameSubMode::Basic_AI, PlayModuleType::Basic_AI, SceneType::None, false, false},
    };
    for (const Case& c : cases) {
        const std::string row = engine::EnumName(c.mode) + "/" + engine::EnumName(c.subMode);
        // Sent messages and log lines outlive a row, so both are emptied before the next one is
        // judged.
        Net::GProtocol::Reset();
        engine::Log::Clear();
        // Each row starts from ShopScene because no row has it as its destination: still being
        // there afterwards can only mean that no change took place.
        AppScene::Instance()->Load(SceneType::ShopScene, false);
        engine::Engine::RunFrames(4);
        ASSERT_EQ(ActiveSceneName(), "ShopScene") << row;
        IdleScene()->OnGameEnd({c.mode, c.subMode, c.module});
        engine::Engine::RunFrames(6);
        EXPECT_EQ(CountLines("[ GAME END ] GameMode("), 1) << row;
        EXPECT_EQ(ActiveSceneName(), c.scene == SceneType::None ? "ShopScene" : engine::EnumName(c.scene)) << row;
        const std::vector<Net::GProtocol::Sent> status = {
            {SERVER_TYPE::ASERVER, 10027, "N_MATCH_STATUS", {static_cast<int64_t>(Match::MatchStatus::Exit)}}};
        // The whole list is compared, so an extra or repeated message fails the row as well as a
        // missing one.
        EXPECT_EQ(Net::GProtocol::sent(), c.statusSent ? status : std::vector<Net::GProtocol::Sent>{}) << row;
        EXPECT_EQ(CountLines("[ GAME END ] NOT Change scene !!"), c.notChangedLine ? 1 : 0) << row;
    }
}

TEST_F(GamePlaySceneTest, ShortOrMissingCallbackArgumentsAreLoggedAndIgnored) {
    engine::Ref<GamePlayScene> scene = IdleScene();
    // No arguments, two of the three, and three of the wrong type. The last has the right count
    // but holds plain integers where enums are expected, so a length check alone would let it
    // through.
    const std::vector<Match::GameInterface::Args> endArgs = {
        {}, {GameMode::BasicMatch, GameSubMode::Basic_AI}, {1, 2, 3}};
    for (const auto& args : endArgs) scene->OnGameEnd(args);
    EXPECT_EQ(CountLines("[ GAME END ] NOT Parameter !!"), 3);
    // The last entry has the expected pointer type but is null, so it passes a type check and has
    // to be caught by its value.
    const std::vector<Match::GameInterface::Args> changeArgs = {
        {}, {7}, {static_cast<const std::vector<Match::ChangeData>*>(nullptr)}};
    for (const auto& args : changeArgs) scene->OnPlayerChange(args);
    EXPECT_EQ(CountLines("[ PlAYER CHANGE ] no substitution list given"), 3);
    // Gives a scene change requested by mistake the time to happen before the active scene is
    // checked.
    engine::Engine::RunFrames(4);
    EXPECT_EQ(ActiveSceneName(), "LogoScene");
    EXPECT_TRUE(Net::GProtocol::sent().empty());
}

TEST_F(GamePlaySceneTest, TheExitAsksFirstThenQuitsTheMatchAndClosesTheMatchLink) {
    struct Case {
        bool ok;
        bool withMatch;
        bool toMenu;
    };
    // Cancel changes nothing; Ok with a match sends the quit notice, closes the link and opens the
    // menu; Ok without a match only closes the link. The row without a match has to stay last,
    // because it destroys the match the others use.
    const Case cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    // The last: no match data (mode Max).
    engine::Ref<GamePlayScene> scene = LoadedMatch();
    ASSERT_TRUE(scene);
    for (const Case& c : cases) {
        const std::string row = std::string(c.ok ? "Ok" : "Cancel") + (c.withMatch ? " with match" : " without match");
        Net::GProtocol::Reset();
        engine::Log::Clear();
        NetworkManager::Initialize(nullptr);
        engine::Ref<GamePlayScene> answering = c.withMatch ? scene : IdleScene();
        if (!c.withMatch) Match::Instance::Destroy();
        answering->OnGameExit({});
        // The exit call only opens the box. The notice, the disconnect and the scene change all
        // wait for the answer given below.
        ASSERT_TRUE(MessageBoxUI::main) << row;
        EXPECT_TRUE(MessageBoxUI::main->isActive()) << row;
        if (c.ok)
            MessageBoxUI::main->OnOk();
        else
            MessageBoxUI::main->OnCancel();
        engine::Engine::RunFrames(6);
        // The quit notice waits on the game link's queue, empty, for the game server.
        int quits = 0;
        // The whole condition is worked out first and then added as 0 or 1, so a packet counts
        // only when its number, its server and its empty body all fit.
        for (const NetworkSend& packet : NetworkManager::Inst().SendQ())
            quits += packet.packetType == 7017 && packet.serverType == SERVER_TYPE::GSERVER && packet._buff.empty();
        EXPECT_EQ(quits, c.ok && c.withMatch ? 1 : 0) << row;
        // The quit notice travels through the network manager's queue, so this other channel,
        // which carries the status at a match's end, must stay empty even after Ok.
        EXPECT_TRUE(Net::GProtocol::sent().empty()) << row;
        EXPECT_EQ(CountLines("#Network Disconnect! ASERVER"), c.ok ? 1 : 0) << row;
        EXPECT_EQ(CountLines("[SCENE] MainMenuScene enter!"), c.toMenu ? 1 : 0) << row;
    }
}

// Unloaded while the match loads or while it plays: no match, no scene object, nothing running.
TEST_F(GamePlaySceneTest, UnloadingTheSceneLeavesNothingBehind) {
    // The first pass unloads while the load step object still exists, the second after 120 frames
    // of play, since each phase holds different things to release.
    for (const bool midPlay : {false, true}) {
        HandOverBasicMatch(match_test::kClubA, match_test::kClubB);
        engine::Ref<GamePlayScene> scene = LoadMatchScene();
        ASSERT_TRUE(scene) << midPlay;
        if (midPlay) {
            ASSERT_TRUE(RunUntilLoaded(scene)) << midPlay;
            engine::Engine::RunFrames(120);
        } else {
            ASSERT_NE(scene->loadScene(), nullptr);
        }
        // Taken just before the unload as an upper limit: routines may end with the match, but
        // none may be added and left running.
        const size_t routines = engine::Scheduler::RoutineCount();
        AppScene::Instance()->Load(SceneType::BasicModeScene, false);
        engine::Engine::RunFrames(6);
        // The test never clears this reference; it turns empty because the scene object behind it
        // was destroyed.
        EXPECT_FALSE(scene) << midPlay;
        EXPECT_EQ(Match::Instance::gameMgr, nullptr) << midPlay;
        EXPECT_EQ(Match::Instance::dataMgr, nullptr) << midPlay;
        EXPECT_FALSE(Match::Instance::rescLoader) << midPlay;
        EXPECT_TRUE(engine::Object::FindAllOfType<GamePlayScene>(true).empty()) << midPlay;
        EXPECT_TRUE(engine::Object::FindAllOfType<GamePlaySceneUI>(true).empty()) << midPlay;
        EXPECT_TRUE(engine::Object::FindAllOfType<Vark::Orv3::GamePlay::BasicPlayUI>(true).empty()) << midPlay;
        EXPECT_LE(engine::Scheduler::RoutineCount(), routines) << midPlay;
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << midPlay;
    }
}

// The match scene unloaded alone, the park's scene staying: the frames after it run on what is
// left (the figures' defenders in the park among them) without reading what the match owned.
TEST_F(GamePlaySceneTest, UnloadingTheMatchSceneAloneLeavesTheParkRunning) {
    engine::Ref<GamePlayScene> scene = LoadedMatch();
    ASSERT_TRUE(scene);
    engine::Engine::RunFrames(120);
    ASSERT_TRUE(engine::Scenes::GetSceneByName(kStadiumScene).IsLoaded());
    // Counted while the match still runs; the last check uses it to show that the park did hold
    // defenders, so the loop over them was not meant to be empty from the start.
    const size_t defenders = engine::Object::FindAllOfType<Vark::Mechanism::DPlayer>(true).size();
    // Unloads by name instead of loading another scene, because the park's scene has to stay.
    ASSERT_TRUE(engine::Scenes::UnloadAsync(engine::EnumName(SceneType::GamePlayScene)));
    // Long enough for what is left in the park to tick repeatedly with the match gone.
    engine::Engine::RunFrames(60);
    EXPECT_FALSE(scene);
    EXPECT_TRUE(engine::Scenes::GetSceneByName(kStadiumScene).IsLoaded());
    EXPECT_EQ(Match::Instance::gameMgr, nullptr);
    // The actors belonged to the match, so each remaining defender must have let go of its own and
    // report none.
    for (const engine::Ref<Vark::Mechanism::DPlayer>& defender : engine::Object::FindAllOfType<Vark::Mechanism::DPlayer>(true))
        EXPECT_EQ(defender->GetActor(), nullptr) << defender->gameObject()->Path();
    EXPECT_GT(defenders, 0u);
}

// A set-up the match cannot be built from: one line naming what is wrong, back to the main menu.
TEST_F(GamePlaySceneTest, AMissingOrBrokenSetUpLeadsBackToTheMainMenu) {
    using Spoil = std::function<void(Match::DataManager&)>;
    // Gives the team inside the handed-over data and not a copy, so a spoiler's change is what the
    // load step will read.
    auto away = [](Match::DataManager& data) { return data.teamMgr->GetTeam(FieldType::Away); };
    struct Case {
        const char* name;
        Spoil spoil;  // none: no set-up handed over
        const char* line;
    };
    // Each row breaks one thing in a set-up that otherwise loads, so the expected line can be
    // traced to that one change.
    const Case cases[] = {
        {"missing", nullptr, "no match set-up handed over"},
        {"unknown stadium", [](Match::DataManager& data) { data.setInfo->stadiumTID = 9999; },
         "stadium(9999) is not exists!"},
        {"lineup hole",
         [away](Match::DataManager& data) {
             // Takes out one batter and leaves the others' indexes alone, so the gap is slot 3
             // itself, the number the expected line names.
             std::erase_if(away(data)->players, [](const auto& card) { return card->batterIndex == 3; });
         },
         "[SETUP] Away team(1) batting slot(3) is empty!"},
        {"no starter", [away](Match::DataManager& data) { away(data)->starter = 40; },
         "[SETUP] Away team(1) starter(40) isn't exists!"},
        {"unknown card",
         [away](Match::DataManager& data) {
             // A reference into the team's list, so the assignment below replaces the card in
             // place. The new card keeps the old uid and batting index: the line-up stays
             // complete, and only the unknown card number can be at fault.
             std::shared_ptr<PlayerBase>& card = away(data)->players[2];
             std::shared_ptr<PlayerBase> unknown = std::make_shared<PlayerBase>(card->cardUID, 987654321);
             unknown->batterIndex = card->batterIndex;
             card = unknown;
         },
         "[SETUP] Away team(1) card(uid 1002) is not exists!"},
        {"module Max", [](Match::DataManager& data) { data.moduleType = PlayModuleType::Max; },
         "no play module for BasicMatch-Basic_AI"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        // Removes a set-up left by an earlier row or test, so that the row without a spoiler
        // really has none.
        GameData::Reset();
        // Spoiled after the hand-over but before the scene loads, the only moment at which the
        // load step will meet the change.
        if (c.spoil) c.spoil(*HandOverBasicMatch(match_test::kClubA, match_test::kClubB));
        AppScene::Instance()->Load(SceneType::GamePlayScene, false, {}, engine::LoadSceneMode::Additive);
        engine::Engine::RunFrames(30);
        EXPECT_EQ(CountLines(c.line), 1) << c.name;
        EXPECT_EQ(CountLines("[INGAME] the match could not be loaded: back to the main menu"), 1) << c.name;
        EXPECT_EQ(ActiveSceneName(), "MainMenuScene") << c.name;
        EXPECT_FALSE(SceneLoaded(SceneType::GamePlayScene)) << c.name;
        EXPECT_EQ(Match::Instance::gameMgr, nullptr) << c.name;
    }
}

// The application paused and resumed with the clock jumping: the scene only notes it, and the
// match goes on from where it stood.
TEST_F(GamePlaySceneTest, PauseAndResumeOfTheApplicationAreOnlyNoted) {
    engine::Ref<GamePlayScene> scene = LoadedMatch();
    ASSERT_TRUE(scene);
    AnswerThePrompts();
    engine::Engine::RunFrames(60);
    Match::GameManager* gm = Match::Instance::gameMgr;
    ASSERT_NE(gm, nullptr);
    engine::AppNotices::GoToBackground();
    // A frame on each side of the clock jump lets the pause and the resume arrive as separate
    // notices, each logged once.
    engine::Engine::RunFrames(1);
    engine::TimeControl::AdvanceReal(120.0);
    engine::AppNotices::ComeBack();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(CountLines("GamePlayScene::OnApplicationPause arg : True"), 1);
    EXPECT_EQ(CountLines("GamePlayScene::OnApplicationPause arg : False"), 1);
    // Read after the resume, so the change awaited next must come from frames run since then and
    // not from play before the pause.
    const Match::GameStateType before = gm->GetGameState();
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return gm->GetGameState() != before; }, 1200));
    // The same manager object shows that the match carried on and was not rebuilt.
    EXPECT_EQ(Match::Instance::gameMgr, gm);
}

} // namespace
