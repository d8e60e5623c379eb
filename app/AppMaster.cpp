/*
 * Handles start-up, the back key and quitting for the whole application. appMgr creates the
 * application object once and hands out the same one afterwards, and OnBack offers the key to one
 * receiver after another until it is taken.
 */
#include "app/AppMaster.h"

#include "app/AppConfig.h"
#include "app/AppScene.h"
#include "app/AppSound.h"
#include "app/AppString.h"
#include "app/GameSetting.h"
#include "engine/core/Application.h"
#include "net/VPSDK.h"
#include "ui/UIManager.h"

void AppMaster::Initialize() {
    GameSetting::Initialize();
    AppConfig::Setting();
    AppString::Initialize();
}

engine::Ref<g_AppManager> AppMaster::appMgr() {
    if (!m_appMgr) {
        engine::Ref<engine::Object> app = engine::Object::Create("[App]");
        m_appMgr = app->AddComponent<g_AppManager>();
        engine::Object::KeepAcrossLoads(app);
    }
    return m_appMgr;
}

bool AppMaster::OnBack() {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    // An open panel lies over the scene, so it gets the key first; the scene must not react while
    // a panel still closes.
    if (root && root->Shuts()) {
        AppSound::PlayUISound(UIEffectSound::Cancel);
        return true;
    }
    engine::Ref<IScene> scene = AppScene::scene();
    if (scene && scene->OnBack()) {
        AppSound::PlayUISound(UIEffectSound::Cancel);
        return true;
    }
    AppScene::Instance()->Back(false);
    return true;
}

void AppMaster::ShowGameExit() { Vark::Platform::VPSDK::ShowBanner("end"); }

void AppMaster::OnForceQuit(MsgID result) {
    if (result == MsgID::Ok) ShowGameExit();
}

// The program starts no thread of its own, so there is nothing to release before the kill.
void AppMaster::ForceQuit() {
    engine::Application::KillProcess();
    // Reached only if the kill returns, and then asks for an ordinary quit.
    engine::Application::Quit();
}

void AppMaster::OnUpdateVersion(MsgID) { ForceQuit(); }
