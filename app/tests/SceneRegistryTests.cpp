/*
 * Checks how scene changes fill and empty the back stack, first on TSceneManager with a small set
 * of pages, then on AppScene with the engine loading real scenes. In the second part the fixture
 * registers a builder for each scene type that creates a bare TestScene, which hands itself to the
 * registry when it starts. The registry switches to a new scene at once, but the engine needs
 * frames to load it, so tests run frames before they look at the active scene. Simulated presses
 * of the back key go to the front panel, then to the scene, then to the back stack. TestScene's
 * static switch and counter are shared by all its instances and set back before each test.
 */
#include "app/AppMaster.h"
#include "app/AppMove.h"
#include "app/AppScene.h"
#include "app/AppSound.h"
#include "app/tests/SoundTestSupport.h"
#include "app/TSceneManager.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "testing/EngineFixture.h"
#include "ui/UIManager.h"

#include <string>
#include <vector>

namespace {

// ---- the back stack on its own

ENGINE_ENUM(Page, (Root, 0), (Menu, 1), (Manage, 2), (Shop, 3), (Mode, 4), (Match, 5))

class PageState : public TSceneManager<Page>::IScene {
public:
    // The two flags decide what a change does to the stack: reaching a root page empties it, and
    // leaving a back page pushes that page.
    PageState(bool root, bool back) : root_(root), back_(back) {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    bool isRootScene() const override { return root_; }
    bool isBackScene() const override { return back_; }

private:
    bool root_, back_;
};

// Covers the combinations the stack has to tell apart: Menu is both root and back, Manage and Shop
// are back pages only, and Mode and Match are neither, so leaving them pushes nothing.
TSceneManager<Page> MakePages() {
    TSceneManager<Page> pages(8);
    pages.Add(Page::Root, std::make_shared<PageState>(true, false));
    pages.Add(Page::Menu, std::make_shared<PageState>(true, true));
    pages.Add(Page::Manage, std::make_shared<PageState>(false, true));
    pages.Add(Page::Shop, std::make_shared<PageState>(false, true));
    pages.Add(Page::Mode, std::make_shared<PageState>(false, false));
    pages.Add(Page::Match, std::make_shared<PageState>(false, false));
    return pages;
}

TEST(TSceneManagerTest, BackStackFollowsRootAndBackScenes) {
    struct Step {
        Page to;
        bool force;
        std::vector<Page> stack;
    };
    // Each row starts from the stack the row before it left, so the order matters. Going from Shop
    // to Manage turns Menu, Manage into Menu, Shop: the old entry of the target is taken out and
    // the page being left is pushed.
    const Step steps[] = {
        {Page::Menu, false, {}},
        {Page::Manage, false, {Page::Menu}},
        {Page::Shop, false, {Page::Menu, Page::Manage}},
        {Page::Manage, false, {Page::Menu, Page::Shop}},         // its own entry removed, the shop pushed
        {Page::Manage, true, {Page::Menu, Page::Shop, Page::Manage}},  // a forced reload pushes itself
        {Page::Mode, false, {Page::Menu, Page::Shop, Page::Manage, Page::Manage}},
        {Page::Match, false, {Page::Menu, Page::Shop, Page::Manage, Page::Manage}},  // from a non-back scene
        {Page::Menu, false, {}},                                  // a root empties it
    };
    TSceneManager<Page> pages = MakePages();
    for (const Step& step : steps) {
        EXPECT_TRUE(pages.Change(step.to, step.force)) << engine::EnumName(step.to);
        EXPECT_EQ(pages.sceneStack, step.stack) << engine::EnumName(step.to);
    }
    // Menu is already the current page, and without force a change to it is refused.
    EXPECT_FALSE(pages.Change(Page::Menu, false));
}

TEST(TSceneManagerTest, ReturnPopsAndForcesTheChange) {
    TSceneManager<Page> pages = MakePages();
    pages.Change(Page::Menu, false);
    pages.Change(Page::Manage, false);
    pages.Change(Page::Shop, false);
    // The stack is Menu, Manage while Shop is current. Return takes Manage off and goes there,
    // leaving a count of 1. Shop is not pushed although it is a back page, or the next Return
    // would lead to it again instead of Menu.
    ASSERT_TRUE(pages.Return());
    EXPECT_EQ(pages.currentScene(), Page::Manage);
    EXPECT_EQ(pages.stackCount(), 1);
    ASSERT_TRUE(pages.Return());
    EXPECT_EQ(pages.currentScene(), Page::Menu);
    EXPECT_EQ(pages.stackCount(), 0);
    // With the stack empty there is nowhere to go, and Return says so instead of changing the
    // page.
    EXPECT_FALSE(pages.Return());
}

// ---- the registry with engine scenes

class TestScene : public engine::Cloneable<TestScene>, public IScene {
public:
    // The registry learns of the running scene through this call, so a test has to let frames pass
    // after a load before the scene can be asked about the back key.
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override {
        ++backCalls;
        return handlesBack;
    }
    bool OnMove(int, int) override { return false; }
    // Static because the scene objects are made by the registered builders, where a test has no
    // instance to set up in advance.
    static inline bool handlesBack = false;
    static inline int backCalls = 0;
};

// A panel of the main root that closes itself on the back key.
class ClosingPanel : public engine::Cloneable<ClosingPanel, UIBase> {
public:
    // True reports the press as handled, so neither the scene nor the back stack gets it.
    bool Shuts() override {
        SetActive(false);
        return true;
    }
};

class AppSceneTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        for (SceneType type : engine::EnumValues<SceneType>()) {
            if (type == SceneType::None) continue;
            const std::string name = engine::EnumName(type);
            // The builder runs later, when the scene is loaded, so it holds its own copy of the
            // name rather than a reference to the loop's local.
            engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<TestScene>(); });
        }
    }
    void SetUp() override {
        TestScene::handlesBack = false;
        TestScene::backCalls = 0;
        EngineFixture::SetUp();
        engine::Engine::Frame();  // the logo scene starts and registers
        engine::Ref<engine::Object> soundParent = engine::Object::Create("SoundParent");
        // A scene change in Single mode would otherwise remove this object together with the old
        // scene, and the sound with it.
        engine::Object::KeepAcrossLoads(soundParent);
        sound_test::StartAppSound(soundParent);
    }
    void TearDown() override {
        // Stopped before the engine goes down, in the reverse order of SetUp.
        sound_test::StopAppSound();
        EngineFixture::TearDown();
    }
    static engine::Ref<AppScene> Registry() { return AppScene::Instance(); }
    // Loads and runs frames until the new scene has started.
    static void Go(SceneType type, int subType = 0, bool force = false) {
        Registry()->Load(type, subType, force);
        engine::Engine::RunFrames(4);
    }
    // The key is down for a single frame. It is released afterwards without a further frame, so
    // the caller's next frame is the first to see it up.
    static void PressBack() {
        engine::InputSim::KeyDown(engine::KeyCode::Escape);
        engine::Engine::Frame();
        engine::InputSim::KeyUp(engine::KeyCode::Escape);
    }
};

