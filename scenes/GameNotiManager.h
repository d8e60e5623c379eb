#pragma once
// GameNotiManager: per notification kind, how many things wait for the user and whether the hint
// may show yet; one map feeds the badges, the other the message panel.
#include "app/ExpireTimer.h"
#include "common/Singleton.h"
#include "engine/core/Enum.h"

#include <cstdint>
#include <map>
#include <memory>

ENGINE_ENUM_T(GameNotiType, uint8_t, (None, 0), (MissionDaily, 1), (MissionGuide, 2), (MissionEvent, 3),
              (FriendReward, 10), (FriendRegist, 11), (FriendRequestRecv, 12), (MailBox, 20), (ShopFree, 30),
              (MyClubHeadCoach, 100), (MyClubFarmCoach, 101), (MyClubTrainer, 102), (MyClubTrainingCoach, 103),
              (MyClubExpMax, 104))

class GameNotification {
public:
    explicit GameNotification(GameNotiType type) : notiType(type) {}

    // Something waits and its delay, if any, has ended.
    bool isShow() const { return notiCount >= 1 && (remainSec < 0 || expireTimer.isExpire()); }
    int newCount() const { return notiCount > readCount ? notiCount - readCount : 0; }
    void Read() { readCount = notiCount; }

    GameNotiType notiType = GameNotiType::None;
    int notiCount = 0;
    int readCount = 0;
    int remainSec = -1;
    ExpireTimer expireTimer;
};

class GameNotiManager : public Singleton<GameNotiManager> {
    friend class Singleton<GameNotiManager>;

public:
    using Entry = std::shared_ptr<GameNotification>;
    using Map = std::map<GameNotiType, Entry>;

    // Both maps empty.
    void Initialize();
    void Destroy() { Initialize(); }
    bool IsInitialized() const { return initialized; }

    // A count below 1 removes the kind from both maps; else both get the count and delay.
    void UpdateNotification(GameNotiType type, int count, int remainSec);
    // Create or update the kind's entry; a delay of 0 or more restarts its timer.
    Entry AddNotiIcon(GameNotiType type, int count, int remainSec) { return Add(dicIcons, type, count, remainSec); }
    Entry AddNotiMessage(GameNotiType type, int count, int remainSec) {
        return Add(dicMessages, type, count, remainSec);
    }
    // The removed entry, none when absent.
    Entry DelNotiIcon(GameNotiType type) { return Del(dicIcons, type); }
    Entry DelNotiMessage(GameNotiType type) { return Del(dicMessages, type); }
    Entry FindNotiIcon(GameNotiType type) const { return Find(dicIcons, type); }
    Entry FindNotiMessage(GameNotiType type) const { return Find(dicMessages, type); }
    // The icon entry's delay has ended; false without one.
    bool IsExpire(GameNotiType type) const;
    // The index-th message entry in kind order; none past the end.
    Entry GetNotiMessage(int index) const;

    int notiIconCount() const { return static_cast<int>(dicIcons.size()); }
    int notiMessageCount() const { return static_cast<int>(dicMessages.size()); }
    // Message entries that show, and those of them with something new.
    int GetMessageCount() const;
    int notiShowMsgCount() const { return GetMessageCount(); }
    int GetNewMessageCount() const;
    int newNotiMessageCount() const { return GetNewMessageCount(); }
    // Empties the message map; the badges stay.
    void ClearNotiMessage() { dicMessages.clear(); }
    void ReadAll();

    Map dicIcons;
    Map dicMessages;

private:
    GameNotiManager() = default;
    static Entry Add(Map& map, GameNotiType type, int count, int remainSec);
    static Entry Del(Map& map, GameNotiType type);
    static Entry Find(const Map& map, GameNotiType type);
    bool initialized = false;
};
