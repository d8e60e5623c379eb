/*
 * Collects the points, items, cards, currencies and experience gains awarded for a match. Clear
 * sets the starting state, for the constructor too. Item collections must be created by their
 * count setters before items can be added, while the card, currency and experience lists are
 * created on the first addition.
 */
#include "match/records/GameReward.h"

#include "model/PlayerBase.h"

namespace Match {

void GameReward::Clear() {
    matchPoint = 0;
    activePoint = 0;
    additionPoint = 0;
    missionPoint = 0;
    mvpPoint = 0;
    actionPoint = 0;
    rankPoint = 0;
    goldenBalls = 0;
    streakWin = 0;
    streakWinBonusPoint = 0;
    eventGoldRate = 1.0;
    eventExpRate = 1.0;
    // Pick and combo items are replaced, so an object that got them through CopyTo keeps its own.
    // The reward item collections below are emptied in place.
    pickItem = std::make_shared<ItemUnitEx>();
    comboItem = std::make_shared<ItemUnitEx>();
    decoItems.reset();
    addExpList.reset();
    if (rewardItem) rewardItem->Clear();
    if (bonusRewardItem) bonusRewardItem->Clear();
    for (auto* list : {&lstRewardPlayer, &lstBonusRewardPlayer}) {
        if (*list) (*list)->clear();
    }
    for (auto* list : {&lstRewardMoney, &lstBonusRewardMoney}) {
        if (*list) (*list)->clear();
    }
}

// Without a collection the item is dropped silently.
void GameReward::AddItem(const std::shared_ptr<ItemUnits>& items, int itemTID, int64_t count) {
    if (items) items->Add(std::make_shared<ItemUnitEx>(itemTID, count));
}

void GameReward::AddRewardPlayer(int32_t cardUID, int32_t cardTID, uint8_t cardRank, uint8_t cardLv,
                                 uint8_t btCardLock) {
    if (!lstRewardPlayer) lstRewardPlayer.emplace();
    lstRewardPlayer->emplace_back(cardUID, cardTID, cardRank, cardLv, btCardLock);
}

void GameReward::AddBonusRewardPlayer(int32_t cardUID, int32_t cardTID, uint8_t cardRank, uint8_t cardLv,
                                      uint8_t btCardLock) {
    if (!lstBonusRewardPlayer) lstBonusRewardPlayer.emplace();
    lstBonusRewardPlayer->emplace_back(cardUID, cardTID, cardRank, cardLv, btCardLock);
}

void GameReward::SetRewardMoney(MoneyType type, int64_t value) {
    if (!lstRewardMoney) lstRewardMoney.emplace();
    lstRewardMoney->push_back(RewardMoney{type, value});
}

void GameReward::SetBonusRewardMoney(MoneyType type, int64_t value) {
    if (!lstBonusRewardMoney) lstBonusRewardMoney.emplace();
    lstBonusRewardMoney->push_back(RewardMoney{type, value});
}

// Turns percent into a factor: 150 becomes 1.5, and 100 the neutral 1.0 that Clear sets.
void GameReward::SetEventRate(double goldRate, double expRate) {
    eventGoldRate = goldRate * 0.01;
    eventExpRate = expRate * 0.01;
}

// Replaces the earlier values; nothing is summed up.
void GameReward::AddRewardPoint(int match, int active, int addition) {
    matchPoint = match;
    activePoint = active;
    additionPoint = addition;
}

void GameReward::AddRewardPointEx(int mission, int mvp) {
    missionPoint = mission;
    mvpPoint = mvp;
}

void GameReward::AddDecoItem(int iID, int64_t count) {
    if (decoItems && iID > 0 && count > 0) decoItems->Add(std::make_shared<ItemUnitEx>(iID, count));
}

// Drops any earlier list and only reserves room. A negative count is raised to 0, as the cast to
// size_t would make it huge.
void GameReward::NewPlayerExp(int count) {
    addExpList.emplace();
    addExpList->reserve(static_cast<size_t>(std::max(count, 0)));
}

// The total includes the gain: 120 gained with a total of 500 makes prevExp 380. Without a player
// the entry is still added, with ids of 0.
void GameReward::AddPlayerExp(const std::shared_ptr<PlayerBase>& player, int addExp, int totalExp, int index) {
    if (!addExpList) addExpList.emplace();
    EXP exp;
    if (player) {
        exp.uID = player->cardUID;
        exp.TID = player->cardTID();
        exp.cardKind = player->cardKindTID();
        exp.position = player->mainPosition();
    }
    exp.addExp = addExp;
    exp.totalExp = totalExp;
    exp.index = index;
    exp.pBase = player;
    addExpList->push_back(exp);
}

// Decorations added later through either object show in both, as the collection is shared; the
// experience list is a separate copy whose entries share the players.
void GameReward::CopyTo(GameReward& obj) const {
    obj.eventGoldRate = eventGoldRate;
    obj.eventExpRate = eventExpRate;
    obj.matchPoint = matchPoint;
    obj.activePoint = activePoint;
    obj.additionPoint = additionPoint;
    obj.missionPoint = missionPoint;
    obj.mvpPoint = mvpPoint;
    obj.pickItem = pickItem;
    obj.decoItems = decoItems;
    obj.comboItem = comboItem;
    obj.actionPoint = actionPoint;
    obj.addExpList = addExpList;
}

} // namespace Match
