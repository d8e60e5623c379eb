#include "scenes/MainTopUI.h"

#include "ui/UITemplate.h"

void MainTopUI::Active(CommonSceneType type, Callback onBack, Callback onClose) {
    engine::Ref<MainTopUI> bar = instance;
    if (!bar) return;
    bar->sceneType = static_cast<int>(type);
    bar->onClickBack = std::move(onBack);
    bar->onClickClose = std::move(onClose);
    bar->SetActive(true);
}

void MainTopUI::Hide() {
    engine::Ref<MainTopUI> bar = instance;
    if (!bar) return;
    bar->ResetSettings();
    bar->SetActive(false);
}

void MainTopUI::ResetSettings() {
    isBackButton = false;
    isUserInfo = false;
    isExtraInfo = false;
    isBlockSceneChange = false;
    onClickClose = {};
    onChangeLanguage = {};
    onClickBack = {};
    sceneType = -1;
    titleID = 0;
    isShopButton = true;
    isInfoButton = true;
    isHomeButton = true;
    isQuickMenuButton = true;
}

void MainTopUI::RegisterTemplate() {
    UITemplate::Register("UI/In_Common/MainTopUI",
                         [](const engine::Ref<engine::Object>& panel) { panel->AddComponent<MainTopUI>(); });
}
