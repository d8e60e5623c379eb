/*
 * Drives the shop scene from start to teardown. Start registers the scene and makes sure the
 * application data exists, then Initialize builds the sub-scene manager, the protocol and the
 * pages in that order and ends by requesting the goods list. Page changes go through the scene
 * registry: the sub-scene is recorded there and AdjustScene reads it back. Destroy releases the
 * same objects and can run again without harm to those already released.
 */
#include "scenes/shop/ShopScene.h"

#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameSetting.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "net/PacketChecker.h"
#include "scenes/protocol/ShopSceneProtocol.h"
#include "scenes/shop/ShopSceneManager.h"
#include "scenes/shop/ShopSceneUI.h"
#include "scenes/shop/ShopTemplates.h"
#include "scenes/shop/WithdrawalUI.h"
#include "ui/MainUI.h"

void ShopScene::Start() {
    // Registered first, because AdjustScene and Running reach the scene through this registry.
    if (engine::Ref<AppScene> app = AppScene::Instance()) app->Push(engine::Ref<IScene>(this));
    // Started without the login scene.
    if (!AppData::isValid) {
        AppData::Initialize();
        MainUI::SettingUI();
    }
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    Initialize();
}

void ShopScene::Update() {
    if (sceneMgr) sceneMgr->Update();
}

bool ShopScene::Initialize() {
    PacketChecker::UnlockAll();
    sceneMgr = std::make_shared<ShopSceneManager>();
    // Destroy copes with this early end: a manager that got no scene is not bound and skips its
    // own teardown.
    if (!sceneMgr->Initialize(engine::Ref<ShopScene>(this))) return false;
    sceneProtocol = std::make_shared<ShopSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
    // Remembered because the handle may already read as none in Destroy, where the main UI must
    // still be cleaned.
    hasSceneUI = static_cast<bool>(sceneUI);
    if (sceneUI) {
        sceneUI->Init();
        // Loaded only while no address is stored, so a later visit does not fetch it again.
        if (GameSetting::GetSetting_Int(SettingType::Language) == static_cast<int>(GameSetting::LANGUAGE::KOR) &&
            !WithdrawalUI::withdrawalURL)
            engine::StartRoutine(engine::Ref<engine::Component>(sceneUI.Get()),
                                 WithdrawalUI::AsyncLoadJson(WithdrawalUI::DocumentAddress()));
    }
    AdjustScene();
    // Sent last, when the protocol is bound and the pages stand ready for the answer.
    sceneProtocol->OnSend_R_SHOP_LIST();
    return true;
}

void ShopScene::Destroy() {
    if (sceneMgr) {
        sceneMgr->Destroy();
        sceneMgr.reset();
    }
    if (sceneProtocol) {
        sceneProtocol->Destroy();
        sceneProtocol.reset();
    }
    // The container may go down in the same teardown as the scene object.
    if (sceneUI) sceneUI->Clear();
    if (sceneUI || hasSceneUI) MainUI::CleanUIs();
    sceneUI = {};
    hasSceneUI = false;
    engine::Resources::UnloadUnused();
}

bool ShopScene::OnBack() {
    if (sceneMgr && sceneMgr->OnBack()) return true;
    engine::Ref<AppScene> app = AppScene::Instance();
    if (app && app->stackCount() > 1) return false;
    ShopSceneUI::OnBack();
    return true;
}

bool ShopScene::OnMove(int subScene, int) {
    if (!sceneMgr) return false;
    // Must precede AdjustScene, which reads the recorded sub-scene.
    AppScene::Change(subScene);
    AdjustScene();
    return true;
}

void ShopScene::AdjustScene() {
    engine::Ref<AppScene> app = AppScene::Instance();
    if (!app || !sceneUI) return;
    if (app->subSceneType() == static_cast<int>(ShopSubSceneType::Main)) sceneUI->ActiveUI(ShopSceneUI::UIType::ShopMainUI);
}

engine::Ref<ShopScene> ShopScene::Running() { return engine::Ref<ShopScene>::Cast(AppScene::scene()); }

engine::Ref<ShopMainUI> ShopScene::RunningMainPage() {
    engine::Ref<ShopScene> scene = Running();
    return scene && scene->sceneUI ? scene->sceneUI->uiShopMain : engine::Ref<ShopMainUI>();
}

engine::Ref<ShopScene> ShopScene::BuildScene() {
    engine::Ref<ShopScene> scene = engine::Object::Create("ShopScene")->AddComponent<ShopScene>();
    // Initialize reads sceneUI, so it has to be set before Start runs.
    scene->sceneUI = ShopTemplates::BuildSceneUI();
    return scene;
}
