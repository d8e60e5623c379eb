/*
 * Runs the top bar shared by the scenes. Active looks up the scene type's table row and passes its
 * flags to setters that show or hide the parts. Many of those setters also note their state in
 * currTopInfo, which SavePrevInfo copies aside and LoadPrevInfo applies again. The static
 * operations work on instance and skip the bar when there is none. Button clicks arrive through
 * the handlers bound in Awake, where the back and home buttons first look for an action stored by
 * the scene.
 */
#include "scenes/MainTopUI.h"

#include "app/AppMaster.h"
#include "app/AppScene.h"
#include "app/AppSound.h"
#include "model/ItemManager.h"
#include "model/ItemsUtility.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "scenes/Option/OptionUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "tables/ItemTBL.h"
#include "ui/UIUtil.h"
#include "ui/color/ColorSetterUtil.h"

namespace {

constexpr float kHomeShownAlpha = 1.0f;
constexpr float kHomeDimmedAlpha = 0.1f;
constexpr const char* kItemAtlas = "SmallItemIcon";

// Ties a button to a member function of the bar. A missing button is skipped, so a layout may
// leave some out, and the bar is checked again at the click.
void Bind(const engine::Ref<engine::Button>& button, const engine::Ref<MainTopUI>& bar, void (MainTopUI::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([bar, handler] {
        if (bar) (bar.Get()->*handler)();
    });
}

} // namespace

// ---- settings record

void MainTopUI::MainTopInfo::Reset() {
    isActive = false;
    isBackBtn = false;
    isUserInfoEnable = false;
    isEtcInfoEnable = false;
    isBlockSceneChange = false;
    // Stands for no scene type; Active overwrites it with the value of its type.
    sceneType = -1;
    titleStringID = 0;
    // These four parts count as shown unless a setter says otherwise, unlike the flags above,
    // which start off.
    isShopEnable = true;
    isInfoEnable = true;
    isHomeBtn = true;
    isQuickMenuEnable = true;
    onBack = nullptr;
    onClose = nullptr;
    onChangeLanguge = nullptr;
}

MainTopUI::MainTopInfo MainTopUI::MainTopInfo::Clone() const {
    MainTopInfo copy;
    copy.isActive = isActive;
    copy.sceneType = sceneType;
    copy.titleStringID = titleStringID;
    copy.isBackBtn = isBackBtn;
    copy.isShopEnable = isShopEnable;
    copy.isInfoEnable = isInfoEnable;
    copy.isUserInfoEnable = isUserInfoEnable;
    copy.isEtcInfoEnable = isEtcInfoEnable;
    copy.isHomeBtn = isHomeBtn;
    copy.onBack = onBack;
    copy.onClose = onClose;
    copy.onChangeLanguge = onChangeLanguge;
    return copy;
}

// ---- static operations

void MainTopUI::Active(CommonSceneType type, Callback onBack, Callback onClose) {
    engine::Ref<MainTopUI> bar = instance;
    if (!bar) return;
    // A scene type without a table row gets no bar: it is hidden, and the old settings stay in
    // currTopInfo.
    const CommonTopMenuData* row = CommonTopMenuTBL::GetData(type);
    if (!row) {
        bar->SetActive(false);
        return;
    }
    bar->SetActive(true);
    // Copied before the setters run, because SetEtcItemInfo takes its content items from tblData
    // and not from the row.
    bar->tblData = *row;
    // Has to come before the setters: they write their flags into currTopInfo, and a later Reset
    // would wipe them along with the callbacks.
    bar->currTopInfo.Reset();
    bar->currTopInfo.isActive = true;
    bar->currTopInfo.sceneType = static_cast<int>(type);
    bar->currTopInfo.onBack = std::move(onBack);
    bar->currTopInfo.onClose = std::move(onClose);

    bar->SetDefaultUI();
    bar->SetUserInfoState(row->isActiveUserInfo);
    bar->UpdateUserInfo();
    bar->SetTitle(row->naviNameStringTID);
    UIUtil::SetActive(bar->go_Gold, row->isActiveGameMoney);
    UIUtil::SetActive(bar->go_Cash, row->isActiveCash);
    // Comes after UpdateUserInfo, which can hide the item block but does not show it; the row's
    // flag is applied here.
    bar->SetEtcInfoState(row->isActiveContentItem);
    bar->SetBackButtonState(row->isActiveBackBtn);
    bar->SetHomeButtonState(row->isActiveHomeBtn);
    bar->SetQuickBtnState(row->isActiveQuickBtn);
    // The quick menu starts closed in a newly configured scene, even if it was open in the last
    // one.
    bar->SetQuickMenuState(false);
}

void MainTopUI::Hide() {
    engine::Ref<MainTopUI> bar = instance;
    if (!bar) return;
    // Also lets go of the stored callbacks and whatever they captured.
    bar->currTopInfo.Reset();
    bar->SetActive(false);
}

void MainTopUI::Refresh() {
    // Recorded even when there is no bar to update.
    ScreenCalls::Record("MainTopUI.Refresh");
    if (engine::Ref<MainTopUI> bar = instance) bar->UpdateUserInfo();
}

void MainTopUI::RefreshNoti() { ScreenCalls::Record("MainTopUI.RefreshNoti"); }

void MainTopUI::CloseQuickMenu() {
    engine::Ref<MainTopUI> bar = instance;
    if (!bar) return;
    bar->UpdateUserInfo();
    bar->SetQuickMenuState(false);
}

void MainTopUI::SavePrevInfo() {
    // There is one place for a saved state, so a second save before a load replaces the first.
    if (engine::Ref<MainTopUI> bar = instance) bar->prevTopInfo = bar->currTopInfo.Clone();
}

void MainTopUI::LoadPrevInfo() {
    engine::Ref<MainTopUI> bar = instance;
    if (!bar) return;
    const MainTopInfo copy = bar->prevTopInfo;
    bar->currTopInfo.Reset();
    bar->currTopInfo.isActive = copy.isActive;
    bar->SetActive(copy.isActive);
    // A bar that was hidden when saved is hidden again, and nothing else needs restoring.
    if (!copy.isActive) return;

    bar->currTopInfo.onBack = copy.onBack;
    bar->currTopInfo.onClose = copy.onClose;
    bar->SetDefaultUI();
    bar->SetUserInfoState(copy.isUserInfoEnable);
    bar->UpdateUserInfo();
    bar->SetTitle(copy.titleStringID);
    UIUtil::SetActive(bar->go_Gold, copy.isGameMoneyEnable);
    UIUtil::SetActive(bar->go_Cash, copy.isCashEnable);
    bar->SetEtcInfoState(copy.isEtcInfoEnable);
    bar->SetBackButtonState(copy.isBackBtn);
    bar->SetHomeButtonState(copy.isHomeBtn);
    bar->SetQuickBtnState(copy.isQuickMenuEnable);
    // The saved state is used up. Its isActive is now false, so another load without a new save
    // hides the bar.
    bar->prevTopInfo.Reset();
}

// ---- drawing

void MainTopUI::SetDefaultUI() {
    if (quickmenuPageUI) quickmenuPageUI->Init();
    engine::Ref<engine::SpriteAtlas> atlas = UIUtil::GetAtlas(kItemAtlas);
    UIUtil::SetImage(img_GoldIcon, atlas, Items::Utility::GetItemIconName(ItemTBL::goldTID(), false), false);
    UIUtil::SetImage(img_CashIcon, atlas, Items::Utility::GetItemIconName(ItemTBL::cashTID(), false), false);
}

// Draws the account's values afresh from the singletons, then the content items, so the owned
// counts follow along whenever the money is refreshed.
void MainTopUI::UpdateUserInfo() {
    const UserInfo& user = UserInfo::Inst();
    UIUtil::SetText(text_Name, user.accountName());
    UIUtil::SetImage(img_TeamLogo, Manage::Utility::GetSpriteTeamMark64(UserTeamManager::Inst().teamGroupTID), true);
    UIUtil::SetImage(img_Nation, UIUtil::GetAtlas("Flag"), Manage::Utility::GetNationIconName(user.accountNationTID()),
                     false);
    UIUtil::SetImage(img_ProfileIcon, UIUtil::GetAtlas("Profile"),
                     Manage::Utility::GetUserProfileIconName(user.accountProfileUID()), false);
    UIUtil::SetText(text_Gold, Manage::Utility::GetNumberString(user.gameMoney()));
    UIUtil::SetText(text_Cash, Manage::Utility::GetNumberString(user.cash()));
    SetEtcItemInfo();
}

void MainTopUI::SetTitle(int titleStringID) {
    // The id is noted even when it is below 1 and the title is left blank, so a saved state brings
    // back the blank title too.
    currTopInfo.titleStringID = titleStringID;
    UIUtil::SetText(text_Title, titleStringID < 1 ? std::string() : Manage::Utility::GetString(titleStringID));
}

void MainTopUI::ShowItem(const UnitS::ItemCost& unit, int itemTID) {
    UIUtil::SetActive(unit.go_Item, true);
    UIUtil::SetImage(unit.img_itemIcon, UIUtil::GetAtlas(kItemAtlas), Items::Utility::GetItemIconName(itemTID, false),
                     false);
    // An item the user does not own has no entry here and is shown with a count of 0.
    ItemManager::ItemPtr owned = ItemManager::Inst().GetItemByTID(itemTID);
    UIUtil::SetText(unit.txt_itemValue, Manage::Utility::GetNumberString(owned ? owned->itemCount() : 0));
}

// Shows the scene's content items: the first one in the main place, and the list from its start in
// the drop-down. With three items and two slots, the main place shows item 1, the slots show items
// 1 and 2, and item 3 is left out.
void MainTopUI::SetEtcItemInfo() {
    const std::vector<int>& items = tblData.lstContentItems;
    if (items.empty()) {
        UIUtil::SetActive(go_EtcInfo, false);
        return;
    }
    // Without a main place or any slots there is nowhere to draw, and the block stays as it is.
    if (!units_MainItem.go_Item || units_DropItems.empty()) return;
    ShowItem(units_MainItem, items.front());
    // Slots are hidden first, so a scene with one item does not keep showing the second and third
    // of the scene before.
    for (const UnitS::ItemCost& slot : units_DropItems) UIUtil::SetActive(slot.go_Item, false);
    // Content items beyond the drop-down's slots are not shown.
    for (size_t i = 0; i < items.size() && i < units_DropItems.size(); ++i) ShowItem(units_DropItems[i], items[i]);
}

// ---- flag setters

void MainTopUI::SetUserInfoState(bool show) {
    currTopInfo.isUserInfoEnable = show;
    UIUtil::SetActive(go_UserInfo, show);
}

void MainTopUI::SetGameMoneyState(bool show) { UIUtil::SetActive(go_Gold, show); }

void MainTopUI::SetCashState(bool show) { UIUtil::SetActive(go_Cash, show); }

void MainTopUI::SetEtcInfoState(bool show) {
    currTopInfo.isEtcInfoEnable = show;
    // Shown before it is filled: with an empty item list SetEtcItemInfo hides the block again, so
    // the reverse order would leave an empty block on screen.
    UIUtil::SetActive(go_EtcInfo, show);
    if (show) SetEtcItemInfo();
}

void MainTopUI::SetBackButtonState(bool show) {
    currTopInfo.isBackBtn = show;
    // The button stops taking clicks and its image is hidden; the two are switched together.
    if (button_Back) button_Back->interactable = show;
    UIUtil::SetActive(image_Back, show);
}

void MainTopUI::SetHomeButtonState(bool show) {
    currTopInfo.isHomeBtn = show;
    // A disabled home button stays faintly visible at 0.1 alpha instead of vanishing, and the next
    // line stops its clicks.
    UIUtil::SetAlpha(img_home, show ? kHomeShownAlpha : kHomeDimmedAlpha);
    if (button_home) button_home->interactable = show;
}

void MainTopUI::SetQuickBtnState(bool show) {
    currTopInfo.isQuickMenuEnable = show;
    UIUtil::SetActive(btn_QuickMenu, show);
}

void MainTopUI::SetQuickMenuState(bool show) {
    UIUtil::SetActive(go_QuickMenu, show);
    // The menu's page is applied on opening only; closing leaves its content alone.
    if (show && quickmenuPageUI) quickmenuPageUI->Apply();
}

void MainTopUI::BlockSceneChange(bool enabled) {
    if (button_Back) button_Back->interactable = !enabled;
    ColorSetterUtil::SetColorSetter(engine::Ref<engine::Selectable>(button_Back),
                                    enabled ? ColorSetter::State::Custom1 : ColorSetter::State::Custom0);
    // OnBack tests this flag itself, so a call that does not come from the button is held back
    // too.
    currTopInfo.isBlockSceneChange = enabled;
}

bool MainTopUI::Shuts() {
    // Returns true only if an open quick menu was closed, so the caller can tell whether there was
    // anything to shut.
    if (!go_QuickMenu || !go_QuickMenu->ActiveSelf()) return false;
    SetQuickMenuState(false);
    return true;
}

// ---- buttons

void MainTopUI::OnBack() {
    if (currTopInfo.isBlockSceneChange) return;
    AppSound::PlayUISound(UIEffectSound::Cancel);
    // A copy: the action may configure the bar again, replacing the stored one.
    const Callback action = currTopInfo.onBack;
    // A stored action replaces the application's own back handling; the two do not both run.
    if (action) action();
    else AppMaster::OnBack();
}

void MainTopUI::OnHome() {
    // The close action runs in any scene, the main menu included, and before the load. It is
    // copied because it may configure the bar again and replace onClose.
    const Callback action = currTopInfo.onClose;
    if (action) action();
    // Already in the main menu, so there is nothing to load.
    if (AppScene::sceneType() == SceneType::MainMenuScene) return;
    if (engine::Ref<AppScene> scenes = AppScene::Instance()) scenes->Load(SceneType::MainMenuScene, true);
}

void MainTopUI::OnUserInfo() {
    // The user info scene opens from the main menu only; elsewhere the click does nothing.
    if (AppScene::sceneType() != SceneType::MainMenuScene) return;
    if (engine::Ref<AppScene> scenes = AppScene::Instance()) scenes->Load(SceneType::UserInfoScene, true);
}

void MainTopUI::OnOption() { OptionUI::Open({}); }

void MainTopUI::OnEtcMoney() { UIUtil::SetActive(go_DropBoxInfo, true); }

void MainTopUI::OnCloseEtcMoney() { UIUtil::SetActive(go_DropBoxInfo, false); }

void MainTopUI::Awake() {
    // The listeners share this reference and test it at each click.
    const engine::Ref<MainTopUI> self(this);
    Bind(button_Back, self, &MainTopUI::OnBack);
    Bind(button_home, self, &MainTopUI::OnHome);
    Bind(btn_UserInfo, self, &MainTopUI::OnUserInfo);
    Bind(btn_Option, self, &MainTopUI::OnOption);
    Bind(btn_QuickMenu, self, &MainTopUI::OnQuickMenu);
    Bind(btn_CloseQuickMenu, self, &MainTopUI::OnClose_QuickMenu);
    Bind(btn_EtcMoney, self, &MainTopUI::OnEtcMoney);
    Bind(btn_CloseEtcMoney, self, &MainTopUI::OnCloseEtcMoney);
}
