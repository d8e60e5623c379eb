// The match facade: building and ending a match, tick gating while it loads, the progress hooks
// of the server-kept matches and the read facades without a match.
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameResc.h"
#include "match/loading/RescAsyncLoader.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModuleUI.h"
#include "match/tests/MatchTestTables.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "net/Packet.h"
#include "tables/GameConfigTBL.h"
#include "tables/GlobalConstTBL.h"
#include "testing/ClubTeamInfo.h"

#include <gtest/gtest.h>

namespace {

using Match::GameMode;
using Match::GameStateType;
using Match::GameSubMode;
using Match::Instance;
using Match::PlayModuleType;

// Counts the frame updates the match forwards to it.
class CountingUI : public Match::ModuleUI {
public:
    // Keeps a reference to the fixture's counter, so the count can still be read after the match
    // has destroyed this object. The counter has to outlive the object.
    explicit CountingUI(int& updates) : updates(updates) {}
    PlayModuleType GetModuleType() override { return PlayModuleType::Max; }
    bool Initialize() override { return true; }
    void Destroy() override {}
    void OnEnter(GameStateType) override {}
    void OnUpdate(GameStateType) override { ++updates; }
    void OnExit(GameStateType) override {}
    void OnModuleChanged(PlayModuleType) override {}
    int& updates;
};

// The match scene's root: forwards the engine's ticks.
class SceneRoot : public engine::Cloneable<SceneRoot> {
public:
    // With this component in the scene, one Engine::Frame drives the match ticks. Tests that call
    // Instance::Update or FixedUpdate themselves run no frame, so nothing ticks twice.
    void Update() override { Instance::Update(); }
    void FixedUpdate() override { Instance::FixedUpdate(); }
    void LateUpdate() override { Instance::LateUpdate(); }
};

// Prepares the match data and a scene root but no match: each test calls Instance::Initialize
// itself, with or without a loader, and can change the data before that.
class InstanceTest : public match_test::MatchTablesTest {
protected:
    void SetUp() override {
        MatchTablesTest::SetUp();
        // The figure templates, as the application registers them at start: the load checks them.
        RegisterObjectTemplates();
        data = std::make_unique<Match::DataManager>(GameMode::BasicMatch);
        // Two shipped clubs: a set-up without sides is refused.
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = 11}));
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = 22}));
        // No play module: the tests watch the facade, not a module.
        data->moduleType = PlayModuleType::Max;
        // A level other than Normal makes it visible that Initialize selects the difficulty in the
        // tables.
        data->setInfo->gameLevel = Match::GameLevel::Hard;
        auto object = engine::Object::Create("MatchScene");
        root = object->AddComponent<SceneRoot>();
    }
    // The match ends before the tables under it go away; a test that has already destroyed its
    // match may do so again here. The levels are static and outlive the test, so without the reset
    // Hard would carry over to the next one.
    void TearDown() override {
        Instance::Destroy();
        GameConfigTBL::SetLevel(static_cast<int>(Match::GameLevel::Normal));
        GlobalConstTBL::SetLevel(static_cast<int>(Match::GameLevel::Normal));
        MatchTablesTest::TearDown();
    }

    // The returned function captures the fixture and makes a new UI on each call. Every UI it
    // makes counts into the same counter.
    Match::dgOnGetModuleUI Factory() {
        return [this](PlayModuleType) { return std::make_unique<CountingUI>(updates); };
    }

    // The fixture owns the data and Instance gets only the raw pointer. The data outlives
    // Instance::Destroy, which lets the keeper test start several matches from it.
    std::unique_ptr<Match::DataManager> data;
    engine::Ref<SceneRoot> root;
    int updates = 0;
};

TEST_F(InstanceTest, DestroyWithoutMatchLeavesEverythingEmpty) {
    Instance::Destroy();
    EXPECT_EQ(Instance::gameMgr, nullptr);
    EXPECT_EQ(Instance::dataMgr, nullptr);
    EXPECT_EQ(Instance::matchProtocol, nullptr);
    EXPECT_EQ(Instance::rescLoader, nullptr);
    EXPECT_EQ(Instance::gameInfo(), nullptr);
    EXPECT_EQ(Instance::gameInterface(), nullptr);
    EXPECT_FALSE(Instance::MatchInfo::isValid());
    EXPECT_FALSE(Instance::StadiumInfo::isValid());
    // Without a match the mode getters answer Max, so callers need no null check before asking.
    EXPECT_EQ(Instance::MatchInfo::gameMode(), GameMode::Max);
    EXPECT_EQ(Instance::MatchInfo::gameSubMode(), GameSubMode::Max);
    EXPECT_EQ(Instance::playModuleType(), PlayModuleType::Max);
    EXPECT_FALSE(Instance::isLoading());
    // Commands without a match do nothing.
    Instance::OnBack();
    Instance::PlaySound(EffectSoundType::CallTime);
    EXPECT_EQ(Instance::GetPlayer(E_PLAYER_POSITION::ePP_BATTER), nullptr);
}

