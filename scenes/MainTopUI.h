#pragma once
// MainTopUI: the top bar of the menu scenes, a static panel of the main UI root (slot 0). It
// keeps the page kind it shows and its callbacks.
#include "common/ScreenCalls.h"
#include "tables/CommonSceneType.h"
#include "ui/UIBase.h"

#include <functional>

class MainTopUI : public engine::Cloneable<MainTopUI, UIBase> {
public:
    using Callback = std::function<void()>;

    // Shows the top bar configured for that page kind.
    static void Active(CommonSceneType sceneType, Callback onBack = {}, Callback onClose = {});
    // When the bar exists: every setting back to its reset state, then hidden.
    static void Hide();
    // The money and user block filled again from the user model, and the notice mark; recorded
    // until the bar draws them.
    static void Refresh() { ScreenCalls::Record("MainTopUI.Refresh"); }
    static void RefreshNoti() { ScreenCalls::Record("MainTopUI.RefreshNoti"); }
    // The template "UI/In_Common/MainTopUI".
    static void RegisterTemplate();

    // Closes an open quick menu; the bar has none.
    bool Shuts() override { return false; }

    static inline engine::Ref<MainTopUI> instance;

    int sceneType = -1;
    int titleID = 0;
    bool isBackButton = false;
    bool isUserInfo = false;
    bool isExtraInfo = false;
    bool isBlockSceneChange = false;
    bool isShopButton = true;
    bool isInfoButton = true;
    bool isHomeButton = true;
    bool isQuickMenuButton = true;
    Callback onClickBack;
    Callback onClickClose;
    Callback onChangeLanguage;

private:
    void ResetSettings();
};
