#pragma once
// Match::GameReward: what a finished match awards: rank points, golden balls, the winning streak
// and its bonus, and the cards, items and currencies of a ranking battle, normal and bonus.
#include "model/ItemUnitEx.h"
#include "model/ItemUnits.h"
#include "tables/MoneyType.h"
#include "tables/PlayerPosition.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlayerBase;

namespace Match {

class GameReward {
public:
    class RewardPlayer {
    public:
        // The lock is set by a byte of 1; 0 and any other value leave it off.
        RewardPlayer(int32_t uid, int32_t tid, uint8_t rank, uint8_t lv, uint8_t btCardLock)
            : cardUID(uid), cardTID(tid), cardRank(rank), cardLv(lv), isCardLock(btCardLock == 1) {}

        int32_t cardUID = 0;
        int32_t cardTID = 0;
        uint8_t cardRank = 0;
        uint8_t cardLv = 0;
        bool isCardLock = false;
    };

    class RewardMoney {
    public:
        MoneyType type = MoneyType::Max;
        int64_t value = 0;
    };

    // One card's experience gain.
    class EXP {
    public:
        int prevExp() const { return totalExp - addExp; }
        // Ascending index.
        static int CompareByIndex(const EXP& a, const EXP& b) {
            return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
        }

        int32_t uID = 0;
        int32_t TID = 0;
        int32_t cardKind = 0;
        PlayerPosition position = PlayerPosition::Max;
        int32_t addExp = 0;
        int32_t totalExp = 0;
        int32_t index = 0;
        std::shared_ptr<PlayerBase> pBase;
    };

    using PlayerList = std::vector<RewardPlayer>;
    using MoneyList = std::vector<RewardMoney>;

    GameReward() { Clear(); }

    void Clear();
    void Set_RankPoint(int value) { rankPoint = value; }
    void Set_GoldenBalls(int value) { goldenBalls = value; }
    void SetStreakWinBonusPoint(int value) { streakWinBonusPoint = value; }
    void SetStreakWin(int value) { streakWin = value; }

    // A new, empty collection with room for count items.
    void SetRewardItemCount(int count) { rewardItem = std::make_shared<ItemUnits>(count); }
    void SetBonusRewardItemCount(int count) { bonusRewardItem = std::make_shared<ItemUnits>(count); }
    void AddRewardItem(int itemTID, int64_t count) { AddItem(rewardItem, itemTID, count); }
    void AddBonusRewardItem(int itemTID, int64_t count) { AddItem(bonusRewardItem, itemTID, count); }
    void AddRewardPlayer(int32_t cardUID, int32_t cardTID, uint8_t cardRank, uint8_t cardLv, uint8_t btCardLock);
    void AddBonusRewardPlayer(int32_t cardUID, int32_t cardTID, uint8_t cardRank, uint8_t cardLv, uint8_t btCardLock);
    // Appends, also when the type is already listed.
    void SetRewardMoney(MoneyType type, int64_t value);
    void SetBonusRewardMoney(MoneyType type, int64_t value);

    // Percentages.
    void SetEventRate(double goldRate, double expRate);
    void AddRewardPoint(int match, int active, int addition);
    void AddRewardPointEx(int mission, int mvp);
    void SetPickItem(int iID, int64_t count) { pickItem = std::make_shared<ItemUnitEx>(iID, count); }
    void SetComboItem(int iID, int64_t count) { comboItem = std::make_shared<ItemUnitEx>(iID, count); }
    void NewDecoItems(int count) { decoItems = std::make_shared<ItemUnits>(count); }
    // Only for an id and a count above 0.
    void AddDecoItem(int iID, int64_t count);
    void AddActionPoint(int point) { actionPoint = point; }
    void NewPlayerExp(int count);
    void AddPlayerExp(const std::shared_ptr<PlayerBase>& player, int addExp, int totalExp, int index);
    // The event rates, the five points, the pick, decoration and combo items, the action points
    // and the experience list.
    void CopyTo(GameReward& obj) const;

    int totalPoint() const { return matchPoint + activePoint + missionPoint + mvpPoint; }
    int addTotalPoint() const { return rankPoint + streakWinBonusPoint; }
    bool isValidItem() const { return rewardItem && rewardItem->count() > 0; }
    bool isValidBonusItem() const { return bonusRewardItem && bonusRewardItem->count() > 0; }
    bool isValidPlayer() const { return lstRewardPlayer && !lstRewardPlayer->empty(); }
    bool isValidBonusPlayer() const { return lstBonusRewardPlayer && !lstBonusRewardPlayer->empty(); }
    bool isValidMoney() const { return lstRewardMoney && !lstRewardMoney->empty(); }
    bool isValidBonusMoney() const { return lstBonusRewardMoney && !lstBonusRewardMoney->empty(); }

    int rankPoint = 0;
    int goldenBalls = 0;
    int streakWinBonusPoint = 0;
    int streakWin = 0;
    std::shared_ptr<ItemUnits> rewardItem;
    std::shared_ptr<ItemUnits> bonusRewardItem;
    std::optional<PlayerList> lstRewardPlayer;
    std::optional<PlayerList> lstBonusRewardPlayer;
    std::optional<MoneyList> lstRewardMoney;
    std::optional<MoneyList> lstBonusRewardMoney;
    double eventGoldRate = 1.0;
    double eventExpRate = 1.0;
    int matchPoint = 0;
    int activePoint = 0;
    int additionPoint = 0;
    int missionPoint = 0;
    int mvpPoint = 0;
    std::shared_ptr<ItemUnitEx> pickItem;
    std::shared_ptr<ItemUnitEx> comboItem;
    std::shared_ptr<ItemUnits> decoItems;
    int actionPoint = 0;
    std::optional<std::vector<EXP>> addExpList;

private:
    static void AddItem(const std::shared_ptr<ItemUnits>& items, int itemTID, int64_t count);
};

} // namespace Match
