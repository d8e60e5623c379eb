/*
 * Shows the user's season result and pending rewards as the RankingBattleManager singleton holds
 * them. Open activates the popup, then Init sets the fixed texts, the title and the item pool, and
 * Apply fills in the values and takes one pooled widget per reward item. lstItem tracks the
 * widgets in use, and ReleaseItems returns them on closing and before each new fill.
 */
#include "scenes/RankingBattle/RankingBattleRewardPopupUI.h"

#include "app/ObjectPool.h"
#include "engine/core/Format.h"
#include "model/Utility.h"
#include "scenes/RankingBattle/RankingBattleRewardItem.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/card/CardUtility.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"

#include <string>

namespace {

constexpr const char* kContents = "RankingBattle";
constexpr int kPoolSize = 4;
constexpr int kPoolStep = 1;
// The client's own type of an item reward.
constexpr int kItemReward = 2;

} // namespace

void RankingBattleRewardPopupUI::Open() {
    engine::Ref<RankingBattleRewardPopupUI> popup = MainUI::ActiveUI<RankingBattleRewardPopupUI>(
        UI::RankingBattleRewardPopupUI, UIResc(kContents, "RankingBattleRewardPopupUI"), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[RankingBattle] RankingBattleRewardPopupUI could not be opened");
        return;
    }
    // Init comes first because Apply takes its item widgets from the pool made there.
    popup->Init();
    popup->Apply();
}

bool RankingBattleRewardPopupUI::IsActive() { return MainUI::IsActiveUI(UI::RankingBattleRewardPopupUI); }

void RankingBattleRewardPopupUI::Close() {
    if (engine::Ref<RankingBattleRewardPopupUI> popup =
            MainUI::GetUI<RankingBattleRewardPopupUI>(UI::RankingBattleRewardPopupUI))
        popup->Closed();
}

void RankingBattleRewardPopupUI::Awake() {
    // The close listener tests the captured Ref before it calls Closed.
    const engine::Ref<RankingBattleRewardPopupUI> self(this);
    if (frameUI)
        frameUI->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

void RankingBattleRewardPopupUI::Init() {
    UIBase::Init();
    UIUtil::SetText(text_Rewards, 3000123);
    UIUtil::SetText(text_RankTitle, 3000124);
    UIUtil::SetText(text_RankPointTitle, 3000125);
    UIUtil::SetText(text_Desc, 3000126);
    UIUtil::SetText(text_Button, 3000127);
    UIUtil::SetText(text_NoneReward, 3000147);
    if (frameUI) {
        frameUI->Init();
        // Puts the season number into the title text; if formatting fails, the unformatted text is
        // used instead.
        frameUI->SetTitle(engine::TryFormat(Manage::Utility::GetString(kTitleID), RankingBattleManager::Inst().seasonNo)
                              .value_or(Manage::Utility::GetString(kTitleID)));
    }
    // Made only once, since Init runs again on every Open.
    if (!goPool && goItem) goPool = ObjectPool::MakeComponent(gameObject(), goItem, kPoolSize, kPoolStep);
}

void RankingBattleRewardPopupUI::Apply() {
    // Opened again over itself: the earlier items go back first.
    ReleaseItems();
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // A user without a ranking entry counts as 0 points and rank -1, which selects the no-reward
    // group.
    const int points = event.userRanking ? event.userRanking->rankingPoint : 0;
    const int rank = event.userRanking ? event.userRanking->ranking : -1;
    UIUtil::SetActive(go_Reward, points != 0);
    UIUtil::SetActive(go_NoneReward, points == 0);
    UIUtil::SetText(text_ModeType, event.btPlayType == 1 ? 3000129 : 3000130);
    UIUtil::SetText(text_RankValue, std::to_string(rank));
    UIUtil::SetText(text_RankPointValue, std::to_string(points));

    // Only a list of exactly one card is shown; with none or with two the card root is hidden.
    const bool oneCard = event.lstRewardPlayer && event.lstRewardPlayer->size() == 1;
    UIUtil::SetActive(root_PlayerCard_Big, oneCard);
    if (oneCard) Card::Utility::CreatePlayerCard_Big(root_PlayerCard_Big, event.lstRewardPlayer->front().cardTID);

    // This check has to stay ahead of the loop, which dereferences rewardItem and its items
    // without testing them.
    if (!event.isValidItem() || !goPool) return;
    for (const std::shared_ptr<ItemUnitEx>& unit : *event.rewardItem->items) {
        if (!unit) continue;
        engine::Ref<RankingBattleRewardItem> item = goPool->AddChild<RankingBattleRewardItem>(goParent);
        // A pool that yields no widget ends the fill; the items already added stay.
        if (!item) break;
        item->Init();
        item->Apply(kItemReward, unit->itemTID, unit->itemCount);
        lstItem.push_back(item);
    }
}

void RankingBattleRewardPopupUI::Clear() {
    UIBase::Clear();
    if (frameUI) frameUI->SetTitle(std::string());
    ReleaseItems();
}

// The list is emptied after the push, so a repeated call returns no widget twice.
void RankingBattleRewardPopupUI::ReleaseItems() {
    for (const engine::Ref<RankingBattleRewardItem>& item : lstItem)
        if (item && goPool) goPool->Push(item->gameObject());
    lstItem.clear();
}

// Reports true only if the popup was active and has now been closed.
bool RankingBattleRewardPopupUI::Shuts() {
    if (!isActive()) return false;
    Closed();
    return true;
}

void RankingBattleRewardPopupUI::Closed() {
    // The widgets and the title are cleared before the popup is hidden.
    Clear();
    SetActive(false);
}