TEST_F(AppSceneTest, TheFirstSceneAlignsTheRegistryWithTheEngine) {
    EXPECT_EQ(AppScene::sceneType(), SceneType::LogoScene);
    EXPECT_TRUE(LogContains("[SCENE] LogoScene enter!"));
    EXPECT_TRUE(AppScene::scene());
    // The registry took the logo scene over from the engine without a Load, so its own record of
    // the loaded type is still None while sceneType() already names the scene.
    EXPECT_EQ(Registry()->currentSceneType, SceneType::None);
    EXPECT_EQ(Registry()->gameObject()->Name(), "AppScene");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(AppSceneTest, ASceneChangeLoadsTheEngineSceneAndCallsBack) {
    std::vector<std::string> events;
    AppScene::OnChangeScene([&](SceneType type, int sub) { events.push_back(engine::EnumName(type) + std::to_string(sub)); });
    std::string loaded;
    // Slowed down on purpose, so that the check after the load shows the scale being put back to
    // 1.
    engine::Time::SetTimeScale(0.5f);
    Registry()->Load(SceneType::MainMenuScene, false, [&](const engine::Scene& scene) { loaded = scene.Name(); });
    // No frame has run yet: the type, the event and the log lines change inside Load, while the
    // engine still shows the logo scene.
    EXPECT_EQ(Registry()->currentSceneType, SceneType::MainMenuScene);
    EXPECT_EQ(events, (std::vector<std::string>{"MainMenuScene0"}));
    EXPECT_TRUE(LogContains("[SCENE] LogoScene exit!"));
    EXPECT_TRUE(LogContains("[SCENE] MainMenuScene enter!"));
    engine::Engine::Frame();  // prepared, held at 0.9
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "LogoScene");
    engine::Engine::Frame();  // activated, started, done
    EXPECT_EQ(loaded, "MainMenuScene");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);

    // A change to the running scene without force is refused silently.
    engine::Log::Clear();
    Registry()->Load(SceneType::MainMenuScene, false);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(AppSceneTest, BackReturnsThroughTheStackInTheSubPageLeft) {
    Go(SceneType::MainMenuScene);
    Go(SceneType::TeamManageScene, 2);
    Go(SceneType::ShopScene, 1);
    EXPECT_EQ(Registry()->stackCount(), 2);

    Registry()->Back(false);
    engine::Engine::RunFrames(4);
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "TeamManageScene");
    // The sub page given when the scene was opened comes back with it, here 2, and not the default
    // 0.
    EXPECT_EQ(Registry()->subSceneType(), 2);
    Registry()->Back(false);
    engine::Engine::RunFrames(4);
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "MainMenuScene");
    EXPECT_EQ(Registry()->stackCount(), 0);

    // Silenced first, so that the music heard after the next call must have been started by Back.
    AppSound::StopBGMSound();
    Registry()->Back(false);
    EXPECT_TRUE(sound_test::MenuMusicPlays());  // asked for even with nothing to return to
    EXPECT_EQ(AppScene::sceneType(), SceneType::MainMenuScene);
}

