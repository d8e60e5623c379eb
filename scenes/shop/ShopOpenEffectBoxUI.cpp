/*
 * Flattens a reward package into one list and leads the player through it: an optional opening
 * page, the rewards one at a time, then a paged grid. Open runs Init before Apply, which resets
 * the counters, builds the list and picks the first page. currState decides which page root is
 * visible, so a change of state is followed by a refresh of the page roots and the buttons.
 * currShowIndex drives the one-by-one page, while currPage and itemSetCount drive the grid. The
 * button handlers bound in Awake move the state on.
 */
#include "scenes/shop/ShopOpenEffectBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/ItemUnitEx.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "net/NetworkRecords.h"
#include "scenes/ShopManager.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/ItemTBL.h"
#include "ui/MainUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitPitchUI.h"
#include "ui/unit/UnitSkillUI.h"
#include "ui/unit/UnitStatUI.h"
#include "ui/unit/UnitStringUI.h"

#include <iterator>
#include <string>

namespace {

constexpr const char* kContents = "Common";
constexpr const char* kPath = "Shop";
constexpr const char* kBoxName = "ShopOpenEffectBoxUI";

using PS = UnitEnum::PlayerStat;
// Both tables must keep the same length: InitStatKind counts by the pitcher table for either kind,
// so a shorter batter table would be read past its end. A stat's place in the table is its slot
// index.
constexpr PS kPitcherStats[] = {PS::P_Control, PS::P_Stuff, PS::P_Movement, PS::P_Stamina, PS::P_Mental};
constexpr PS kBatterStats[] = {PS::B_Contact, PS::B_Power, PS::B_RunningSpeed, PS::B_Defense, PS::B_Throw};

// SetOpenState gives these item types the opening page; a new type that should start closed has to
// be added here.
bool StartsClosed(ItemEffectType type) {
    return type == ItemEffectType::CardDraft || type == ItemEffectType::Package ||
           type == ItemEffectType::RandomBox_Item || type == ItemEffectType::RandomBox_GameMoney;
}

} // namespace

// ---- one reward shown

