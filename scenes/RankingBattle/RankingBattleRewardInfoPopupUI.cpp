/*
 * Shows the reward table rows that match the current event and the user's tier grade. Open
 * activates the popup, then runs Init, which prepares the pools, and Apply, which fetches the rows
 * and sends the one ending at rank 1 to the first-place block and the others to scroll rows. The
 * block and each scroll row have an ObjectPool of their own for reward widgets, and lstItem
 * records what was taken so that Clear can return it. Table rows are kept as plain pointers and
 * are not owned here.
 */
#include "scenes/RankingBattle/RankingBattleRewardInfoPopupUI.h"

#include "app/ObjectPool.h"
#include "engine/core/Format.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "scenes/RankingBattle/RankingBattleRewardItem.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/ContentsColorTBL.h"
#include "tables/RankingBattleRewardTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"

namespace {

constexpr const char* kContents = "RankingBattle";
constexpr const char* kRankAtlas = "RankIcon";
constexpr int kCardReward = 1;
constexpr int kScrollPoolSize = 4;
constexpr int kPoolStep = 1;

// Converts 0 to 255 channels to the 0 to 1 range with full opacity: 133 becomes about 0.52.
engine::Color Rgb(int r, int g, int b) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, 1.0f);
}

// A pooled reward widget under the parent, filled with the reward.
engine::Ref<RankingBattleRewardItem> AddReward(const engine::Ref<ObjectPool>& pool,
                                               const engine::Ref<engine::Object>& parent,
                                               const RankingBattleRewardData::RewardData& reward,
                                               std::vector<engine::Ref<RankingBattleRewardItem>>& list) {
    // Without a pool or a widget nothing is recorded. A filled widget goes into the list, which is
    // what ReleaseAll later returns to the pool.
    if (!pool) return {};
    engine::Ref<RankingBattleRewardItem> item = pool->AddChild<RankingBattleRewardItem>(parent);
    if (!item) return {};
    item->Init();
    item->Apply(reward.rewardType, reward.rewardID, reward.rewardCount);
    list.push_back(item);
    return item;
}

// Emptying the list afterwards keeps a second call from pushing the same widget twice. Without a
// pool the widgets are only forgotten.
void ReleaseAll(const engine::Ref<ObjectPool>& pool, std::vector<engine::Ref<RankingBattleRewardItem>>& list) {
    if (pool)
        for (const engine::Ref<RankingBattleRewardItem>& item : list)
            if (item) pool->Push(item->gameObject());
    list.clear();
}

// A large card without its name.
void AddLargeCard(const engine::Ref<engine::Object>& root, int cardTID) {
    if (engine::Ref<PlayerCard_Small> card = Card::Utility::CreatePlayerCard_Large(root, cardTID))
        card->SetActivePlayerName(false);
}

} // namespace

// The 0 is part of the name and not padding: rank 3 gives "ico_rank03", but 10 would give
// "ico_rank010". Callers here pass ranks below 4.
std::string RankingBattleRewardInfoPopupUI::RankIconName(int rank) { return engine::Format("ico_rank0{0}", rank); }

// ---- row

void RankingBattleRewardInfoItem::Init() {
    UIBase::Init();
    // Init runs each time the popup adds a row, so an existing pool has to be kept.
    if (!goPool && goItem) goPool = ObjectPool::MakeComponent(gameObject(), goItem, 1, kPoolStep);
}

void RankingBattleRewardInfoItem::Clear() {
    UIBase::Clear();
    ReleaseAll(goPool, lstItem);
}