TEST_F(AppSceneTest, TheMatchSceneStopsTheMenuMusicAndPushesNothing) {
    Go(SceneType::MainMenuScene);
    Go(SceneType::BasicModeScene);
    AppSound::PlayRandomBGM();
    ASSERT_TRUE(sound_test::MenuMusicPlays());
    Go(SceneType::GamePlayScene);
    EXPECT_FALSE(sound_test::MenuMusicPlays());
    // Leaving the main menu pushed it, but the basic mode scene is not a back scene, so leaving it
    // for the match added nothing.
    EXPECT_EQ(Registry()->stackCount(), 1);  // the main menu only
    // Started again because the match scene is already running and the load below is refused; the
    // music has to stop even so.
    AppSound::PlayRandomBGM();
    Registry()->Load(SceneType::GamePlayScene, false);
    EXPECT_FALSE(sound_test::MenuMusicPlays());  // also when refused
}

TEST_F(AppSceneTest, PopupTargetsAndSubPagesAreRemembered) {
    Registry()->Load(SceneType::ShopScene, 1, 33, 2, 3, false);
    int mainTab = 0, subTab = 0;
    EXPECT_EQ(Registry()->GetPopupUI(mainTab, subTab), 33);
    EXPECT_EQ(mainTab, 2);
    EXPECT_EQ(subTab, 3);
    engine::Engine::RunFrames(4);
    AppScene::Change(0);
    EXPECT_TRUE(LogContains("[SCENE] ShopScene change sub scene (1>0)"));
    EXPECT_EQ(Registry()->subSceneType(), 0);
}

TEST_F(AppSceneTest, UnloadOnlyActsOnALoadedScene) {
    bool called = false;
    // The shop was not loaded, so the callback must stay silent even after several frames.
    Registry()->Unload(SceneType::ShopScene, [&] { called = true; });
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(called);

    // Loaded beside the logo scene, which a Single load would have replaced, so that there is
    // still a loaded scene to unload.
    Registry()->Load(SceneType::GamePlayScene, false, {}, engine::LoadSceneMode::Additive);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "GamePlayScene");
    Registry()->Unload(SceneType::LogoScene, [&] { called = true; });
    engine::Engine::RunFrames(4);
    EXPECT_TRUE(called);
    EXPECT_TRUE(LogContains("[AppScene] UnloadSceneAsync : LogoScene"));
    EXPECT_TRUE(LogContains("[AppScene] UnloadSceneAsync Complete."));
    EXPECT_FALSE(engine::Scenes::GetSceneByName("LogoScene").IsLoaded());
}

