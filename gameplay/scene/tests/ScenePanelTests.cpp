// The UI root, the module UIs and the containers: the factory, the module-UI change, the
// local-match container loaded from its template with every panel found by name, the state path
// down to the panels, and the action-play container's show rule and actions.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/netplay/NetPlayModuleUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "gameplay/scene/GamePlayUI.h"
#include "gameplay/screens/ChangePlayerUI.h"
#include "gameplay/screens/GameMenuUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "testing/PlayModuleFixture.h"
#include "testing/UIFrameFixture.h"
#include "ui/UICanvasGroup.h"
#include "ui/boxes/GameAlarmUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Match::GameStateType;
using Match::PlayModuleType;
using Vark::Orv3::GamePlay::ActionPlayUI;
using Vark::Orv3::GamePlay::BasicPlayUI;
using Vark::Orv3::GamePlay::GamePlayUI;

// A panel that counts the state calls it gets.
class ProbePanel : public engine::Cloneable<ProbePanel, UIBase>, public Match::IGameStateUI {
public:
    // Both forms forward to the object's own active state, so switching the object off with
    // SetActive(false) is how a test makes the state path treat a probe as inactive.
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(GameStateType) override { ++enters; }
    void OnUpdate(GameStateType) override { ++updates; }
    void OnExit(GameStateType) override { ++exits; }
    int enters = 0, updates = 0, exits = 0;
};

// Gives each test a UI frame, a built match and a scene root on its own canvas. No module UI
// exists after SetUp: a test makes one itself or calls LoadedModuleUI, and has to do so before it
// reads any container or panel through the root.
class ScenePanelTest : public ui_test::UIFrameFixture, protected flow_test::BuiltMatch {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        SetUpMatch();
        // The container is loaded from a template, so the templates have to be registered before
        // any module UI is initialized.
        gameplay_templates::RegisterGamePlayTemplates();
        engine::Ref<engine::Object> canvas = engine::Object::CreateUI("GamePlaySceneUI");
        canvas->AddComponent<engine::Canvas>();
        root = canvas->AddComponent<GamePlaySceneUI>();
        root->Init();
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the root is cleared while the match and the
        // UI frame still exist.
        if (root) root->Clear();
        TearDownMatch();
        UIFrameFixture::TearDown();
    }

    // A basic-mode module UI on the root with its container loaded.
    std::unique_ptr<BasicPlayModuleUI> LoadedModuleUI() {
        // Initialize only starts the load, so the engine is run until basicPlayUI is set, with a
        // limit of 10 in case that never happens. The checks are EXPECT because an ASSERT cannot
        // be used in a function that returns a value; after a failed load the caller still gets
        // the module UI and stops at its own ASSERT on the panel it needs.
        auto moduleUI = std::make_unique<BasicPlayModuleUI>(root);
        EXPECT_TRUE(moduleUI->Initialize());
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return static_cast<bool>(moduleUI->basicPlayUI); }, 10));
        return moduleUI;
    }
    // Shown: an active object, and alpha above 0 when shown through a canvas group.
    static bool Shown(const engine::Ref<UIBase>& panel) {
        if (!panel || !panel->isActiveInHierarchy()) return false;
        engine::Ref<engine::CanvasGroup> group = panel->GetComponent<engine::CanvasGroup>();
        // A panel without a canvas group counts as shown as soon as its object is active. One with
        // a group also needs alpha above 0, so an active panel at alpha 0 counts as hidden.
        return !group || group->alpha > 0;
    }

    engine::Ref<GamePlaySceneUI> root;
};