TEST_F(InstanceTest, InitializeWithoutLoaderRunsEveryStepAtOnceAndSelectsTheDifficulty) {
    // Given no loader, Initialize provides one itself, which is why rescLoader is set on the next
    // line.
    ASSERT_TRUE(Instance::Initialize(data.get(), nullptr, false));
    ASSERT_NE(Instance::rescLoader, nullptr);
    EXPECT_EQ(Instance::dataMgr, data.get());
    EXPECT_NE(Instance::matchProtocol, nullptr);
    EXPECT_EQ(Instance::matchProtocol->gameMgr, Instance::gameMgr);
    EXPECT_EQ(GameConfigTBL::level, 3);
    EXPECT_EQ(GlobalConstTBL::level, 3);
    EXPECT_TRUE(Instance::MatchInfo::isValid());
    EXPECT_TRUE(Instance::StadiumInfo::isValid());
    EXPECT_EQ(Instance::MatchInfo::gameMode(), GameMode::BasicMatch);
    // The step count is read before loading, to compare it with loadCount afterwards: every step
    // must have run within the single Loading call.
    int steps = Instance::rescLoader->rescCount();
    EXPECT_GT(steps, 0);
    // A match counts as loading from Initialize on, not only once Loading has been called.
    EXPECT_TRUE(Instance::isLoading());
    EXPECT_TRUE(Instance::Loading());
    EXPECT_FALSE(Instance::isLoading());
    EXPECT_EQ(Instance::rescLoader->loadCount, steps);
    Instance::Destroy();
    EXPECT_EQ(Instance::gameMgr, nullptr);
    EXPECT_FALSE(Instance::MatchInfo::isValid());
}

TEST_F(InstanceTest, TicksWaitForTheLoaderAndStartTheFrameAfterItIsDone) {
    auto loader = std::make_shared<Match::RescAsyncLoader>(engine::Ref<engine::Component>(root));
    // The stadium step reports done only when this flag is true, so the test decides when loading
    // may go on. The step holds a reference to the local variable.
    bool ready = false;
    loader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Stadium, [&ready] { return ready; }));
    ASSERT_TRUE(Instance::Initialize(data.get(), loader, false));
    // Added after Initialize because LoadMatch01 needs the manager that Initialize creates. It
    // also queues behind the stadium step and cannot run while that one waits.
    loader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Match, [this] {
        Instance::LoadMatch01(Factory());
        return true;
    }));
    Instance::Loading();
    // While the stadium step is not ready, five frames neither finish the loading nor reach the
    // UI.
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(Instance::isLoading());
    EXPECT_EQ(updates, 0);
    ready = true;
    int frames = 0;
    // The limit of 20 frames turns a loader that never finishes into a failed assertion instead of
    // an endless loop.
    while (Instance::isLoading() && frames < 20) {
        engine::Engine::Frame();
        ++frames;
    }
    ASSERT_FALSE(Instance::isLoading());
    // The UI must exist at this point, otherwise the zero below would prove nothing: it has to
    // mean that ticks were held back, not that there was no UI to count them.
    ASSERT_NE(Instance::gameMgr->gameModuleUI->curModuleUI, nullptr);
    EXPECT_EQ(updates, 0);
    // The first full frame after loading delivers exactly one update.
    engine::Engine::Frame();
    EXPECT_EQ(updates, 1);
}

TEST_F(InstanceTest, LoadMatch01InstallsTheFactoryAndSetsTheMainClient) {
    ASSERT_TRUE(Instance::Initialize(data.get(), nullptr, false));
    Instance::LoadMatch01(Factory());
    EXPECT_TRUE(static_cast<bool>(Instance::gameMgr->gameModuleUI->onGetModuleUI));
    EXPECT_NE(Instance::gameMgr->gameModuleUI->curModuleUI, nullptr);
    EXPECT_TRUE(Instance::MatchInfo::mainClient());
    EXPECT_TRUE(Instance::MatchInfo::isLocalGame());
}