void ShopOpenEffectBoxUI::ItemListInfoUI::Init() {
    // The same slot is used for one reward after another, so the previous card has to go before
    // the next is created under this root.
    if (go_PlayerRoot) UIUtil::DestroyChildren(go_PlayerRoot->transform());
    SetPlayerInfo(false, nullptr);
    SetActiveItemInfo(false);
    SetActiveMain(false);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::Apply(const std::shared_ptr<PlayerBase>& card, bool isFinal) {
    // Leaves before anything is switched on, so the slot stays as it was.
    if (!card) return;
    SetActiveMain(true);
    SetPlayerInfo(true, card.get());
    SetActiveItemInfo(false);
    // Without a root no card is created, but the stats, pitches and skills set above are still
    // shown.
    if (!go_PlayerRoot) return;
    if (isFinal) Card::Utility::CreatePlayerCard_Large(go_PlayerRoot, card);
    else Card::Utility::CreatePlayerCard_Effect(go_PlayerRoot, card);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::Apply(int itemTID, int64_t count) {
    SetActiveMain(true);
    SetPlayerInfo(false, nullptr);
    SetActiveItemInfo(true);
    if (unit_ItemInfo) unit_ItemInfo->Apply(itemTID, count);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::Apply(const Reward& reward, bool isFinal) {
    // The card decides the kind of reward: when it is set, itemTID and count are ignored.
    if (reward.card) Apply(reward.card, isFinal);
    else Apply(reward.itemTID, reward.count);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::SetPlayerInfo(bool isActive, const PlayerBase* card) {
    UIUtil::SetActive(go_PlayerInfo, isActive);
    // With a null card these three setters return at once, so a call with false and null just
    // hides the panel and leaves the old values in it.
    SetPlayerStat(card);
    SetPlayerPitchInfo(card);
    SetPlayerSkillInfo(card);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::InitStatKind(bool isPitcher, const PlayerBase* card) {
    if (!unitStatUI) return;
    const PS* kinds = isPitcher ? kPitcherStats : kBatterStats;
    for (int i = 0; i < static_cast<int>(std::size(kPitcherStats)); ++i)
        unitStatUI->ApplyStatByIndex(i, kinds[i], card, UnitEnum::Length::Full);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::SetPlayerStat(const PlayerBase* card) {
    if (!card || !unitStatUI) return;
    // Pitchers and batters share the same five slots, so each slot is given its stat kind before
    // the whole unit is filled.
    InitStatKind(card->isPitcher(), card);
    unitStatUI->Apply(card, UnitEnum::Length::Full);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::SetPlayerPitchInfo(const PlayerBase* card) {
    if (!card || !unitPitchUI) return;
    // Pitches are shown for pitchers only, though the unit is applied for batters too while
    // hidden.
    UIUtil::SetActive(unitPitchUI->gameObject(), card->isPitcher());
    unitPitchUI->Apply(*card);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::SetPlayerSkillInfo(const PlayerBase* card) {
    if (!card || !unitSkillUI) return;
    // A card without a skill object hides the part as well; the pointer is tested before it is
    // asked.
    UIUtil::SetActive(unitSkillUI->gameObject(), card->playerSkill && card->playerSkill->isExistPlayerSkill());
    unitSkillUI->Apply(*card);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::SetActiveItemInfo(bool isActive) {
    UIUtil::SetActive(go_ItemRoot, isActive);
    UIUtil::SetActive(go_ItemName, isActive);
}

void ShopOpenEffectBoxUI::ItemListInfoUI::SetActiveMain(bool isActive) { UIUtil::SetActive(go_MainInfo, isActive); }

// ---- the effect

engine::Ref<ShopOpenEffectBoxUI> ShopOpenEffectBoxUI::Open(const std::shared_ptr<Net::RewardPackageList>& package) {
    engine::Ref<ShopOpenEffectBoxUI> box = MainUI::ActiveUI<ShopOpenEffectBoxUI>(
        UI::ShopOpenEffectBoxUI, UIResc(kContents, kPath, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[ShopOpenEffectBoxUI] the effect could not be opened");
        return {};
    }
    // Init sets the state to its starting value, so it has to run before Apply chooses the page.
    // The box is returned even when the package is null and Apply does nothing.
    box->Init();
    box->Apply(package);
    return box;
}

bool ShopOpenEffectBoxUI::IsActive() { return MainUI::IsActiveUI(UI::ShopOpenEffectBoxUI); }

void ShopOpenEffectBoxUI::Close() {
    if (engine::Ref<ShopOpenEffectBoxUI> box = MainUI::GetUI<ShopOpenEffectBoxUI>(UI::ShopOpenEffectBoxUI)) box->Closed();
}

// Hides the box and keeps packageList and rewardList, which stay until the next Apply replaces
// them.
void ShopOpenEffectBoxUI::Closed() { SetActive(false); }

std::vector<ShopOpenEffectBoxUI::Reward> ShopOpenEffectBoxUI::GetRewardList(const Net::RewardPackageList& package) {
    std::vector<Reward> rewards;
    // The 3 leaves room for the three money kinds. Two cards, three items and some gold reserve 8
    // places and fill 6, with the gold last.
    rewards.reserve(package.getPlayers.cards.size() + static_cast<size_t>(package.getItems.count()) + 3);
    // Null cards, and null items below, are left out, so the reward count and the pages cover real
    // rewards only.
    for (const std::shared_ptr<PlayerBase>& card : package.getPlayers.cards)
        if (card) rewards.push_back(Reward{card, 0, 1});
    for (int i = 0; i < package.getItems.count(); ++i)
        if (std::shared_ptr<ItemUnitEx> item = package.getItems.Item(i))
            rewards.push_back(Reward{nullptr, item->itemTID, item->itemCount});
    const Net::MoneyRewardData& money = package.getMoneys;
    if (money.rewardCash > 0) rewards.push_back(Reward{nullptr, ItemTBL::cashTID(), money.rewardCash});
    if (money.rewardGold > 0) rewards.push_back(Reward{nullptr, ItemTBL::goldTID(), money.rewardGold});
    if (money.rewardGoldenball > 0) rewards.push_back(Reward{nullptr, ItemTBL::goldenBallTID(), money.rewardGoldenball});
    return rewards;
}

int ShopOpenEffectBoxUI::GetBoughtItemTID(const Net::RewardPackageList& package) {
    switch (package.shopBuyType) {
    case ShopBuyType::Shop: {
        // A shop uid names a store entry and not an item, so the item id is looked up. An entry no
        // longer in the store gives 0, which SetOpenState takes as no known item.
        const std::shared_ptr<GoodsData> goods = ShopManager::Inst().GetGoodsData(package.shopUID);
        return goods ? goods->itemTID : 0;
    }
    // The to-do list buys its free gift and its offers under the item's own id.
    case ShopBuyType::Free_Item:
    case ShopBuyType::User_Item: return package.shopUID;
    default: return 0;
    }
}

void ShopOpenEffectBoxUI::Apply(const std::shared_ptr<Net::RewardPackageList>& package) {
    if (!package) return;
    currShowIndex = 0;
    totalItemCount = 0;
    currPage = 1;
    itemSetCount = 0;
    packageList = package;
    // The order matters from here: the count needs rewardList, and SetOpenState needs the package,
    // the cleared slots and the totals.
    rewardList = GetRewardList(*package);
    InitPackageListInfo();
    CheckPackageItemCount();
    SetOpenState();
}

void ShopOpenEffectBoxUI::InitPackageListInfo() {
    for (ItemListInfoUI& slot : uiItemListInfo) slot.Init();
    UIUtil::SetActive(go_GridUpper, true);
    // The lower row stays hidden until SetPackListInfo places a sixth reward.
    UIUtil::SetActive(go_GridLower, false);
}

void ShopOpenEffectBoxUI::CheckPackageItemCount() {
    totalItemCount = static_cast<int>(rewardList.size());
    // The division rounds up: 23 rewards give (23 + 9) / 10 = 3 pages. The first case keeps an
    // empty list at 1 page, where the division would give 0.
    totalPage = totalItemCount <= kPageSlots ? 1 : (totalItemCount + kPageSlots - 1) / kPageSlots;
}

void ShopOpenEffectBoxUI::SetOpenState() {
    const int boughtTID = GetBoughtItemTID(*packageList);
    // This value stands when the item id is known but the item table has no entry for it.
    currState = OpenEffectStateType::OpenShopItem;
    if (boughtTID == 0) {
        // No bought item is known (an entry the store no longer lists): the rewards one by one.
        currState = OpenEffectStateType::ShowItemEach;
    } else if (const ItemData* item = Manage::Utility::GetItemData(boughtTID)) {
        currState = StartsClosed(item->itemEffectType) ? OpenEffectStateType::OpenShopItem
                                                       : OpenEffectStateType::ShowItemEach;
    }
    switch (currState) {
    case OpenEffectStateType::FinalResult: SetPackListInfo(); break;
    case OpenEffectStateType::ShowItemEach: ShowPackageItem(); break;
    default: SetShopItemInfo(); break;
    }
    // Runs after the switch because ShowPackageItem may have changed the state: with no rewards it
    // goes straight on to FinalResult.
    SetEffectPageState();
    CheckButtonState();
}

void ShopOpenEffectBoxUI::SetShopItemInfo() {
    // Shows the item that was bought, as a single piece; the text below counts the rewards inside
    // it.
    if (unit_ItemInfo && packageList) unit_ItemInfo->Apply(GetBoughtItemTID(*packageList), 1);
    UIUtil::SetText(txt_ItemCount, std::to_string(totalItemCount));
    UIUtil::SetActive(go_ShowAllBtn, totalItemCount > 1);
}

void ShopOpenEffectBoxUI::OnClick_ItemOpen() {
    // currShowIndex is still 0 from Apply, so the first reward comes up. An empty list passes on
    // to the final grid inside ShowPackageItem.
    currState = OpenEffectStateType::ShowItemEach;
    SetEffectPageState();
    ShowPackageItem();
}

void ShopOpenEffectBoxUI::OnClick_ShowNextItem() {
    if (currState != OpenEffectStateType::ShowItemEach) return;
    // A single reward has already been seen in full, so the touch closes the box and skips the
    // grid.
    if (totalItemCount == 1) {
        Closed();
        return;
    }
    // The index may step one past the end, which is the signal for the grid: with three rewards,
    // 0, 1 and 2 are shown and the third touch makes it 3.
    ++currShowIndex;
    ShowPackageItem();
}

void ShopOpenEffectBoxUI::ShowPackageItem() {
    if (currShowIndex < totalItemCount) {
        uiShowItemInfo.Init();
        SetItemInfo(uiShowItemInfo, rewardList[static_cast<size_t>(currShowIndex)], false);
        SetRemainItemInfo();
        CheckButtonState();
        return;
    }
    // Reached once the index has passed the last reward. The grid is filled before its page is
    // made visible.
    currState = OpenEffectStateType::FinalResult;
    SetPackListInfo();
    SetEffectPageState();
    CheckButtonState();
}

void ShopOpenEffectBoxUI::SetItemInfo(ItemListInfoUI& info, const Reward& reward, bool isFinal) {
    info.Apply(reward, isFinal);
}

void ShopOpenEffectBoxUI::SetRemainItemInfo() {
    UIUtil::SetActive(go_RemainItemInfo, totalItemCount > 1 && currShowIndex < totalItemCount);
    // Counts the rewards after the current one: with three rewards the text runs 2, 1, 0.
    UIUtil::SetText(txt_RemainCount, std::to_string(totalItemCount - currShowIndex - 1));
}

void ShopOpenEffectBoxUI::OnClick_ShowAll() {
    currState = OpenEffectStateType::FinalResult;
    // The grid is dealt by page from rewardList and not from currShowIndex, so rewards already
    // seen one by one appear in it again.
    SetPackListInfo();
    SetEffectPageState();
    CheckButtonState();
}

void ShopOpenEffectBoxUI::SetPackListInfo() {
    if (uiItemListInfo.empty()) return;
    // Rewards of earlier pages are passed over: page 3 skips 20, so of 23 rewards it shows the
    // last three. itemSetCount must be 0 on entry, since it counts the slots filled on this page.
    int skip = (currPage - 1) * kPageSlots;
    for (const Reward& reward : rewardList) {
        if (skip >= 1) {
            --skip;
            continue;
        }
        // The second test keeps the index inside the vector when fewer than ten slots are set up.
        if (itemSetCount >= kPageSlots || itemSetCount >= static_cast<int>(uiItemListInfo.size())) break;
        ++itemSetCount;
        // Raised before use, itemSetCount is the slot's number from 1: number 6 opens the lower
        // row and is stored at index 5.
        if (itemSetCount > kRowSlots) UIUtil::SetActive(go_GridLower, true);
        SetItemInfo(uiItemListInfo[static_cast<size_t>(itemSetCount - 1)], reward, true);
    }
}

void ShopOpenEffectBoxUI::OnClick_NextGroup() {
    if (!isExistNextPage()) return;
    ++currPage;
    // A full page leaves this at 10, and without the reset the fill loop would stop at its first
    // reward.
    itemSetCount = 0;
    // Clears all slots and hides the lower row, so a short last page shows nothing left over from
    // the page before.
    InitPackageListInfo();
    SetPackListInfo();
    CheckButtonState();
}

void ShopOpenEffectBoxUI::SetEffectPageState() {
    UIUtil::SetActive(go_OpenShopItem, currState == OpenEffectStateType::OpenShopItem);
    UIUtil::SetActive(go_ShowItemEach, currState == OpenEffectStateType::ShowItemEach);
    UIUtil::SetActive(go_FinalResult, currState == OpenEffectStateType::FinalResult);
}

void ShopOpenEffectBoxUI::CheckButtonState() {
    UIUtil::SetActive(go_NextBtn, isExistNextPage());
    // The next button and the touch-to-close button exclude each other: closing by touch is
    // offered once currPage has reached totalPage.
    UIUtil::SetActive(go_TouchScreenBtn, currPage >= totalPage);
    UIUtil::SetActive(go_SkipBtn, currState == OpenEffectStateType::ShowItemEach && totalItemCount > 1);
}

void ShopOpenEffectBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Closed();
}

void ShopOpenEffectBoxUI::OnClickOk() {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    Closed();
}

void ShopOpenEffectBoxUI::Init() {
    UIBase::Init();
    SetStaticUIs();
    currState = OpenEffectStateType::OpenShopItem;
}

void ShopOpenEffectBoxUI::SetStaticUIs() {
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
}

void ShopOpenEffectBoxUI::Clear() { UIBase::Clear(); }

bool ShopOpenEffectBoxUI::Shuts() {
    Closed();
    return true;
}

void ShopOpenEffectBoxUI::Awake() {
    engine::Ref<ShopOpenEffectBoxUI> self(this);
    auto bind = [&self](const engine::Ref<engine::Object>& holder, void (ShopOpenEffectBoxUI::*action)()) {
        if (!holder) return;
        // The stored callback copies self and action, because bind and its reference to the local
        // self end with Awake.
        UIUtil::SetButtonAction(holder->GetComponent<engine::Button>(), [self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    bind(go_ShowAllBtn, &ShopOpenEffectBoxUI::OnClick_ShowAll);
    // Skipping and showing all share one handler, so both lead to the final grid.
    bind(go_SkipBtn, &ShopOpenEffectBoxUI::OnClick_ShowAll);
    bind(go_NextBtn, &ShopOpenEffectBoxUI::OnClick_NextGroup);
    bind(go_TouchScreenBtn, &ShopOpenEffectBoxUI::OnClickOk);
    UIUtil::SetButtonAction(btn_ItemOpen, [self] {
        if (self) self->OnClick_ItemOpen();
    });
    UIUtil::SetButtonAction(btn_ShowNextItem, [self] {
        if (self) self->OnClick_ShowNextItem();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
}
