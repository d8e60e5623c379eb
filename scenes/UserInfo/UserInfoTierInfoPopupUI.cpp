/*
 * Fills the tier popup with one pooled row for each entry of the user tier table. Open gets the
 * popup from MainUI, then calls Init, which makes the row pool once, and Apply, which returns the
 * old rows and adds new ones. Closing goes through Closed, which gives the rows back to the pool
 * before hiding the popup. Rows are reused, so what a row shows must be set again on each Apply.
 */
#include "scenes/UserInfo/UserInfoTierInfoPopupUI.h"

#include "app/ObjectPool.h"
#include "model/ItemsUtility.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

namespace {

constexpr const char* kContents = "UserInfo";
constexpr const char* kSmallItemAtlas = "SmallItemIcon";
constexpr int kRowPoolSize = 5;
constexpr int kRowPoolStep = 1;

} // namespace

// ---- row

void UserInfoTierInfoItemUI::Init() {
    UIBase::Init();
    // The indices follow the order in which the row's template adds its texts.
    Unit::UnitStringUI::Set(stringUIs, 0, kStartCaptionID);
    Unit::UnitStringUI::Set(stringUIs, 1, kRewardCaptionID);
    Unit::UnitStringUI::Set(stringUIs, 2, "-");
}

void UserInfoTierInfoItemUI::Clear() {
    UIBase::Clear();
    data = nullptr;
}

void UserInfoTierInfoItemUI::Apply(const UserTierData& row) {
    // Keeps the address and not a copy, so the table row must stay alive until Clear drops the
    // pointer.
    data = &row;
    UIUtil::SetText(text_SubTitle, Manage::Utility::GetUserTierGradeName(row.userTierGrade, row.userTierLevel));
    const engine::Color color = Manage::Utility::GetUserTierColor(row.userTierGrade);
    UIUtil::SetColor(img_SubTitle, color);
    UIUtil::SetColor(text_SubTitle, color);
    UIUtil::SetImage(img_Tier, Manage::Utility::GetUserTierGradeIcon(row.userTierGrade, row.userTierLevel), false);
    const UserInfo& user = UserInfo::Inst();
    // Level and grade must both match, since neither alone identifies a tier.
    UIUtil::SetActive(go_UserTierSign,
                      user.accountTierLevel() == row.userTierLevel && user.accountTierGrade() == row.userTierGrade);
    UIUtil::SetImage(img_Icon, Manage::Utility::GetUIAtlas(kSmallItemAtlas),
                     Items::Utility::GetItemIconName(ItemTBL::expTID(), false), false);
    UIUtil::SetText(text_Exp, "{0}+", Manage::Utility::GetMoneyText(row.pointRequiredForTier));
    SetStars(row.maxPlayerRankRange);
    SetRewards(row);
}

void UserInfoTierInfoItemUI::SetStars(int rankRange) {
    if (unit_RankData.empty()) return;
    // Without a rank only the filled stars are hidden; their backgrounds stay.
    if (rankRange <= 0) {
        for (RankGrade& star : unit_RankData) UIUtil::SetActive(star.img_GradeValue, false);
        return;
    }
    // The first star stands for rank 1 and each further rank adds half a star. Range 4 gives half
    // = 2: slots 0 and 1 are full, slot 2 is half and the rest are hidden. Range 5 also gives 2,
    // but being odd it fills slot 2 completely.
    const int half = rankRange / 2;
    for (size_t i = 0; i < unit_RankData.size(); ++i) {
        const engine::Ref<engine::Image>& value = unit_RankData[i].img_GradeValue;
        const int slot = static_cast<int>(i);
        if (slot > 0 && slot > half) {
            UIUtil::SetActive(value, false);
            continue;
        }
        UIUtil::SetActive(value, true);
        const bool halfStar = slot > 0 && rankRange % 2 == 0 && slot == half;
        // Written for full stars as well, because a reused row may still hold 0.5 from another
        // tier.
        if (value) value->SetFillAmount(halfStar ? 0.5f : 1.0f);
    }
}

void UserInfoTierInfoItemUI::SetRewards(const UserTierData& row) {
    if (items.empty()) return;
    UIUtil::SetActive(text_NoneReward, true);
    for (size_t i = 0; i < row.rewardItems.size(); ++i) {
        const UserTierData::RewardItem& reward = row.rewardItems[i];
        // Checked before the slot limit, so the first reward beyond the last slot still hides the
        // "no reward" text.
        if (reward.itemQt > 0) UIUtil::SetActive(text_NoneReward, false);
        if (i >= items.size()) break;
        UserInfoTierRewardItem& slot = items[i];
        // Rewards keep their index: quantities 5, 0, 2 put icons in slots 0 and 2.
        if (reward.itemQt < 1) {
            UIUtil::SetActive(slot.img_Item, false);
            continue;
        }
        UIUtil::SetActive(slot.img_Item, true);
        UIUtil::SetImage(slot.img_Item, Manage::Utility::GetItemIcon(reward.itemUID), false);
        UIUtil::SetText(slot.text_Count, "x{0}", reward.itemQt);
    }
}

// ---- popup

void UserInfoTierInfoPopupUI::Open() {
    engine::Ref<UserInfoTierInfoPopupUI> popup = MainUI::ActiveUI<UserInfoTierInfoPopupUI>(
        UI::UserInfoTierInfoPopupUI, UIResc(kContents, "UserInfoTierInfoPopupUI"), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[UserInfo] UserInfoTierInfoPopupUI could not be opened");
        return;
    }
    // Init must come first: without the pool it makes, Apply sets the title and adds no rows.
    popup->Init();
    popup->Apply();
}

bool UserInfoTierInfoPopupUI::IsActive() { return MainUI::IsActiveUI(UI::UserInfoTierInfoPopupUI); }

void UserInfoTierInfoPopupUI::Close() {
    if (engine::Ref<UserInfoTierInfoPopupUI> popup =
            MainUI::GetUI<UserInfoTierInfoPopupUI>(UI::UserInfoTierInfoPopupUI))
        popup->Closed();
}

void UserInfoTierInfoPopupUI::Init() {
    UIBase::Init();
    if (!goPool && goItem && goParent) goPool = ObjectPool::MakeComponent(goParent, goItem, kRowPoolSize, kRowPoolStep);
    if (uiFrame) uiFrame->Init();
}

void UserInfoTierInfoPopupUI::Apply() {
    if (uiFrame) uiFrame->SetTitle(kTitleID);
    if (!goPool) return;
    // Opened again over itself: every tier once.
    Clear();
    for (const UserTierData& row : UserTierTBL::GetList()) {
        engine::Ref<UserInfoTierInfoItemUI> item = goPool->AddChild<UserInfoTierInfoItemUI>(goParent);
        // If the pool gives no row the list ends early, with the tiers added so far.
        if (!item) break;
        item->Init();
        item->Apply(row);
        // Clear returns only the rows recorded here, so a row left out would never go back to the
        // pool.
        lstItem.push_back(item);
    }
}

void UserInfoTierInfoPopupUI::Clear() {
    UIBase::Clear();
    if (goPool)
        for (const engine::Ref<UserInfoTierInfoItemUI>& item : lstItem)
            if (item) {
                // The row drops its table pointer before it goes back to the pool.
                item->Clear();
                goPool->Push(item->gameObject());
            }
    lstItem.clear();
}

void UserInfoTierInfoPopupUI::Closed() {
    Clear();
    SetActive(false);
}

// uiFrame must be set by now, or the close button gets no listener.
void UserInfoTierInfoPopupUI::Awake() {
    engine::Ref<UserInfoTierInfoPopupUI> self(this);
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}
