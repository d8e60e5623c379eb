#pragma once
// MainTopUI: the one top bar of the menu scenes, a static panel of the main UI root (slot 0):
// the title, the user block (name, emblem, flag, picture), gold and cash, the extra item counters
// with their drop-down, and the back, home, quick-menu and settings buttons. A page configures it
// from its row of the top-menu table; one saved copy of the settings can be restored.
//
//   MainTopUI::Active(CommonSceneType::Shop);      // the row of the shop
//   MainTopUI::SavePrevInfo(); ... MainTopUI::LoadPrevInfo();
#include "common/ScreenCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/CommonSceneType.h"
#include "tables/CommonTopMenuTBL.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

#include <functional>
#include <vector>

class QuickMenuPageUI;

class MainTopUI : public engine::Cloneable<MainTopUI, UIBase> {
public:
    using Callback = std::function<void()>;

    // The bar's settings: what shows and the page's callbacks.
    class MainTopInfo {
    public:
        // Every field to its creation value except the gold and cash flags.
        void Reset();
        // The saved copy: the quick-menu, gold and cash flags on and the back button not blocked.
        MainTopInfo Clone() const;

        bool isActive = false;
        int sceneType = -1;
        int titleStringID = 0;
        bool isBackBtn = false;
        bool isShopEnable = true;
        bool isInfoEnable = true;
        bool isHomeBtn = true;
        bool isQuickMenuEnable = true;
        bool isUserInfoEnable = false;
        bool isGameMoneyEnable = true;
        bool isCashEnable = true;
        bool isEtcInfoEnable = true;
        bool isBlockSceneChange = false;
        Callback onBack;
        Callback onClose;
        Callback onChangeLanguge;
    };

    // Each does nothing without a bar.
    // Shows the bar configured by the page kind's row; without a row the bar hides and keeps
    // its settings.
    static void Active(CommonSceneType type, Callback onBack = {}, Callback onClose = {});
    static void Hide();
    // The user block and counters drawn again from the model (also recorded in ScreenCalls, so
    // the answers that refresh the bar can be followed).
    static void Refresh();
    // The notification hook: recorded, the bar shows no mark.
    static void RefreshNoti();
    static void CloseQuickMenu();
    static void SavePrevInfo();
    static void LoadPrevInfo();
    // The templates "UI/In_Common/MainTopUI" (with the quick menu), the option box, the
    // notification panel and the red dot.
    static void RegisterTemplate();

    void SetDefaultUI();
    void SetUserInfoState(bool show);
    void UpdateUserInfo();
    void SetTitle(int titleStringID);
    void SetGameMoneyState(bool show);
    void SetCashState(bool show);
    void SetEtcInfoState(bool show);
    void SetEtcItemInfo();
    void SetBackButtonState(bool show);
    void SetHomeButtonState(bool show);
    void SetQuickBtnState(bool show);
    void SetQuickMenuState(bool show);
    void BlockSceneChange(bool enabled);
    bool IsBlockSceneChange() const { return currTopInfo.isBlockSceneChange; }
    // The device back key: closes an open quick menu.
    bool Shuts() override;

    void OnBack();
    void OnHome();
    void OnUserInfo();
    void OnOption();
    void OnQuickMenu() { SetQuickMenuState(true); }
    void OnClose_QuickMenu() { SetQuickMenuState(false); }
    void OnEtcMoney();
    void OnCloseEtcMoney();

    // Binds the buttons of the template.
    void Awake() override;

    static inline engine::Ref<MainTopUI> instance;

    engine::Ref<engine::Button> button_Back;
    engine::Ref<engine::Image> image_Back;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Button> button_home;
    engine::Ref<engine::Image> img_home;
    engine::Ref<engine::Object> go_Gold;
    engine::Ref<engine::Image> img_GoldIcon;
    engine::Ref<engine::Text> text_Gold;
    engine::Ref<engine::Object> go_Cash;
    engine::Ref<engine::Image> img_CashIcon;
    engine::Ref<engine::Text> text_Cash;
    engine::Ref<engine::Object> go_QuickMenu;
    engine::Ref<engine::Button> btn_QuickMenu;
    engine::Ref<QuickMenuPageUI> quickmenuPageUI;
    engine::Ref<engine::Object> go_UserInfo;
    engine::Ref<engine::Image> img_ProfileIcon;
    engine::Ref<engine::Image> img_TeamLogo;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Image> img_Nation;
    engine::Ref<engine::Object> go_EtcInfo;
    engine::Ref<engine::Object> go_DropBoxInfo;
    UnitS::ItemCost units_MainItem;
    std::vector<UnitS::ItemCost> units_DropItems;
    // Buttons bound by the bar itself (the template's wiring).
    engine::Ref<engine::Button> btn_UserInfo;
    engine::Ref<engine::Button> btn_Option;
    engine::Ref<engine::Button> btn_CloseQuickMenu;
    engine::Ref<engine::Button> btn_EtcMoney;
    engine::Ref<engine::Button> btn_CloseEtcMoney;

    MainTopInfo currTopInfo;
    MainTopInfo prevTopInfo;
    CommonTopMenuData tblData;

private:
    // An item slot showing an item's small icon and owned count.
    static void ShowItem(const UnitS::ItemCost& unit, int itemTID);
};
