// The shop scene: its start asks for the goods list once and the answer fills and shows the main
// page; a failed answer keeps the goods; the back key by the scenes on the registry's stack; moves
// to its sub-scene; and what leaving it gives back.
#include "app/AppMaster.h"
#include "engine/core/Log.h"
#include "scenes/MainTopUI.h"
#include "scenes/shop/ShopSceneManager.h"
#include "scenes/shop/ShopSubScene.h"
#include "scenes/tests/ShopSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace shop_test;

class ShopSceneTest : public ShopFixture {};

TEST_F(ShopSceneTest, TheStartAsksForTheListOnceAndItsAnswerFillsAndShowsThePage) {
    engine::Ref<ShopScene> scene = OpenShop();
    ASSERT_TRUE(scene && scene->sceneUI && Page());
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "ShopScene");
    EXPECT_EQ(Sent(kListRequest), 1);
    EXPECT_FALSE(Page()->isActive()) << "nothing to show before the answer";
    EXPECT_TRUE(Blocks().empty());

    Answer(kListAnswer, ListAnswer({{11, 1}, {21, 2}, {22, 2}}));
    EXPECT_TRUE(Page()->isActive());
    EXPECT_EQ(Places(), (std::vector<std::string>{"Special: 11", "PlayerDraft: 21 22"}));
    EXPECT_EQ(Page()->uiCategoryTab->currTab, ShopCategoryType::Special);

    // Entering again sends a new request; until it is answered the store keeps the last list.
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    engine::Engine::RunFrames(4);
    net().ResetSendQ();
    OpenShop();
    EXPECT_EQ(Sent(kListRequest), 1);
    EXPECT_TRUE(ShopManager::Inst().GetGoodsData(22));
    EXPECT_FALSE(Page()->isActive());
}

TEST_F(ShopSceneTest, AFailedListAnswerShowsABoxAndKeepsTheGoods) {
    OpenShop();
    Answer(kListAnswer, ListAnswer({{11, 1}}));
    ASSERT_EQ(Places(), std::vector<std::string>{"Special: 11"});
    Page()->SetActive(false);
    ScreenCalls::Reset();
    Wire failed;
    failed.u8(3).u8(1);
    PutGoods(failed, 99, 1, kDraft);
    Answer(kListAnswer, failed);
    ASSERT_EQ(ScreenCalls::All().size(), 1u);
    EXPECT_EQ(ScreenCalls::All()[0].rfind("Box A_SHOP_LIST(3) title 2300046", 0), 0u) << ScreenCalls::All()[0];
    EXPECT_TRUE(ShopManager::Inst().GetGoodsData(11));
    EXPECT_FALSE(ShopManager::Inst().GetGoodsData(99));
    EXPECT_FALSE(Page()->isActive()) << "neither filled nor shown";
    EXPECT_EQ(Places(), std::vector<std::string>{"Special: 11"});
}

TEST_F(ShopSceneTest, TheBackKeyByTheScenesOnTheStack) {
    struct Case {
        const char* what;
        bool fromMenu, throughProfile;
        bool handled;
        const char* sceneAfter;
    };
    const Case cases[] = {
        {"the only scene", false, false, true, "MainMenuScene"},
        {"opened from the main menu", true, false, true, "MainMenuScene"},
        {"opened from the profile, itself opened from the main menu", true, true, false, "UserInfoScene"},
    };
    for (const Case& c : cases) {
        if (c.fromMenu) OpenMainMenu();
        if (c.throughProfile) {
            AppScene::Instance()->Load(SceneType::UserInfoScene, true);
            engine::Engine::RunFrames(4);
        }
        engine::Ref<ShopScene> scene = OpenShop();
        ASSERT_TRUE(scene) << c.what;
        engine::Log::Clear();
        EXPECT_EQ(scene->OnBack(), c.handled) << c.what;
        EXPECT_EQ(Lines("OnBack"), c.handled ? 1 : 0) << c.what;
        // The application's back key does the rest: a key the scene left goes back.
        if (!c.handled) AppScene::Instance()->Back(false);
        engine::Engine::RunUntil([&] { return Scene() == c.sceneAfter; }, 120);
        engine::Engine::RunFrames(2);
        EXPECT_EQ(Scene(), c.sceneAfter) << c.what;
    }
}

TEST_F(ShopSceneTest, MovesShowTheMainPageAndTheSubScenesStayEmpty) {
    engine::Ref<ShopScene> scene = OpenShop();
    ASSERT_TRUE(scene && Page());
    ShopSceneUI& ui = *scene->sceneUI.Get();
    // Another sub-scene is recorded and changes nothing.
    EXPECT_TRUE(scene->OnMove(7, 0));
    EXPECT_EQ(AppScene::Instance()->subSceneType(), 7);
    EXPECT_FALSE(Page()->isActive());
    // Main shows the page alone, also through the container's control.
    ui.OnClickSubSceneUI(static_cast<int>(ShopSubSceneType::Main));
    EXPECT_EQ(AppScene::Instance()->subSceneType(), 1);
    EXPECT_EQ(ui.currUI, ShopSceneUI::UIType::ShopMainUI);
    EXPECT_TRUE(Page()->isActive());

    // The sub-scene manager holds no state: its back key pops an empty stack.
    ASSERT_TRUE(scene->sceneMgr);
    EXPECT_FALSE(scene->sceneMgr->OnBack());
    EXPECT_EQ(scene->sceneMgr->GetCurrentScene<ShopSubScene>(ShopSubSceneType::None), nullptr);
    EXPECT_EQ(scene->sceneMgr->sceneUI(), scene->sceneUI);

    // A manager without a scene refuses; a sub-scene without one gives none of the scene's parts.
    engine::Log::Clear();
    ShopSceneManager lone;
    EXPECT_FALSE(lone.Initialize({}));
    EXPECT_EQ(Lines("[Shop] scene object is not!"), 1);
    ShopSubScene sub({}, ShopSubSceneType::Main, true, false);
    EXPECT_FALSE(sub.sceneUI());
    EXPECT_EQ(sub.sceneProtocol(), nullptr);
    EXPECT_EQ(sub.sceneMgr(), nullptr);
    EXPECT_FALSE(sub.Back());
    sub.Enter();
    sub.Exit();
    EXPECT_EQ(Lines("[ShopManage] SubScene.Main enter!"), 1);
    EXPECT_EQ(Lines("[ShopManage] SubScene.Main exit!"), 1);
}

TEST_F(ShopSceneTest, LeavingTheShopGivesItsHandlerAndPanelsBack) {
    OpenShop();
    Answer(kListAnswer, ListAnswer({{11, 1}}));
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    engine::Engine::RunFrames(4);
    EXPECT_FALSE(ShopScene::Running());
    EXPECT_FALSE(ShopScene::RunningMainPage());
    // A list answer now is no shop's: the page is gone and the goods stay in the store.
    engine::Log::Clear();
    Answer(kListAnswer, ListAnswer({{12, 1}}));
    EXPECT_EQ(Lines("[ Shop ]"), 0);
    // A purchase answer outside the shop refreshes no page.
    Wire bought;
    bought.u8(0).u8(0).i32(11).u8(1).i64(10).u8(0).u8(0).u8(0);
    Answer(kBuyAnswer, bought);
    EXPECT_FALSE(ShopScene::RunningMainPage());
}

} // namespace