TEST_F(AppSceneTest, BackKeyPressesWithinHalfASecondAreIgnored) {
    AppMaster::appMgr();
    TestScene::handlesBack = true;
    // Each press lands one frame after its wait: waits of n - 1 frames put presses n frames apart.
    engine::Engine::RunFor(1.0);
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 1);
    engine::Engine::RunFrames(35);  // 0.6 s later
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 2);
    engine::Engine::RunFrames(23);  // 0.4 s later
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 2);
    engine::Engine::RunFrames(2);  // 0.45 s after the last accepted one
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 2);
    engine::Engine::RunFrames(5);  // 0.55 s after it
    // This press is 33 frames after the accepted one but just 6 after the last ignored one. It
    // counts, so ignored presses do not start the half second anew.
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 3);
    // Around the boundary: 29 frames after the last accepted press, then 31.
    engine::Engine::RunFrames(28);
    // At 60 frames a second the half second is 30 frames: 29 frames, about 0.48 s, are too few,
    // and 31, about 0.52 s, are enough.
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 3);
    engine::Engine::RunFrames(1);
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 4);
    EXPECT_EQ(sound_test::LastPlayed(), "Cancel");
}

TEST_F(AppSceneTest, BackKeyAsksTheFrontPanelThenTheSceneThenGoesBack) {
    AppMaster::appMgr();
    Go(SceneType::MainMenuScene);
    // Puts the main menu on the stack, so that the last press has somewhere to return to.
    Go(SceneType::UserInfoScene);

    engine::Ref<engine::Object> rootObject = engine::Object::CreateUI("MainUI");
    engine::Object::KeepAcrossLoads(rootObject);
    engine::Ref<UIManager> root = rootObject->AddComponent<UIManager>();
    root->NewBases(41);
    UIManager::uiMainMgr = root;
    engine::Ref<ClosingPanel> panel = root->Add<ClosingPanel>(7, engine::Object::CreateUI("Box"), {}, true, true);
    ASSERT_TRUE(panel);

    // The scene would take the press if it were asked, so a count of 0 after the first press shows
    // that the panel came first and ended it.
    TestScene::handlesBack = true;
    // A full second before each press keeps it clear of the half second in which presses are
    // ignored.
    engine::Engine::RunFor(1.0);
    PressBack();
    EXPECT_FALSE(panel->isActive());
    EXPECT_EQ(TestScene::backCalls, 0);

    engine::Engine::RunFor(1.0);
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 1);
    EXPECT_EQ(AppScene::sceneType(), SceneType::UserInfoScene);

    TestScene::handlesBack = false;
    const int sounds = sound_test::UISoundPlays();
    engine::Engine::RunFor(1.0);
    PressBack();
    EXPECT_EQ(TestScene::backCalls, 2);
    EXPECT_EQ(AppScene::sceneType(), SceneType::MainMenuScene);
    EXPECT_EQ(sound_test::UISoundPlays(), sounds);  // going back plays no sound
    // A static that outlives the test; cleared so that later tests do not find this root.
    UIManager::uiMainMgr = {};
}

TEST_F(AppSceneTest, MoveActionsRunByKey) {
    AppMove::Clear();
    AppMove::Action(12);
    EXPECT_TRUE(LogContains("[MOVE] action(12) isn't exites!"));
    AppMove::Add(12, std::make_shared<AppMove::MoveScene>(SceneType::ShopScene, 1));
    // A key can be taken once, even by another kind of action. The first one stays in place, as
    // the next call still opens the shop.
    EXPECT_THROW(AppMove::Add(12, std::make_shared<AppMove::MovePopup>()), engine::ArgumentException);
    AppMove::Action(12);
    // True without running a frame, because the registry switches inside the call.
    EXPECT_EQ(AppScene::sceneType(), SceneType::ShopScene);
    EXPECT_EQ(Registry()->subSceneType(), 1);
    AppMove::Clear();
}

} // namespace
