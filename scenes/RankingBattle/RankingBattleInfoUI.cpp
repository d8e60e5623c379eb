/*
 * Shows the current ranking event to the user: remaining time, winning streak, points for the next
 * win and the first-place reward. Init prepares the labels and the item pool and must run before
 * SetRewards can make items. Apply looks up the first-place row, which SetRewards later reads,
 * fills the controls and starts a routine that redraws the time line each second. That routine
 * ends when the event timer expires, when the part is disabled, or when Apply replaces it.
 */
#include "scenes/RankingBattle/RankingBattleInfoUI.h"

#include "app/ObjectPool.h"
#include "model/UserInfo.h"
#include "scenes/RankingBattle/RankingBattleRewardInfoPopupUI.h"
#include "scenes/RankingBattle/RankingBattleRewardItem.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/RankingBattleGameResultPointTBL.h"
#include "tables/RankingBattleRewardTBL.h"
#include "tables/RankingBattleStreakWinBonusTBL.h"
#include "ui/UIUtil.h"

#include <string>

namespace {

// The reward type that is shown as a player card instead of an ordinary reward item.
constexpr int kCardReward = 1;

} // namespace

void RankingBattleInfoUI::Awake() {
    const engine::Ref<RankingBattleInfoUI> self(this);
    if (button_RewardInfo)
        button_RewardInfo->onClick.AddListener([self] {
            if (self) self->OnClickRewardInfoPopUP();
        });
}

void RankingBattleInfoUI::Init() {
    UIBase::Init();
    lstItem.clear();
    // The pool is made once and kept over later Init calls. Without a parent or an item template
    // there is no pool, and SetRewards then adds no items.
    if (!goPool && goParent && goItem) goPool = ObjectPool::MakeComponent(goParent, goItem, 1, 1);
    UIUtil::SetText(text_EndTime, 3000104);
    UIUtil::SetText(text_EndReward, 3000105);
    UIUtil::SetText(text_NextWin, 3000106);
    UIUtil::SetText(text_StreakDesc, 3000107);
    UIUtil::SetText(text_StreakWin, 3000108);
    UIUtil::SetText(text_BonusDesc, 3000148);
    UIUtil::SetText(text_RewardDesc, 3000150);
    UIUtil::SetText(text_NoneRank, 3000149);
}

void RankingBattleInfoUI::Apply() {
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // Rank 1 of the current event. The result is null if the table has no such row, so every later
    // use of data tests it.
    data = RankingBattleRewardTBL::GetDataByRanking(event.eventUID, 1);
    // Drawn at once, because the routine waits a second before its first redraw.
    ApplyTimeLine();

    // A single win is not yet a streak. With streakWin at 3 the count reads 3 and the bonus is the
    // one for 4, the streak the next win would make.
    const bool streak = event.streakWin >= 2;
    UIUtil::SetActive(goNoneStreakWin, !streak);
    UIUtil::SetActive(goStreakWin, streak);
    if (streak) {
        UIUtil::SetText(text_StreakWinCount, std::to_string(event.streakWin));
        UIUtil::SetText(text_BonusPoint, "+{0} p", RankingBattleStreakWinBonusTBL::GetPoint(event.streakWin + 1));
    }

    // Everything an earlier fill may have shown is hidden before the new row is examined, so a row
    // without a card leaves no old card behind.
    UIUtil::SetActive(root_PlayerCard_Big, false);
    UIUtil::SetActive(playerCard_Small, false);
    for (const engine::Ref<RankingBattleRewardItem>& item : lstItem) UIUtil::SetActive(item, false);
    UIUtil::SetActive(text_RewardDesc, false);
    // The tests run left to right: the list must be known to be non-empty before front() is read.
    if (data && data->validRewardCount() > 0 && !data->lstReward.empty() &&
        data->lstReward.front().rewardType == kCardReward) {
        UIUtil::SetActive(root_PlayerCard_Big, true);
        const int cardTID = data->lstReward.front().rewardID;
        // An existing card is given the new player; one is created only the first time, so
        // repeated fills do not stack cards under the root.
        if (uiPlayerCard) uiPlayerCard->SetPlayer(cardTID);
        else uiPlayerCard = Card::Utility::CreatePlayerCard_Small(root_PlayerCard_Big, cardTID);
    }
    UIUtil::SetActive(text_NoneRank, data == nullptr);
    UIUtil::SetText(text_NextWinPoint, "+{0} p",
                    RankingBattleGameResultPointTBL::GetNextWinPoint(event.btPlayType, UserInfo::Inst().accountTierGrade()));

    // One refresh at a time: a new fill replaces the running one.
    if (refresh.Valid()) engine::StopRoutine(refresh);
    // The handle is reset even if no new routine starts, so that a later stop does not act on a
    // finished one. An inactive part starts none and needs another Apply once it is active.
    refresh = {};
    if (isActiveInHierarchy()) refresh = engine::StartRoutine(engine::Ref<engine::Component>(this), RefreshTimeLine());
}

