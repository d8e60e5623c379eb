/*
 * Holds plain public data with almost no logic: constructors fill the notices, two notices compare
 * by value, and the money record answers one question. MainToDoListData gathers the notice records
 * into one object, and RewardPackageList does the same for players, items and money. Cards and
 * recommended goods are held through shared pointers, so copying a record shares those objects
 * instead of duplicating them.
 */
#pragma once
// The records the game-server readers fill and hand to the screens: the main menu's to-do list
// with its notices, and the reward package of a purchase, a box or an event.
#include "model/ItemUnits.h"
#include "model/PlayerBaseList.h"
#include "model/ShopTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GoodsData;
class PlayerBase;

namespace Net {

class AchievementNotiData {
public:
    explicit AchievementNotiData(int32_t type = 0) : achievementType(type) {}
    int32_t achievementType = 0;
};

class EventNotiData {
public:
    EventNotiData() = default;
    EventNotiData(int32_t start, int32_t close, std::vector<std::string> desc)
        : startRemainTime(start), closeRemainTime(close), eventDesc(std::move(desc)) {}
    int32_t startRemainTime = 0;
    int32_t closeRemainTime = 0;
    std::vector<std::string> eventDesc;
};

class FreeGoodsNotiData {
public:
    FreeGoodsNotiData() = default;
    FreeGoodsNotiData(int32_t tid, bool received, int32_t remain)
        : freeGoodsTID(tid), isRecieved(received), saleRemainTime(remain) {}
    int32_t freeGoodsTID = 0;
    bool isRecieved = false;
    int32_t saleRemainTime = 0;
};

class CardPackOpen {
public:
    std::vector<std::shared_ptr<PlayerBase>> cardList;
};

class ModePlayNotiData {
public:
    ModePlayNotiData(uint8_t type, int32_t remain, int32_t energy)
        : noticeType(type), remainTime(remain), seasonEnergyValue(energy) {}
    uint8_t noticeType = 0;
    int32_t remainTime = 0;
    int32_t seasonEnergyValue = 0;
    // Equality covers the remaining time too: two notices alike in type and energy but with 30 and
    // 29 left are unequal.
    bool operator==(const ModePlayNotiData&) const = default;
};

class UserSpecialGoodsNotiData {
public:
    UserSpecialGoodsNotiData(uint8_t order, int32_t tid, int32_t count, int32_t remain)
        : orderType(order), userGoodsTID(tid), saleRemainCount(count), saleRemainTime(remain) {}
    uint8_t orderType = 0;
    int32_t userGoodsTID = 0;
    int32_t saleRemainCount = 0;
    int32_t saleRemainTime = 0;
    bool operator==(const UserSpecialGoodsNotiData&) const = default;
};

class MainToDoListData {
public:
    std::vector<EventNotiData> lstEventNotiData;
    // One record held by value, not a list, so it exists even when nothing was filled in: the TID
    // is then 0, not received, with no time left.
    FreeGoodsNotiData freeGoodsNotiData;
    std::vector<UserSpecialGoodsNotiData> lstUserSpecialGoodsNotiData;
    std::vector<ModePlayNotiData> lstModePlayNotiData;
    std::vector<AchievementNotiData> lstAchievementNotiData;
    std::vector<std::shared_ptr<GoodsData>> lstRecommandGoodsData;
};

class MoneyRewardData {
public:
    // A positive amount of one kind is enough; zero and negative amounts count as nothing. Gold 0,
    // cash 5 and goldenball 0 give true.
    bool isExistRewardMoney() const { return rewardGold > 0 || rewardCash > 0 || rewardGoldenball > 0; }
    int64_t rewardGold = 0;
    int64_t rewardCash = 0;
    int64_t rewardGoldenball = 0;
};

class RewardPackageList {
public:
    int32_t shopUID = 0;
    ShopBuyType shopBuyType = ShopBuyType::Shop;
    int32_t itemTID = 0;
    PlayerBaseList getPlayers{50};
    ItemUnits getItems;
    MoneyRewardData getMoneys;
};

class LoginResult {
public:
    bool isNewAccount = false;
    bool isRecommandUpdate = false;
};

} // namespace Net
