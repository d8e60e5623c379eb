#pragma once
// Net::Packet: the process-wide lists of request ids in flight, one per server (game, match,
// login). A request locks its own id and is refused while it is locked; its answer unlocks it.
// Each lock keeps its own time, so the watchdog frees every lock 30 s after it was taken, and
// whether its request raised the waiting overlay, which is lowered when the lock is freed.
#include "net/SERVER_TYPE.h"

#include <cstdint>
#include <vector>

namespace Net {

class Packet {
public:
    class Entry {
    public:
        uint16_t id = 0;
        double lockedAt = 0;  // unscaled real seconds
        bool overlay = false;
        uint16_t answer = 0;  // the answer's id, which frees the lock when it arrives
    };

    // The list of the game server (GSERVER, also B), match server (ASERVER) or login server.
    static bool IsLock(uint16_t id, SERVER_TYPE list = SERVER_TYPE::GSERVER);
    // False (refused) while the id is locked; else locked now until its answer arrives: the id
    // after the request's (as the catalogues pair them) unless another is given.
    static bool Lock(uint16_t id, SERVER_TYPE list = SERVER_TYPE::GSERVER, uint16_t answer = 0);
    // The locked request raised the waiting overlay: freeing its lock lowers it.
    static void MarkOverlay(uint16_t id, SERVER_TYPE list = SERVER_TYPE::GSERVER);
    // Raises the waiting overlay for the locked request and marks it.
    static void RaiseOverlay(uint16_t id, SERVER_TYPE list = SERVER_TYPE::GSERVER);
    static void Unlock(uint16_t id, SERVER_TYPE list = SERVER_TYPE::GSERVER);
    // Unlock, lowering the overlay the request raised; false when the id was not locked.
    static bool Release(uint16_t id, SERVER_TYPE list = SERVER_TYPE::GSERVER);
    // A message arrived on the list's link: frees every lock it answers, lowering the overlays
    // their requests raised; how many.
    static int OnAnswer(uint16_t answer, SERVER_TYPE list);
    // Empty the game, match or login list, lowering the overlays their requests raised.
    static void UnlockAll() { Clear(SERVER_TYPE::GSERVER); }
    static void UnlockAllAX() { Clear(SERVER_TYPE::ASERVER); }
    static void UnlockAllLX() { Clear(SERVER_TYPE::LSERVER); }
    // Every held lock's age starts again (after the application was paused).
    static void RefreshLockTime();
    // A game or match lock has been held at least `normalTime` seconds.
    static bool IsDisorder(float normalTime);
    // Frees the game and match locks held at least `normalTime` seconds (logged); how many.
    static int UnlockExpired(float normalTime);
    static void LogLockedPacket();

    static const std::vector<Entry>& List(SERVER_TYPE list);
    // The time of the last successful lock.
    static double lockedTime;

private:
    static std::vector<Entry>& Of(SERVER_TYPE list);
    static void Clear(SERVER_TYPE list);
    static void Free(const Entry& entry);
};

} // namespace Net