TEST_F(ScenePanelTest, TheFactoryMakesModuleUIsOnTheRootForNetworkPlayAndWatchAndTheBasicModeOnly) {
    // Walks all enum values rather than a list, so a module type added later is expected to give
    // null until it is named in the condition below.
    for (PlayModuleType type : engine::EnumValues<PlayModuleType>()) {
        std::unique_ptr<Match::ModuleUI> made = root->CreateModuleUI(type);
        const bool expected = type == PlayModuleType::NetPlay || type == PlayModuleType::NetView ||
                              type == PlayModuleType::Basic_AI;
        ASSERT_EQ(made != nullptr, expected) << engine::EnumName(type);
        if (!made) continue;
        EXPECT_EQ(made->GetModuleType(), type);
        // The casts reach the sceneUI field of each concrete class, which has to be the very root
        // that made the module UI and not merely some root.
        if (auto* basic = dynamic_cast<BasicPlayModuleUI*>(made.get())) {
            EXPECT_EQ(basic->sceneUI, root);
        }
        if (auto* net = dynamic_cast<NetPlayModuleUI*>(made.get())) {
            EXPECT_EQ(net->sceneUI, root);
        }
        if (auto* view = dynamic_cast<NetViewModuleUI*>(made.get())) {
            EXPECT_EQ(view->sceneUI, root);
        }
    }
}

TEST_F(ScenePanelTest, AForcedChangeToTheSameModuleKeepsItAndAFailedStartStopsTheChange) {
    Match::GameModuleUI holder;
    // The holder gets its module UIs through this callback, so replacing the callback further down
    // changes what the next Change receives.
    holder.onGetModuleUI = [this](PlayModuleType type) { return root->CreateModuleUI(type); };
    ASSERT_TRUE(holder.Change(PlayModuleType::Basic_AI, true, GameStateType::Ready2Hit));
    // The raw pointer is kept to compare identity: the second change must return false and leave
    // the same object in place, not an equal new one.
    Match::ModuleUI* first = holder.curModuleUI.get();
    EXPECT_FALSE(holder.Change(PlayModuleType::Basic_AI, true, GameStateType::Ready2Hit));
    EXPECT_EQ(holder.curModuleUI.get(), first);

    // A module UI that refuses to start is not kept, nor told of the change.
    struct Counts {
        int changed = 0, entered = 0;
    } counts;
    // The counters live outside the class because the holder drops the refused object; counts held
    // inside it could not be read afterwards.
    class RefusingUI : public Match::ModuleUI {
    public:
        explicit RefusingUI(Counts& counts) : counts(counts) {}
        PlayModuleType GetModuleType() override { return PlayModuleType::SinglePlay; }
        bool Initialize() override { return false; }
        void Destroy() override {}
        void OnEnter(GameStateType) override { ++counts.entered; }
        void OnUpdate(GameStateType) override {}
        void OnExit(GameStateType) override {}
        void OnModuleChanged(PlayModuleType) override { ++counts.changed; }
        Counts& counts;
    };
    holder.onGetModuleUI = [&counts](PlayModuleType) { return std::make_unique<RefusingUI>(counts); };
    EXPECT_FALSE(holder.Change(PlayModuleType::SinglePlay, true, GameStateType::Ready2Hit));
    // After the refusal the holder is empty: the refused UI is not stored, and the Basic_AI one
    // from before is gone as well.
    EXPECT_EQ(holder.curModuleUI, nullptr);
    EXPECT_EQ(counts.changed, 0);
    EXPECT_EQ(counts.entered, 0);
}

