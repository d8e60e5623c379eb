#pragma once
// ShopSceneUI: the shop scene's page container of one slot, the main page, which it takes from
// its child "ShopMainUI". It shows the shop's top bar; the main page shows once the goods list
// has filled it.
#include "engine/core/Enum.h"
#include "ui/UIManager.h"

class ShopScene;
class ShopMainUI;

class ShopSceneUI : public engine::Cloneable<ShopSceneUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (ShopMainUI, 0), (Max, 1))

    // One slot, the container's set-up, the main page found (hidden), the shop's top bar.
    void Init() override;

    // Remembers the slot; for the main page hides every slot panel and shows the page.
    void ActiveUI(UIType type);
    // Fills the main page from the goods store, then shows it; nothing without the page.
    void Active_MainUI();
    // Loads the main menu.
    static void OnBack();
    // Asks the running shop scene for that sub-scene.
    void OnClickSubSceneUI(int subSceneType);

    // The running scene when it is the shop.
    engine::Ref<ShopScene> scene() const;

    engine::Ref<ShopMainUI> uiShopMain;
    UIType currUI = UIType::ShopMainUI;
};
