/*
 * Connects the running main menu's page with callers that hold no reference to it. Init publishes
 * the object as instance and finds the page, and the static Apply and RefreshTodoList go through
 * that instance. A record that comes while there is no instance or page is dropped, not kept for
 * later.
 */
#include "scenes/MainMenuSceneUI.h"

#include "scenes/MainTopUI.h"

void MainMenuSceneUI::Init() {
    instance = engine::Ref<MainMenuSceneUI>(this);
    // The slots are made before AddByFind puts the page into one.
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    uiMainPage = AddByFind<MainMenu::MainPageUI>(static_cast<int>(UIType::MainPageUI),
                                                UIResc(engine::EnumName(UIType::MainPageUI)), gameObject(), true);
    MainTopUI::Active(CommonSceneType::MainMenu);
}

void MainMenuSceneUI::OnDestroy() {
    // A newer scene UI may already have taken over instance; the old one must not clear it.
    if (instance.Get() == this) instance = {};
}

void MainMenuSceneUI::ApplyPage() {
    if (uiMainPage) uiMainPage->Apply();
}

void MainMenuSceneUI::Apply() {
    ++applyCount;
    if (instance) instance->ApplyPage();
}

void MainMenuSceneUI::RefreshTodoList(const Net::MainToDoListData& data) {
    if (instance && instance->uiMainPage) instance->uiMainPage->RefreshTodoList(data);
}