TEST_F(ScenePanelTest, TheLocalMatchContainerLoadsLaterAndFindsEveryPanelByName) {
    // LoadedModuleUI is not used here because the test has to look at the root between Initialize
    // and the end of the load.
    auto moduleUI = std::make_unique<BasicPlayModuleUI>(root);
    ASSERT_TRUE(moduleUI->Initialize());
    // Until the container has loaded, the state reaches the root's list without it; the
    // comparison follows beside it (the prompts are the container's screens).
    EXPECT_FALSE(moduleUI->basicPlayUI);
    // Compares the pointers themselves and their order. The comparison panel is in the list from
    // the start and the container is appended when it arrives, so the later check expects the
    // comparison panel first.
    EXPECT_EQ(root->gameStateUI()->gsUIs, std::vector<Match::IGameStateUI*>{&moduleUI->playerCompareUI});
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return static_cast<bool>(moduleUI->basicPlayUI); }, 10));
    engine::Ref<BasicPlayUI> container = moduleUI->basicPlayUI;
    EXPECT_EQ(root->modulePlayUI(), container);
    EXPECT_EQ(root->gameStateUI()->gsUIs,
              (std::vector<Match::IGameStateUI*>{&moduleUI->playerCompareUI, container.Get()}));
    EXPECT_EQ(CountLog("find failed"), 0);
    EXPECT_EQ(CountLog("component load failed"), 0);

    // Every slot filled by its child of the same name; only the heads-up container shown.
    for (int slot = 0; slot < static_cast<int>(BasicPlayUI::UI::Max); ++slot) {
        const std::string name = engine::EnumName(static_cast<BasicPlayUI::UI>(slot));
        engine::Ref<UIBase> panel = container->At(slot);
        ASSERT_TRUE(panel) << name;
        EXPECT_EQ(panel->gameObject()->Name(), name);
        EXPECT_EQ(Shown(panel), slot == 0) << name;
    }
    EXPECT_EQ(root->uiGamePlay(), container->At<GamePlayUI>(0));
    EXPECT_TRUE(root->uiRunnerCtrl());
    EXPECT_TRUE(root->uiDefenderCtrl());
    engine::Ref<ActionPlayUI> action = root->uiActionPlay();
    ASSERT_TRUE(action);
    EXPECT_EQ(root->At(static_cast<int>(GamePlaySceneUI::UIType::StadiumDisplay)), nullptr) << "no match: no stadium display";

    engine::Ref<GamePlayUI> hud = root->uiGamePlay();
    // The names stand in slot order, and the index is used for both the lookup and the visibility
    // check. Of the five, slot 4, GameBottomUI, is the one that shows after loading.
    const char* hudNames[] = {"StadiumIntroUI", "TeamIntroUI", "MatchResultUI", "GameTopUI", "GameBottomUI"};
    for (int slot = 0; slot < 5; ++slot) {
        ASSERT_TRUE(hud->At(slot)) << hudNames[slot];
        EXPECT_EQ(hud->At(slot)->gameObject()->Name(), hudNames[slot]);
        EXPECT_EQ(Shown(hud->At(slot)), slot == 4) << hudNames[slot];
    }
    EXPECT_EQ(hud->bottomUI, hud->At(4));

    for (int slot = 0; slot < static_cast<int>(ActionPlayUI::UI::Max); ++slot) {
        const auto which = static_cast<ActionPlayUI::UI>(slot);
        ASSERT_TRUE(action->At(slot)) << engine::EnumName(which);
        // Slot 5 is the exception to the naming rule: its child object is called InningChangeUI,
        // so it is not compared with the enumerator's name.
        EXPECT_EQ(action->At(slot)->gameObject()->Name(), slot == 5 ? "InningChangeUI" : engine::EnumName(which));
        EXPECT_FALSE(Shown(action->At(slot))) << engine::EnumName(which);
    }
    EXPECT_TRUE(action->At<GameAlarmUI>(12));
    // The alarmUI shortcut has to be the same object as slot 12, not a second alarm.
    EXPECT_EQ(action->alarmUI, action->At<GameAlarmUI>(12));

    // Destroyed with its module UI: the container gone, the root's list empty.
    moduleUI->Destroy();
    // A frame runs before the checks. The test still holds its Ref to the container, yet the Ref
    // has to read false, since holding one does not keep a destroyed object alive.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(container);
    EXPECT_FALSE(root->modulePlayUI());
    EXPECT_TRUE(root->gameStateUI()->gsUIs.empty());
}

// Entries reach every panel down the path; updates and exits only panels whose object is active.
TEST_F(ScenePanelTest, TheStatePathEntersEveryPanelAndUpdatesOnlyActiveOnes) {
    auto moduleUI = LoadedModuleUI();
    engine::Ref<GamePlayUI> hud = root->uiGamePlay();
    ASSERT_TRUE(hud);
    engine::Ref<ProbePanel> shown = engine::Object::CreateUI("Shown")->AddComponent<ProbePanel>();
    engine::Ref<ProbePanel> hidden = engine::Object::CreateUI("Hidden")->AddComponent<ProbePanel>();
    hidden->SetActive(false);
    // The probes sit in the innermost list, that of the heads-up container, while the calls below
    // are made on the module UI. A count therefore goes up only if the call passed through every
    // level between them.
    hud->stateUIs->Add(shown.Get());
    hud->stateUIs->Add(hidden.Get());
    moduleUI->OnEnter(GameStateType::Ready2Hit);
    moduleUI->OnUpdate(GameStateType::Ready2Hit);
    moduleUI->OnExit(GameStateType::Ready2Hit);
    EXPECT_EQ((std::vector<int>{shown->enters, shown->updates, shown->exits}), (std::vector<int>{1, 1, 1}));
    // The inactive probe gets the entry but neither the update nor the exit, so a panel must not
    // count on an exit to undo what it did on entry while its object was off.
    EXPECT_EQ((std::vector<int>{hidden->enters, hidden->updates, hidden->exits}), (std::vector<int>{1, 0, 0}));
    // The list holds plain pointers, so the probes are taken out before teardown.
    hud->stateUIs->Clear();
}

