/*
 * Runs a tab bar in which a press is only a request. Init numbers the tabs and binds their
 * presses, OnClick_Toggle passes the wanted category to onTabChange, and the owner answers by
 * calling Apply, which moves the highlight and currTab together.
 */
#include "scenes/shop/ShopCategoryTabUI.h"

#include "app/AppSound.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

void ShopCategoryTabUI::ShopCategoryTabInfo::Init(ShopCategoryType type) {
    tab = type;
    UIUtil::SetText(txt_CategoryTitle, Manage::Utility::GetShopCategoryName(type));
    SetTabShadow(false);
}

void ShopCategoryTabUI::ShopCategoryTabInfo::Apply(ShopCategoryType type) {
    SetTabShadow(tab == type);
    UIUtil::SetColor(engine::Ref<engine::Graphic>(txt_CategoryTitle), tab == type ? kSelectedColorID : kOtherColorID);
}

void ShopCategoryTabUI::ShopCategoryTabInfo::SetTabShadow(bool isActive) { UIUtil::SetActive(go_ActiveBtn, isActive); }

void ShopCategoryTabUI::Init() {
    UIBase::Init();
    SetDefaultUI();
    const engine::Ref<ShopCategoryTabUI> self(this);
    for (const ShopCategoryTabInfo& info : uiCategoryTab) {
        if (!info.tog_Category) continue;
        // The number is copied into the listener, so SetDefaultUI must have assigned the tabs
        // before this loop.
        const int index = static_cast<int>(info.tab);
        // Clearing first keeps a repeated Init from making one press fire twice.
        info.tog_Category->onClick.RemoveAllListeners();
        info.tog_Category->onClick.AddListener([self, index] {
            if (self) self->OnClick_Toggle(index);
        });
    }
}

void ShopCategoryTabUI::SetDefaultUI() {
    // Categories start at 1, so index 0 becomes 1 and index 4 becomes 5.
    for (int i = 0; i < kTabCount && i < static_cast<int>(uiCategoryTab.size()); ++i)
        uiCategoryTab[static_cast<size_t>(i)].Init(static_cast<ShopCategoryType>(i + 1));
    currTab = ShopCategoryType::Special;
}

void ShopCategoryTabUI::Apply(ShopCategoryType type) {
    currTab = type;
    for (ShopCategoryTabInfo& info : uiCategoryTab) info.Apply(type);
}

void ShopCategoryTabUI::OnClick_Toggle(int index) {
    // currTab is not changed here, so further presses keep asking until Apply runs.
    if (index == static_cast<int>(currTab)) return;
    AppSound::PlayUISound(UIEffectSound::MenuSelect);
    if (onTabChange) onTabChange(static_cast<ShopCategoryType>(index));
}
