#pragma once
// MainMenuSceneUI: the main menu's scene UI, a container of three slots of which the first holds
// the main page (its child "MainPageUI"); it shows the top bar for the main menu.
#include "engine/core/Enum.h"
#include "engine/ui/Image.h"
#include "scenes/MainMenu/MainPageUI.h"
#include "ui/UIManager.h"

namespace Net {
class MainToDoListData;
}

class MainMenuSceneUI : public engine::Cloneable<MainMenuSceneUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (MainPageUI, 0), (MenuPageUI, 1), (MainMenuTopBarUI, 2), (Max, 3))

    void Init() override;
    void Clear() override {}
    void OnDestroy() override;

    // The running main menu's page applied again (the language settings ask for it); counted in
    // applyCount, also while no main menu runs.
    static void Apply();
    // Hands the record to the running main menu's page.
    static void RefreshTodoList(const Net::MainToDoListData& data);
    static inline int applyCount = 0;
    // The scene UI of the running main menu.
    static inline engine::Ref<MainMenuSceneUI> instance;

    void ApplyPage();

    engine::Ref<MainMenu::MainPageUI> uiMainPage;
    // Background art of the scene data.
    engine::Ref<engine::Object> unitBlender;
    engine::Ref<engine::Image> image_BG;
};
