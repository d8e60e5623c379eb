/*
 * Leads the player through a reward package page by page. Apply stores the package, flattens it
 * into rewardOrder and counts it; after that the button handlers move currState, from which page
 * and button visibility are derived. currShowIndex walks rewardOrder on the one-by-one page, and
 * passing its end or skipping fills the grids of the final page. The page methods read rewardList
 * without a check, so Apply must have received a package before they run.
 */
#include "scenes/MainMenu/GoldenBallOpenEffectBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/ItemUnitEx.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/NetworkRecords.h"
#include "tables/ItemTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/MainUI.h"
#include "ui/UIUtil.h"
#include "ui/controls/SliderUI.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitStringUI.h"

#include <iterator>
#include <string>

namespace {

constexpr const char* kContents = "Common";
constexpr const char* kPath = "Shop";
constexpr const char* kBoxName = "GoldenBallOpenEffectBoxUI";

} // namespace

engine::Ref<GoldenBallOpenEffectBoxUI> GoldenBallOpenEffectBoxUI::Open(
    const std::shared_ptr<Net::RewardPackageList>& rewards, int32_t tierExp) {
    engine::Ref<GoldenBallOpenEffectBoxUI> box = MainUI::ActiveUI<GoldenBallOpenEffectBoxUI>(
        UI::GoldenBallOpenEffectBoxUI, UIResc(kContents, kPath, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[GoldenBallOpenEffectBoxUI] the effect could not be opened");
        return {};
    }
    // Init sets the fixed labels and the first state; Apply then fills the pages from the package.
    box->Init();
    box->Apply(rewards, tierExp);
    return box;
}

bool GoldenBallOpenEffectBoxUI::IsActive() { return MainUI::IsActiveUI(UI::GoldenBallOpenEffectBoxUI); }

void GoldenBallOpenEffectBoxUI::Close() {
    if (engine::Ref<GoldenBallOpenEffectBoxUI> box =
            MainUI::GetUI<GoldenBallOpenEffectBoxUI>(UI::GoldenBallOpenEffectBoxUI))
        box->Closed();
}

void GoldenBallOpenEffectBoxUI::Closed() { SetActive(false); }

// The bonus items must stay last, because SetRemainItemInfo tells base from bonus by the distance
// to the end. 500 gold, 3 cards and 2 items give 6 entries: gold at 0, cards at 1 to 3, items at 4
// and 5. Missing cards and items are left out, and the tier experience has no entry.
std::vector<GoldenBallOpenEffectBoxUI::Reward> GoldenBallOpenEffectBoxUI::GetRewardList(
    const Net::RewardPackageList& rewards) {
    std::vector<Reward> order;
    if (rewards.getMoneys.rewardGold > 0) order.push_back(Reward{nullptr, ItemTBL::goldTID(), rewards.getMoneys.rewardGold});
    for (const std::shared_ptr<PlayerBase>& card : rewards.getPlayers.cards)
        if (card) order.push_back(Reward{card, 0, 1});
    for (int i = 0; i < rewards.getItems.count(); ++i)
        if (std::shared_ptr<ItemUnitEx> item = rewards.getItems.Item(i))
            order.push_back(Reward{nullptr, item->itemTID, item->itemCount});
    return order;
}

void GoldenBallOpenEffectBoxUI::Apply(const std::shared_ptr<Net::RewardPackageList>& rewards, int32_t tierExp) {
    if (!rewards) return;
    baseItemCount = 0;
    bonusItemCount = 0;
    currShowIndex = 0;
    totalItemCount = 0;
    rewardList = rewards;
    rewardTierExp = tierExp;
    // Built before CheckPackageItemCount, which takes the total from its size.
    rewardOrder = GetRewardList(*rewards);
    currState = OpenEffectStateType::OpenShopItem;
    InitPackageListInfo();
    CheckPackageItemCount();
    SetOpenState();
}

// Empties the slots of an earlier package, since the final page writes only as many as it needs.
// The bonus grid stays hidden until SetBonusRewardList finds items.
void GoldenBallOpenEffectBoxUI::InitPackageListInfo() {
    for (ItemListInfoUI& slot : uiBaseRewardInfo) slot.Init();
    for (ItemListInfoUI& slot : uiBonusRewardInfo) slot.Init();
    UIUtil::SetActive(go_GridBaseRewards, true);
    UIUtil::SetActive(go_GridBonusRewards, false);
}

void GoldenBallOpenEffectBoxUI::CheckPackageItemCount() {
    // Gold counts as one reward whatever its amount. 500 gold, 3 cards and 2 items give base 4,
    // bonus 2 and total 6; the experience is in none of them.
    baseItemCount = rewardList->getPlayers.cardCount() + (rewardList->getMoneys.rewardGold > 0 ? 1 : 0);
    bonusItemCount = rewardList->getItems.count();
    totalItemCount = static_cast<int>(rewardOrder.size());
}

void GoldenBallOpenEffectBoxUI::SetOpenState() {
    SetShopItemInfo();
    SetEffectPageState();
    CheckButtonState();
}

void GoldenBallOpenEffectBoxUI::SetShopItemInfo() {
    if (unit_ItemInfo) unit_ItemInfo->Apply(rewardList->itemTID, 1);
    // One more than the gold and cards: a base count of 4 shows as 5 here and as 4 on the
    // experience page. Bonus items are in neither number.
    UIUtil::SetText(txt_ItemCount, std::to_string(baseItemCount + 1));
}

// Shows the one page that matches currState and hides the rest, so the state must be set before
// this call.
void GoldenBallOpenEffectBoxUI::SetEffectPageState() {
    UIUtil::SetActive(go_OpenShopItem, currState == OpenEffectStateType::OpenShopItem);
    UIUtil::SetActive(go_ExpResultInfo, currState == OpenEffectStateType::ExpResult);
    UIUtil::SetActive(go_ShowItemEach, currState == OpenEffectStateType::ShowItemEach);
    UIUtil::SetActive(go_FinalResult, currState == OpenEffectStateType::FinalResult);
}

void GoldenBallOpenEffectBoxUI::OnClick_ItemOpen() {
    currState = OpenEffectStateType::ExpResult;
    SetEffectPageState();
    SetExpResultInfo();
    CheckButtonState();
}

void GoldenBallOpenEffectBoxUI::SetExpResultInfo() {
    if (unit_TierIconInfo) unit_TierIconInfo->Apply(ItemTBL::expTID(), rewardTierExp);
    UIUtil::SetText(txt_RemainCountAll, std::to_string(baseItemCount));
    SetTierExp();
}

void GoldenBallOpenEffectBoxUI::SetTierExp() {
    const UserInfo& user = UserInfo::Inst();
    // Read as already including the reward, so the account must be updated before this page opens.
    const int64_t after = user.accountExp();
    UIUtil::SetText(txt_TierLevel, std::to_string(user.accountTierLevel()));
    const UserTierData* tier = UserTierTBL::GetData(after);
    if (tier) {
        UIUtil::SetText(txt_MaxPoint, engine::Format("/ {0}", tier->pointNeedNextTier));
        UIUtil::SetText(txt_Point, std::to_string(user.accountExpByTierSection()));
    } else {
        // Without tier data there is no next threshold to show.
        UIUtil::SetText(txt_MaxPoint, std::string());
    }
    if (img_Tier) img_Tier->sprite = Manage::Utility::GetUserTierGradeIcon();
    if (sliderUI_Prev) {
        // With 120 experience now and 30 gained, the earlier value is 90.
        const int64_t before = after - rewardTierExp;
        const UserTierData* was = UserTierTBL::GetData(before);
        // Progress within the tier reached; experience that crossed into it starts the bar at 0.
        const bool sameTier = tier && was && tier->userTierLevel == was->userTierLevel &&
                              tier->userTierGrade == was->userTierGrade;
        sliderUI_Prev->SetValue(sameTier ? Manage::Utility::GetUserTierExpRate(before) : 0.0f);
    }
    if (sliderUI_Curr) sliderUI_Curr->SetValue(Manage::Utility::GetUserTierExpRate());
}

// The page is switched before the first reward is shown because ShowPackageItem can move straight
// on to FinalResult when rewardOrder is empty; its own switch must come last.
void GoldenBallOpenEffectBoxUI::OnClick_NextStep() {
    currState = OpenEffectStateType::ShowItemEach;
    SetEffectPageState();
    ShowPackageItem();
}

void GoldenBallOpenEffectBoxUI::ShowPackageItem() {
    // With 3 rewards, indexes 0 to 2 are shown one at a time, and index 3 falls through to the
    // final page.
    if (currShowIndex < totalItemCount) {
        uiShowItemInfo.Init();
        uiShowItemInfo.Apply(rewardOrder[static_cast<size_t>(currShowIndex)], false);
        SetRemainItemInfo();
        CheckButtonState();
        return;
    }
    currState = OpenEffectStateType::FinalResult;
    SetPackListInfo();
    SetEffectPageState();
    CheckButtonState();
}

void GoldenBallOpenEffectBoxUI::SetRemainItemInfo() {
    // The rewards from this one on, and the bonus items among them.
    const int d = totalItemCount - currShowIndex;
    const int b = bonusItemCount;
    // A single reward has nothing after it, so the whole counter is hidden.
    UIUtil::SetActive(go_RemainItemInfo, totalItemCount > 1 && d > 0);
    // The number leaves out the reward on show and counts only its own group. With 3 base and 2
    // bonus rewards it runs 2, 1 for the base ones, then 2, 1, 0.
    int remain = d - 1 - b;
    bool bonusTitle = false;
    if (d <= b) {
        remain = d - 1;
        bonusTitle = true;
    } else if (d == b + 1) {
        remain = b;
        bonusTitle = true;
    }
    UIUtil::SetText(txt_RemainCount, std::to_string(remain));
    // Without bonus items the last reward also meets d == b + 1 (1 == 0 + 1), so b is tested to
    // keep the title hidden.
    UIUtil::SetActive(go_BonusTitle, bonusTitle && b > 0);
}

void GoldenBallOpenEffectBoxUI::OnClick_ShowNextItem() {
    // A touch that arrives on another page must not advance the index.
    if (currState != OpenEffectStateType::ShowItemEach) return;
    // A lone reward has been seen in full, so the box closes without the final page.
    if (totalItemCount == 1) {
        Closed();
        return;
    }
    ++currShowIndex;
    ShowPackageItem();
}

// Serves both the show-all button and the skip button. Called from the opening page, it passes
// over the experience page as well.
void GoldenBallOpenEffectBoxUI::OnClick_ShowAll() {
    currState = OpenEffectStateType::FinalResult;
    SetPackListInfo();
    SetEffectPageState();
    CheckButtonState();
}

void GoldenBallOpenEffectBoxUI::SetPackListInfo() {
    // Both grids need slots; if either has none, neither is filled.
    if (uiBaseRewardInfo.empty() || uiBonusRewardInfo.empty()) return;
    SetBaseRewardList();
    SetBonusRewardList();
}

void GoldenBallOpenEffectBoxUI::SetBaseRewardList() {
    size_t slot = 0;
    // Hands out slots in order and gives null when they run out. A reward that is absent takes no
    // slot, so without experience the gold moves up to slot 0.
    auto next = [this, &slot]() -> ItemListInfoUI* {
        return slot < uiBaseRewardInfo.size() ? &uiBaseRewardInfo[slot++] : nullptr;
    };
    if (rewardTierExp >= 1)
        if (ItemListInfoUI* info = next()) info->Apply(ItemTBL::expTID(), rewardTierExp);
    if (rewardList->getMoneys.rewardGold >= 1)
        if (ItemListInfoUI* info = next()) info->Apply(ItemTBL::goldTID(), rewardList->getMoneys.rewardGold);
    // With 4 slots, experience and gold leave room for 2 cards; further cards are not shown.
    for (const std::shared_ptr<PlayerBase>& card : rewardList->getPlayers.cards) {
        ItemListInfoUI* info = next();
        if (!info) break;
        info->Apply(card, true);
    }
}

void GoldenBallOpenEffectBoxUI::SetBonusRewardList() {
    const int items = rewardList->getItems.count();
    UIUtil::SetActive(go_GridBonusRewards, items > 0);
    UIUtil::SetActive(go_FinalBonusTitle, items > 0);
    // Item and slot share the index, so a missing item leaves its slot empty and the later ones do
    // not move up. Items beyond the last slot are not shown.
    for (int i = 0; i < items && i < static_cast<int>(uiBonusRewardInfo.size()); ++i)
        if (std::shared_ptr<ItemUnitEx> item = rewardList->getItems.Item(i))
            uiBonusRewardInfo[static_cast<size_t>(i)].Apply(item->itemTID, item->itemCount);
}

void GoldenBallOpenEffectBoxUI::CheckButtonState() {
    UIUtil::SetActive(go_TouchScreenBtn, true);
    // Skipping makes sense only while rewards are shown one by one and more than one exists.
    UIUtil::SetActive(go_SkipBtn, currState == OpenEffectStateType::ShowItemEach && totalItemCount > 1);
}

// Differs from OnClickOk only in the sound; both end in Closed.
void GoldenBallOpenEffectBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Closed();
}

