/*
 * Keeps the event state in plain fields, timers and optional containers that the setters fill. The
 * current period is not stored: GetEventStatus works it out from three of the timers at each call.
 * The ranking list grows through AddRankingInfo in arrival order, and its ranks hold only once
 * SetRanking has sorted and numbered it, so that call comes after the last entry. Rewards gather
 * in containers made on first use, and ResetReward empties them.
 */
#include "scenes/RankingBattleManager.h"

#include "model/UserTeamManager.h"

#include <algorithm>

namespace RankingBattle {

UserRankingInfo::UserRankingInfo(const User::Account& own, int rankingPoint, int teamTID)
    : account(own), teamTID(teamTID), rankingPoint(rankingPoint), isUser(true) {}

UserRankingInfo::UserRankingInfo(int accountID, std::string name, int profileID, uint8_t nationID, int rankingPoint,
                                 int teamTID)
    : account(accountID, std::move(name), profileID, nationID, 0), teamTID(teamTID), rankingPoint(rankingPoint) {}

} // namespace RankingBattle

namespace {

void Start(ExpireTimer& timer, bool& active, float seconds) {
    timer.Active(seconds);
    if (seconds > 0) active = true;
}

} // namespace

void RankingBattleManager::Initialize() {
    lstRanking.emplace();
    timer = ExpireTimer();
    nextEventTimer = ExpireTimer();
}

void RankingBattleManager::SetTime(float seconds) { Start(timer, isActiveRemainTimer, seconds); }
void RankingBattleManager::SetMatchTime(float seconds) { Start(matchTimer, isActiveMatchTimer, seconds); }
void RankingBattleManager::SetGracePeriodTime(float seconds) {
    Start(gracePeriodTimer, isActiveGracePeriodTimer, seconds);
}
void RankingBattleManager::SetRewardTime(float seconds) { Start(rewardTimer, isActiveRewardTimer, seconds); }

void RankingBattleManager::SetNextEventTime(float seconds) {
    // Unlike the flags raised by Start, this one is rewritten on each call, so 0 seconds clears it
    // and the remaining-time text becomes empty.
    isNextEvent = seconds > 0;
    nextEventTimer.Active(seconds);
}

std::string RankingBattleManager::remainNextTimeToString() const {
    return isNextEvent ? nextEventTimer.GetRemainTimeToString() : std::string();
}

EventStatus RankingBattleManager::GetEventStatus() const {
    // The order decides when several timers run at once: with the match timer expired and both
    // grace and reward still running, the answer is GracePeriod.
    if (!matchTimer.isExpire()) return EventStatus::Matching;
    if (!gracePeriodTimer.isExpire()) return EventStatus::GracePeriod;
    if (!rewardTimer.isExpire()) return EventStatus::RewardPeriod;
    return EventStatus::EventEnd;
}

RankingBattle_Mode RankingBattleManager::mode() const {
    if (btPlayType == 1) return RankingBattle_Mode::AI;
    if (btPlayType == 2) return RankingBattle_Mode::User;
    return RankingBattle_Mode::Max;
}

void RankingBattleManager::SetTicketInfo(int ticketTID, int cost, int count) {
    ticketInfo = TicketInfo{ticketTID, cost, count};
}

void RankingBattleManager::SetUsedTicket(int, int, int cost) {
    // Only the cost matters here; the event and ticket ids are ignored. A count of 5 with cost 2
    // leaves 3.
    if (ticketInfo) ticketInfo->ticketCount -= cost;
}

void RankingBattleManager::AddRankingInfo(const User::Account& own, int rankingPoint) {
    userRanking =
        std::make_shared<RankingBattle::UserRankingInfo>(own, rankingPoint, UserTeamManager::Inst().teamGroupTID);
    if (!lstRanking) lstRanking.emplace();
    // The list and userRanking share one object, so the rank SetRanking writes through the list
    // also shows in userRanking.
    lstRanking->push_back(userRanking);
}

void RankingBattleManager::AddRankingInfo(int accountID, std::string name, int profileID, uint8_t nationID,
                                          int rankingPoint, int teamTID) {
    if (!lstRanking) lstRanking.emplace();
    lstRanking->push_back(std::make_shared<RankingBattle::UserRankingInfo>(accountID, std::move(name), profileID,
                                                                           nationID, rankingPoint, teamTID));
}

void RankingBattleManager::SetRanking() {
    if (!lstRanking) return;
    // Stable, so equal points keep the order they came in.
    std::stable_sort(lstRanking->begin(), lstRanking->end(),
                     [](const auto& a, const auto& b) { return a->rankingPoint > b->rankingPoint; });
    // The value -1 marks that no entry has been numbered yet, so the first one always takes a
    // rank.
    int lastPoints = -1;
    int rank = -1;
    int position = 1;
    for (auto& entry : *lstRanking) {
        if (lastPoints == -1 || entry->rankingPoint < lastPoints) {
            lastPoints = entry->rankingPoint;
            // Points 50, 30, 30, 0 give ranks 1, 2, 2, -1: the second 30 is not lower than the
            // last points and keeps rank 2, while position still moves on.
            rank = entry->rankingPoint == 0 ? -1 : position;
        }
        entry->SetRanking(rank);
        ++position;
    }
}

void RankingBattleManager::ResetRankingList() {
    // Empties the list but leaves the optional set, so IsInitialized keeps its answer. The own
    // entry is released with it, as it would otherwise outlive its list.
    if (lstRanking) lstRanking->clear();
    userRanking.reset();
}

void RankingBattleManager::ResetReward() {
    if (rewardItem) rewardItem->Clear();
    if (lstRewardPlayer) lstRewardPlayer->clear();
    if (lstRewardMoney) lstRewardMoney->clear();
}

// Replaces the whole item set, so it belongs before the AddRewardItem calls; called later, it
// drops the items already added.
void RankingBattleManager::SetRewardItemCount(int count) { rewardItem.emplace(count); }

void RankingBattleManager::AddRewardItem(int itemTID, int64_t count) {
    if (!rewardItem) rewardItem.emplace();
    rewardItem->Add(std::make_shared<ItemUnitEx>(itemTID, count));
}

void RankingBattleManager::AddRewardPlayer(int cardUID, int cardTID, uint8_t rank, uint8_t level, uint8_t lockByte) {
    if (!lstRewardPlayer) lstRewardPlayer.emplace();
    lstRewardPlayer->push_back(RewardPlayer{cardUID, cardTID, rank, level, lockByte == 1});
}

void RankingBattleManager::AddRewardMoney(MoneyType type, int64_t amount) {
    if (!lstRewardMoney) lstRewardMoney.emplace();
    lstRewardMoney->push_back(RewardMoney{type, amount});
}
