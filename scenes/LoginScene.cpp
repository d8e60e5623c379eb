#include "scenes/LoginScene.h"

#include "app/AppMaster.h"
#include "app/AppScene.h"
#include "app/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "net/NetworkManager.h"
#include "ui/MainUI.h"

void LoginScene::Awake() { engine::Log::SetEnabled(false); }

void LoginScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    AppMaster::Initialize();
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    NetworkManager::Initialize({});
    GameSetting::UpdateSetting(SettingType::TouchSens, kTouchSens);
    MainUI::SettingUI();
}