void GoldenBallOpenEffectBoxUI::OnClickOk() {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    Closed();
}

void GoldenBallOpenEffectBoxUI::Init() {
    UIBase::Init();
    SetStaticUIs();
    currState = OpenEffectStateType::OpenShopItem;
}

void GoldenBallOpenEffectBoxUI::SetStaticUIs() {
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
}

void GoldenBallOpenEffectBoxUI::Clear() { UIBase::Clear(); }

// Hides the box without a sound, unlike the two click handlers.
bool GoldenBallOpenEffectBoxUI::Shuts() {
    Closed();
    return true;
}

void GoldenBallOpenEffectBoxUI::Awake() {
    engine::Ref<GoldenBallOpenEffectBoxUI> self(this);
    // Used only inside Awake, so it may hold self by reference; the handlers it creates live
    // longer and copy self and the action. These holders are plain objects, so their Button
    // component is looked up first.
    auto bind = [&self](const engine::Ref<engine::Object>& holder, void (GoldenBallOpenEffectBoxUI::*action)()) {
        if (!holder) return;
        UIUtil::SetButtonAction(holder->GetComponent<engine::Button>(), [self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    bind(go_ShowAllBtn, &GoldenBallOpenEffectBoxUI::OnClick_ShowAll);
    bind(go_SkipBtn, &GoldenBallOpenEffectBoxUI::OnClick_ShowAll);
    bind(go_TouchScreenBtn, &GoldenBallOpenEffectBoxUI::OnClickOk);
    UIUtil::SetButtonAction(btn_ItemOpen, [self] {
        if (self) self->OnClick_ItemOpen();
    });
    UIUtil::SetButtonAction(btn_NextStep, [self] {
        if (self) self->OnClick_NextStep();
    });
    UIUtil::SetButtonAction(btn_ShowNextItem, [self] {
        if (self) self->OnClick_ShowNextItem();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
}
