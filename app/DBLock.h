#pragma once
// Bookkeeping of database command keys in flight, with the time of the last lock.
#include "app/DATABASE_KEY.h"

class DBLock {
public:
    static bool IsLock(DATABASE_KEY type);
    // False when already locked.
    static bool Lock(DATABASE_KEY type);
    static void Unlock(DATABASE_KEY type);
    static void UnlockAll();
    // Some key is locked and at least normalTime seconds (real time) passed since the last lock.
    static bool IsDisorder(float normalTime);
    static void LogLockedPacket();
};