// Both reward groups are hidden and the old widgets returned before anything is filled, so a
// reused row shows nothing of its previous rank. The pointer is stored, so the table row has to
// outlive its use here.
void RankingBattleRewardInfoItem::Apply(const RankingBattleRewardData* row) {
    data = row;
    UIUtil::SetActive(root_PlayerCard, false);
    UIUtil::SetActive(goParent, false);
    Clear();
    if (!row) return;

    // A row from 2 to 2 uses the single-rank text with 2; a row from 4 to 10 uses the range text
    // with both numbers.
    const bool single = row->rankMin == row->rankMax;
    if (single) UIUtil::SetText(text_Rank, kSingleRankID, row->rankMax);
    else UIUtil::SetText(text_Rank, kRankRangeID, row->rankMin, row->rankMax);

    // Only single ranks below 4 have an icon, so neither 5 to 5 nor 2 to 3 shows one.
    const bool icon = single && row->rankMax < 4;
    UIUtil::SetActive(img_RankIcon, icon);
    if (icon)
        UIUtil::SetImage(img_RankIcon, Manage::Utility::GetUIAtlas(kRankAtlas),
                         RankingBattleRewardInfoPopupUI::RankIconName(row->rankMax), false);

    if (gra_Rank) {
        // The colours follow the lower end of the range, independently of the icon: a row from 2
        // to 3 has no icon but gets the colours of rank 2.
        switch (row->rankMin) {
        case 1:
            gra_Rank->color1 = engine::Color::white;
            gra_Rank->color2 = Rgb(255, 236, 72);
            break;
        case 2:
            gra_Rank->color1 = engine::Color::white;
            gra_Rank->color2 = Rgb(133, 133, 161);
            break;
        case 3:
            gra_Rank->color1 = Rgb(255, 192, 160);
            gra_Rank->color2 = Rgb(186, 130, 103);
            break;
        default:
            gra_Rank->color1 = ContentsColorTBL::GetColor(kOtherRankColorID);
            // Equal colours at both ends turn the gradient into one flat colour.
            gra_Rank->color2 = gra_Rank->color1;
            break;
        }
    }

    const int valid = row->validRewardCount();
    // With no valid reward the row keeps its rank text and both groups stay hidden.
    if (valid < 1) return;
    const bool firstIsCard = !row->lstReward.empty() && row->lstReward.front().rewardType == kCardReward &&
                             row->lstReward.front().rewardID > 0;
    // A card that is the only valid reward is shown big and alone, and goParent stays hidden.
    if (valid == 1 && firstIsCard) {
        UIUtil::SetActive(root_PlayerCard, true);
        Card::Utility::CreatePlayerCard_Big(root_PlayerCard, row->lstReward.front().rewardID);
        return;
    }
    UIUtil::SetActive(goParent, true);
    // With several rewards a leading card becomes a large card in its own root and the rest become
    // pooled widgets: a card and two items give one card and two widgets.
    for (size_t i = 0; i < row->lstReward.size(); ++i) {
        const RankingBattleRewardData::RewardData& reward = row->lstReward[i];
        if (i == 0 && firstIsCard) {
            UIUtil::SetActive(root_PlayerCard, true);
            AddLargeCard(root_PlayerCard, reward.rewardID);
            continue;
        }
        AddReward(goPool, goParent, reward, lstItem);
    }
}

// ---- first-place block

void RankingBattleRewardInfoPopupUI::Rank1RewardInfo::Init() {
    // The block is a plain class without a game object of its own, so the pool is attached to
    // go_Main.
    if (!goPool && go_Main && goItem) goPool = ObjectPool::MakeComponent(go_Main, goItem, 1, kPoolStep);
}

void RankingBattleRewardInfoPopupUI::Rank1RewardInfo::Clear() {
    rewardData = nullptr;
    ReleaseAll(goPool, lstItem);
}

void RankingBattleRewardInfoPopupUI::Rank1RewardInfo::Apply(const RankingBattleRewardData& row) {
    Clear();
    // Keeps the address of the caller's row until the next Clear.
    rewardData = &row;
    UIUtil::SetText(txt_Rank, RankingBattleRewardInfoItem::kSingleRankID, row.rankMax);
    UIUtil::SetImage(img_RankIcon, Manage::Utility::GetUIAtlas(kRankAtlas), RankIconName(row.rankMax), false);
    // The item area appears from two valid rewards on, as a single one needs only the card root.
    UIUtil::SetActive(go_ItemMain, row.validRewardCount() > 1);
    for (size_t i = 0; i < row.lstReward.size(); ++i) {
        const RankingBattleRewardData::RewardData& reward = row.lstReward[i];
        const bool card = reward.rewardType == kCardReward && reward.rewardID > 0;
        // The first reward of the first place is its card; an item there is shown with the rest.
        if (i == 0 && card) {
            Card::Utility::CreatePlayerCard_Big(go_CardRoot, reward.rewardID);
            continue;
        }
        // Further cards are drawn as large cards beside the item widgets.
        if (card) AddLargeCard(go_ItemRoot, reward.rewardID);
        else AddReward(goPool, go_ItemRoot, reward, lstItem);
    }
}