TEST_F(ScenePanelTest, TheActionPlayContainerShowsInPlayedOrWatchedMatchesOnly) {
    auto moduleUI = LoadedModuleUI();
    engine::Ref<ActionPlayUI> action = root->uiActionPlay();
    ASSERT_TRUE(action);
    engine::Ref<ProbePanel> screen = engine::Object::CreateUI("Screen")->AddComponent<ProbePanel>();
    action->GameStateUI->Add(screen.Get());
    Match::GameManager& match = Start(PlayModuleType::Basic_AI);
    struct Case {
        PlayModuleType module;
        bool shown;
    };
    // Max: no module runs.
    const Case cases[] = {{PlayModuleType::Basic_AI, true},  {PlayModuleType::SinglePlay, true},
                          {PlayModuleType::SingleView, true}, {PlayModuleType::Max, false}};
    // The cases run in order on one match. Basic_AI needs no change because Start has just set it
    // up, the two single modes are forced in, and Max is reached by dropping the current module,
    // after which curModuleType reports Max.
    for (const Case& c : cases) {
        if (c.module == PlayModuleType::Max)
            match.gameModule->curModule.reset();
        else if (c.module != PlayModuleType::Basic_AI)
            match.ChangeModule(c.module, true);
        ASSERT_EQ(match.curModuleType(), c.module);
        // The probe's counters run on across the cases, so each case compares the difference. For
        // Max, enters grows by 0 and updates by 1: the show rule holds back entries but not
        // updates.
        const int entered = screen->enters, updated = screen->updates;
        action->OnEnter(GameStateType::Ready2Hit);
        action->OnUpdate(GameStateType::Ready2Hit);
        EXPECT_EQ(action->isShow(), c.shown) << engine::EnumName(c.module);
        EXPECT_EQ(screen->enters - entered, c.shown ? 1 : 0) << engine::EnumName(c.module);
        EXPECT_EQ(screen->updates - updated, 1) << "updates pass while hidden: " << engine::EnumName(c.module);
    }
    action->GameStateUI->Del(screen.Get());
}

TEST_F(ScenePanelTest, TheTimeOutShowsThePauseScreenAndPausesALocalMatch) {
    auto moduleUI = LoadedModuleUI();
    engine::Ref<ActionPlayUI> action = root->uiActionPlay();
    ASSERT_TRUE(action && action->gamePauseUI);
    Match::GameManager& match = Start(PlayModuleType::Basic_AI);
    EXPECT_FALSE(action->gamePauseUI->isShow());
    // The time-out must do two separate things: open a pause screen that takes input and blocks
    // what lies behind it, and set the pause flag of the match.
    action->OnTime();
    EXPECT_TRUE(action->gamePauseUI->isShow());
    EXPECT_TRUE(action->gamePauseUI->interactable());
    EXPECT_TRUE(action->gamePauseUI->blockRaycast());
    EXPECT_TRUE(match.gameInfo->pause);

    // The player change opens a substitution through the running match: a local one pauses in
    // the Pause state.
    match.gameInfo->pause = false;
    // The flag was lowered by hand just above, so the substitution starts from a running match and
    // not from the time-out's pause.
    action->OnChangePlayer();
    // The match is stepped once before the state is read, so that it can move to Pause.
    Step();
    EXPECT_EQ(match.GetGameState(), GameStateType::Pause);
    EXPECT_TRUE(match.gameInfo->isMyPause);
}

} // namespace
