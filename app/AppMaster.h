#pragma once
// AppMaster: the application master: settings, configuration and texts at every login start,
// the persistent application object "[App]", the back key, the exit banner and the forced quit.
#include "app/g_AppManager.h"
#include "ui/MsgType.h"

class AppMaster {
public:
    AppMaster() = delete;

    // GameSetting::Initialize, AppConfig::Setting, AppString::Initialize.
    static void Initialize();
    // The application object, created (and kept across scene loads) on first use.
    static engine::Ref<g_AppManager> appMgr();
    // The back key: the front panel of the main UI root, else the running scene, else the
    // previous scene. Always true.
    static bool OnBack();
    // The platform SDK's exit banner.
    static void ShowGameExit();
    static void OnForceQuit(MsgID result);
    // Ends the process.
    static void ForceQuit();
    static void OnUpdateVersion(MsgID result);

    static inline engine::Ref<g_AppManager> m_appMgr;
};
