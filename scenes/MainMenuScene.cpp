/*
 * Runs the main menu from start to teardown. Start registers the scene and makes sure the
 * application data exists before Initialize draws the page, sets up the protocol object and asks
 * the server for the sync. OnDestroy undoes this, protocol first.
 */
#include "scenes/MainMenuScene.h"

#include "app/AppData.h"
#include "app/AppMaster.h"
#include "app/AppScene.h"
#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "net/GProtocol.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/protocol/MainMenuSceneProtocol.h"
#include "ui/MainUI.h"
#include "ui/boxes/BroadcastUI.h"

void MainMenuScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    AppSound::PlayRandomBGM();
    if (!AppData::isValid) {
        AppData::Initialize();
        MainUI::SettingUI();
    }
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    Initialize();
}

bool MainMenuScene::Initialize() {
    if (sceneUI) {
        // Init finds the main page that ApplyPage then draws, so the two cannot change places.
        sceneUI->Init();
        sceneUI->ApplyPage();
    }
    // The protocol object is set up before the request goes out, so it is there when the answer
    // comes.
    sceneProtocol = std::make_shared<MainMenuSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
    BroadcastUI::Active(true);
    Net::GProtocol::OnSend_R_GAME_INFO_SYNC();
    return true;
}

void MainMenuScene::OnDestroy() {
    sceneProtocol.reset();
    if (!sceneUI) return;
    // The page is reached through sceneUI, so it is cleared before that reference is dropped.
    if (sceneUI->uiMainPage) sceneUI->uiMainPage->Clear();
    sceneUI = {};
    MainUI::CleanUIs();
}

bool MainMenuScene::OnBack() {
    if (isBackLock) engine::Log::Info("[TEST] Back Key is Locked.");
    else AppMaster::ShowGameExit();
    return true;
}
