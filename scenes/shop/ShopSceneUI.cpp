/*
 * Drives the shop's single-page container. Init must come first, since it finds the page that the
 * other methods test for. Active_MainUI fills the page before showing it, while back and sub-scene
 * clicks go on to the app scene and the running shop scene.
 */
#include "scenes/shop/ShopSceneUI.h"

#include "app/AppScene.h"
#include "engine/core/Log.h"
#include "scenes/MainTopUI.h"
#include "scenes/shop/ShopMainUI.h"
#include "scenes/shop/ShopScene.h"

void ShopSceneUI::Init() {
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    // Looked up by the enum value's name, the same name that ShopTemplates::BuildSceneUI gives the
    // page object.
    uiShopMain = AddByFind<ShopMainUI>(static_cast<int>(UIType::ShopMainUI),
                                       UIResc(engine::EnumName(UIType::ShopMainUI)), {});
    MainTopUI::Active(CommonSceneType::Shop);
}

void ShopSceneUI::ActiveUI(UIType type) {
    currUI = type;
    if (type != UIType::ShopMainUI) return;
    SetActiveAll(false);
    if (uiShopMain) uiShopMain->SetActive(true);
}

void ShopSceneUI::Active_MainUI() {
    if (!uiShopMain) return;
    uiShopMain->Apply();
    uiShopMain->SetActive(true);
}

void ShopSceneUI::OnBack() {
    if (engine::Ref<AppScene> app = AppScene::Instance()) app->Load(SceneType::MainMenuScene, false);
    engine::Log::Warning("OnBack");
}

void ShopSceneUI::OnClickSubSceneUI(int subSceneType) {
    if (engine::Ref<ShopScene> owner = scene()) owner->OnMove(subSceneType, 0);
}

engine::Ref<ShopScene> ShopSceneUI::scene() const { return ShopScene::Running(); }
