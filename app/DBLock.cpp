/*
 * Keeps the locked keys in one process-wide list with a single time shared by all of them.
 * IsDisorder measures from that time, and unlocking does not change it.
 */
#include "app/DBLock.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<DATABASE_KEY> g_locked;
double g_lastLock = 0;
} // namespace

bool DBLock::IsLock(DATABASE_KEY type) { return std::find(g_locked.begin(), g_locked.end(), type) != g_locked.end(); }

bool DBLock::Lock(DATABASE_KEY type) {
    // A refused lock leaves the time as it was.
    if (IsLock(type)) return false;
    g_locked.push_back(type);
    g_lastLock = engine::Time::RealtimeSinceStartupAsDouble();
    return true;
}

void DBLock::Unlock(DATABASE_KEY type) { std::erase(g_locked, type); }
void DBLock::UnlockAll() { g_locked.clear(); }

bool DBLock::IsDisorder(float normalTime) {
    // With the last lock at 10.0 and normalTime 5, this is true from 15.0 on while any key is
    // still locked.
    return !g_locked.empty() && engine::Time::RealtimeSinceStartupAsDouble() - g_lastLock >= normalTime;
}

void DBLock::LogLockedPacket() {
    for (DATABASE_KEY key : g_locked)
        engine::Log::Error(engine::Format(" >> [{0}].{1}", static_cast<int>(key), engine::EnumName(key)));
}