TEST_F(InstanceTest, GameStateWriteIsARequestAppliedAtTheEndOfTheNextPhysicsStep) {
    ASSERT_TRUE(Instance::Initialize(data.get(), nullptr, false));
    // Loading has to be finished first, since ticks are held back until then and the request would
    // never be applied.
    Instance::Loading();
    Instance::MatchInfo::gameState(GameStateType::Wait);
    EXPECT_EQ(Instance::MatchInfo::gameState(), GameStateType::None);
    // Update alone leaves the state at None. Code that reads the state straight after writing it
    // still sees the old value until FixedUpdate has run.
    Instance::Update();
    EXPECT_EQ(Instance::MatchInfo::gameState(), GameStateType::None);
    Instance::FixedUpdate();
    EXPECT_EQ(Instance::MatchInfo::gameState(), GameStateType::Wait);
}

TEST_F(InstanceTest, KeeperHooksAreBoundOnlyInTheTwoServerKeptMatches) {
    struct Case {
        GameMode mode;
        GameSubMode subMode;
        bool bound;
    };
    // Mode and sub-mode must fit together: Basic_AI binds under BasicMatch but not under
    // NetworkMatch, and RankingBattle_Simul does not bind under BasicMatch.
    const Case cases[] = {
        {GameMode::BasicMatch, GameSubMode::Basic_AI, true},
        {GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Simul, true},
        {GameMode::RankingBattleMatch, GameSubMode::RankingBattle_Network, false},
        {GameMode::BasicMatch, GameSubMode::RankingBattle_Simul, false},
        {GameMode::NetworkMatch, GameSubMode::Basic_AI, false},
    };
    for (const Case& c : cases) {
        // Both modes are set before Initialize, so each new match starts with the pair under test.
        data->gameMode = c.mode;
        data->gameSubMode = c.subMode;
        // Each match starts with no request in flight on the match list.
        Net::Packet::UnlockAllAX();
        ASSERT_TRUE(Instance::Initialize(data.get(), nullptr, false));
        Instance::OnLinkProtocol();
        std::string name = std::string(engine::EnumName(c.mode)) + "/" + std::string(engine::EnumName(c.subMode));
        EXPECT_EQ(static_cast<bool>(Match::GameKeeper::onSendTurnEnd), c.bound) << name;
        EXPECT_EQ(static_cast<bool>(Match::GameKeeper::onSendPlayerChange), c.bound) << name;
        // This hook stays empty in all five cases, even where the other two are bound.
        EXPECT_FALSE(static_cast<bool>(Match::GameKeeper::onSendPlayType)) << name;
        if (c.bound) {
            // The turn end and the game end send the same message.
            EXPECT_TRUE(Match::GameKeeper::OnSend_INGAME_TURNEND().isOK());
            EXPECT_TRUE(Match::GameKeeper::OnSend_INGAME_GAMEEND().isOK());
            Match::GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType::Home, {Match::ChangeData(3, 11, 12)});
            const auto& sent = Instance::matchProtocol->sent;
            // The messages are recorded in the order of the calls. A failed assertion here leaves
            // the whole test, and TearDown then ends the match.
            ASSERT_EQ(sent.size(), 3u) << name;
            EXPECT_EQ(sent[0].name, "N_MATCH_INGAME_TURNEND");
            EXPECT_EQ(sent[1].name, "N_MATCH_INGAME_TURNEND");
            EXPECT_EQ(sent[2].name, "R_MATCH_INGAME_PLAYER_CHANGE");
        }
        // Destroy must clear the hooks, which are static. Otherwise a case that expects none would
        // still find those of the match before it.
        Instance::Destroy();
        EXPECT_FALSE(static_cast<bool>(Match::GameKeeper::onSendTurnEnd)) << name;
    }
}

TEST_F(InstanceTest, MatchWithoutKeeperBindsNoHook) {
    ASSERT_TRUE(Instance::Initialize(data.get(), nullptr, false));
    // Removes only the keeper and keeps the manager, so OnLinkProtocol has to cope with a running
    // match that has none.
    Instance::gameMgr->gameKeeper.reset();
    Instance::OnLinkProtocol();
    EXPECT_FALSE(static_cast<bool>(Match::GameKeeper::onSendTurnEnd));
}

} // namespace