// The expiry test comes before the wait, so if the timer runs out during a wait, the time line is
// still redrawn once and shows the new status before the loop ends.
engine::Routine RankingBattleInfoUI::RefreshTimeLine() {
    while (!RankingBattleManager::Inst().timer.isExpire()) {
        co_await engine::Seconds(1);
        ApplyTimeLine();
    }
}

// Each branch writes both time and label, so no text of the previous status remains when the
// status changes between two redraws.
void RankingBattleInfoUI::ApplyTimeLine() {
    const RankingBattleManager& event = RankingBattleManager::Inst();
    switch (event.GetEventStatus()) {
    case EventStatus::Matching:
        UIUtil::SetText(text_RemainTime, event.remainMatchTimeToString());
        UIUtil::SetText(text_EndTime, 3000104);
        break;
    case EventStatus::GracePeriod:
        UIUtil::SetText(text_RemainTime, event.remainRewardTimeToString());
        UIUtil::SetText(text_EndTime, 3000139);
        break;
    // Both late phases look the same: a countdown to the next event if one is known, otherwise
    // only a label with the time left empty.
    case EventStatus::RewardPeriod:
    case EventStatus::EventEnd:
        if (event.isNextEvent) {
            UIUtil::SetText(text_RemainTime, event.remainNextTimeToString());
            UIUtil::SetText(text_EndTime, 3000143);
        } else {
            UIUtil::SetText(text_RemainTime, std::string());
            UIUtil::SetText(text_EndTime, 3000144);
        }
        break;
    default:
        UIUtil::SetText(text_RemainTime, std::string());
        UIUtil::SetText(text_EndTime, std::string());
        break;
    }
}

// Uses the row found by the last Apply and does nothing without one.
void RankingBattleInfoUI::SetRewards() {
    if (!data) return;
    // Four rewards are set 30 apart, five or more 19 apart.
    if (content) content->spacing = data->validRewardCount() < 5 ? defaultSpacing : spacing;
    // Counts the item slots used, apart from i, because a leading card takes none: with a card and
    // two items, rewards 1 and 2 go to slots 0 and 1.
    size_t next = 0;
    for (size_t i = 0; i < data->lstReward.size(); ++i) {
        const RankingBattleRewardData::RewardData& reward = data->lstReward[i];
        if (i == 0 && reward.rewardType == kCardReward) {
            playerCard_Small = Card::Utility::CreatePlayerCard_Small(goParent, reward.rewardID);
            UIUtil::SetActive(playerCard_Small, true);
            continue;
        }
        // Items from earlier calls are reused in order, and the pool is asked only when the list
        // is too short.
        if (next >= lstItem.size()) {
            engine::Ref<RankingBattleRewardItem> made =
                goPool ? goPool->AddChild<RankingBattleRewardItem>(goParent) : engine::Ref<RankingBattleRewardItem>();
            // Without a new item the remaining rewards are left out; the null reference never
            // enters lstItem.
            if (!made) break;
            made->Init();
            lstItem.push_back(made);
        }
        engine::Ref<RankingBattleRewardItem> item = lstItem[next++];
        UIUtil::SetActive(item, true);
        if (item) item->Apply(reward.rewardType, reward.rewardID, reward.rewardCount);
    }
}

void RankingBattleInfoUI::OnClickRewardInfoPopUP() { RankingBattleRewardInfoPopupUI::Open(); }

// Stops the redraws while the part is not visible. Enabling it again does not restart them; Apply
// does.
void RankingBattleInfoUI::OnDisable() {
    if (refresh.Valid()) engine::StopRoutine(refresh);
    refresh = {};
}
