#pragma once
// RankingBattleManager: the current ranking battle event as the game server reports it: its four
// period timers and the timer to the next event, the play type, the streak, the entry ticket, the
// ranking list with the user's own entry and the season rewards waiting to be shown. Nothing of
// it is stored on the device.
#include "app/ExpireTimer.h"
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "model/Account.h"
#include "model/ItemUnits.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

ENGINE_ENUM(EventStatus, (None, 0), (Matching, 1), (GracePeriod, 2), (RewardPeriod, 3), (EventEnd, 4), (Max, 5))
ENGINE_ENUM(RankingBattle_Mode, (AI, 0), (User, 1), (Max, 2))

namespace RankingBattle {

// One entry of the ranking list; ranking -1 is not ranked.
class UserRankingInfo {
public:
    // The user's own entry.
    UserRankingInfo(const User::Account& own, int rankingPoint, int teamTID);
    // Another user's entry: a fresh account record with tier points 0.
    UserRankingInfo(int accountID, std::string name, int profileID, uint8_t nationID, int rankingPoint, int teamTID);

    void SetRanking(int rank) { ranking = rank; }

    User::Account account;
    int32_t teamTID = 0;
    int32_t ranking = -1;
    int32_t rankingPoint = 0;
    bool isUser = false;
};

} // namespace RankingBattle

class RankingBattleManager : public Singleton<RankingBattleManager> {
    friend class Singleton<RankingBattleManager>;

public:
    class TicketInfo {
    public:
        int32_t ticketTID = 0;
        int32_t ticketCost = 0;
        int32_t ticketCount = 0;
    };
    class RewardPlayer {
    public:
        int32_t cardUID = 0;
        int32_t cardTID = 0;
        uint8_t cardRank = 0;
        uint8_t cardLv = 0;
        bool isCardLock = false;
    };
    struct RewardMoney {
        MoneyType type = MoneyType::Gold;
        int64_t value = 0;
    };
    using RankingList = std::vector<std::shared_ptr<RankingBattle::UserRankingInfo>>;

    // A new empty ranking list, the whole and the next-event timers expired; the rest kept.
    void Initialize();
    void Destroy() {}
    bool IsInitialized() const { return lstRanking.has_value(); }

    // Start the timer at now plus the seconds; above 0 also sets its active flag (never clears it).
    void SetTime(float seconds);
    void SetMatchTime(float seconds);
    void SetGracePeriodTime(float seconds);
    void SetRewardTime(float seconds);
    void SetNextEventTime(float seconds);

    // The remaining-time texts; empty once expired (the next one also without a next event).
    std::string remainTimeToString() const { return timer.GetRemainTimeToString(); }
    std::string remainMatchTimeToString() const { return matchTimer.GetRemainTimeToString(); }
    std::string remaingracePeriodTimeToString() const { return gracePeriodTimer.GetRemainTimeToString(); }
    std::string remainRewardTimeToString() const { return rewardTimer.GetRemainTimeToString(); }
    std::string remainNextTimeToString() const;

    // Matching, grace or reward period by the first of their timers still running; else EventEnd.
    EventStatus GetEventStatus() const;
    EventStatus eventStatus() const { return GetEventStatus(); }

    void SetEventUID(int uid) { eventUID = uid; }
    void SetSeasonNo(int no) { seasonNo = no; }
    void SetStreakWin(int streak) { streakWin = streak; }
    void SetPlayType(uint8_t playType) { btPlayType = playType; }
    void SetContinue(uint8_t value) { btContinue = value; }
    bool isContinue() const { return btContinue == 1; }
    // Play type 1 is AI, 2 User, anything else Max.
    RankingBattle_Mode mode() const;

    void SetTicketInfo(int ticketTID, int cost, int count);
    // Takes the cost off the owned tickets (the count may go below 0); nothing without a ticket.
    void SetUsedTicket(int eventUID, int ticketTID, int cost);

    // The user's own entry, with the club of the user's team; remembered as userRanking.
    void AddRankingInfo(const User::Account& own, int rankingPoint);
    void AddRankingInfo(int accountID, std::string name, int profileID, uint8_t nationID, int rankingPoint,
                        int teamTID);
    // Sorts by points, highest first, and numbers in competition order (1, 2, 2, 4); 0 points
    // is not ranked (-1).
    void SetRanking();
    void ResetRankingList();

    void ResetReward();
    void SetRewardItemCount(int count);
    void AddRewardItem(int itemTID, int64_t count);
    // The lock byte counts only as 0 or 1; any other byte leaves the card unlocked.
    void AddRewardPlayer(int cardUID, int cardTID, uint8_t rank, uint8_t level, uint8_t lockByte);
    void AddRewardMoney(MoneyType type, int64_t amount);
    bool isValidItem() const { return rewardItem.has_value() && rewardItem->isValid(); }
    bool isValidPlayer() const { return lstRewardPlayer.has_value() && !lstRewardPlayer->empty(); }
    bool isValidMoney() const { return lstRewardMoney.has_value() && !lstRewardMoney->empty(); }

    ExpireTimer timer;
    bool isActiveRemainTimer = false;
    ExpireTimer matchTimer;
    bool isActiveMatchTimer = false;
    ExpireTimer gracePeriodTimer;
    bool isActiveGracePeriodTimer = false;
    ExpireTimer rewardTimer;
    bool isActiveRewardTimer = false;
    int32_t eventUID = 0;
    int32_t seasonNo = 0;
    int32_t streakWin = 0;
    uint8_t btContinue = 0;
    uint8_t btPlayType = 0;
    std::optional<TicketInfo> ticketInfo;
    std::optional<RankingList> lstRanking;
    std::shared_ptr<RankingBattle::UserRankingInfo> userRanking;
    ExpireTimer nextEventTimer;
    bool isNextEvent = false;
    std::optional<ItemUnits> rewardItem;
    std::optional<std::vector<RewardPlayer>> lstRewardPlayer;
    std::optional<std::vector<RewardMoney>> lstRewardMoney;

private:
    RankingBattleManager() = default;
};