// ---- popup

void RankingBattleRewardInfoPopupUI::Open() {
    engine::Ref<RankingBattleRewardInfoPopupUI> popup = MainUI::ActiveUI<RankingBattleRewardInfoPopupUI>(
        UI::RankingBattleRewardInfoPopupUI, UIResc(kContents, "RankingBattleRewardInfoPopupUI"), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[RankingBattle] RankingBattleRewardInfoPopupUI could not be opened");
        return;
    }
    // Init comes first because Apply takes rows and widgets from the pools it makes.
    popup->Init();
    popup->Apply();
}

bool RankingBattleRewardInfoPopupUI::IsActive() { return MainUI::IsActiveUI(UI::RankingBattleRewardInfoPopupUI); }

void RankingBattleRewardInfoPopupUI::Close() {
    if (engine::Ref<RankingBattleRewardInfoPopupUI> popup =
            MainUI::GetUI<RankingBattleRewardInfoPopupUI>(UI::RankingBattleRewardInfoPopupUI))
        popup->Closed();
}

void RankingBattleRewardInfoPopupUI::Awake() {
    const engine::Ref<RankingBattleRewardInfoPopupUI> self(this);
    if (frameUI)
        frameUI->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

void RankingBattleRewardInfoPopupUI::Init() {
    UIBase::Init();
    if (frameUI) {
        frameUI->Init();
        frameUI->SetTitle(kTitleID);
    }
    UIUtil::SetText(text_FirstDesc, 3000132);
    UIUtil::SetText(text_SecondDesc, 3000147);
    // AddItem in Apply draws on this pool.
    if (unit_Scroll) unit_Scroll->MakeObjectPool(kScrollPoolSize, kPoolStep);
    uiRank1RewardInfo.Init();
}

void RankingBattleRewardInfoPopupUI::Apply() {
    // Opening the popup again while it is filled would otherwise append the rows a second time.
    Clear();
    const int grade = UserInfo::Inst().accountTierGrade();
    lstData = RankingBattleRewardTBL::GetDataListByUserTierGrade(RankingBattleManager::Inst().eventUID, grade);
    for (const RankingBattleRewardData* row : lstData) {
        if (!row) continue;
        // The upper end decides: a row from 1 to 1 goes to the block, a row from 2 to 3 to the
        // scroll list.
        if (row->rankMax == 1) {
            uiRank1RewardInfo.Apply(*row);
            continue;
        }
        engine::Ref<RankingBattleRewardInfoItem> item =
            unit_Scroll ? unit_Scroll->AddItem<RankingBattleRewardInfoItem>() : engine::Ref<RankingBattleRewardInfoItem>();
        // Without a scroll list the other ranks are skipped, but the first-place block is still
        // filled.
        if (!item) continue;
        item->Init();
        item->Apply(row);
    }
}

void RankingBattleRewardInfoPopupUI::Clear() {
    UIBase::Clear();
    if (unit_Scroll) {
        // The rows' item widgets go back to their own pools before the rows go back to the list's.
        for (const engine::Ref<engine::Object>& row : unit_Scroll->list())
            if (engine::Ref<RankingBattleRewardInfoItem> item = row ? row->GetComponent<RankingBattleRewardInfoItem>()
                                                                    : engine::Ref<RankingBattleRewardInfoItem>())
                item->Clear();
        unit_Scroll->RemoveAll();
    }
    uiRank1RewardInfo.Clear();
    lstData.clear();
}

// Returns true only when it closed something; a popup that is already inactive reports false.
bool RankingBattleRewardInfoPopupUI::Shuts() {
    if (!isActive()) return false;
    Closed();
    return true;
}

void RankingBattleRewardInfoPopupUI::Closed() {
    // Emptied before hiding, so the widgets are back in their pools while the popup is closed.
    Clear();
    SetActive(false);
}
