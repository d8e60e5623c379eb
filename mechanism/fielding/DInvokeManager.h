#pragma once
// Vark::Mechanism::DInvokeManager: the named delayed calls of a defensive play, timed on the
// defence manager's play clock. Entries fire in the order they were scheduled; fired and cancelled
// entries stay until Reset. The list is emptied whenever a defence manager is set or let go, so no
// call of one match reaches the next.
#include "common/Singleton.h"
#include "mechanism/fielding/DInvoke.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vark::Mechanism {

class DefenseManager;

class DInvokeManager : public Singleton<DInvokeManager> {
    friend class Singleton<DInvokeManager>;

public:
    // The clock owner; the list is emptied. Null lets the manager go.
    static void SetManager(DefenseManager* manager);
    // Drops the manager when it is the one set, and empties the list.
    static void ReleaseManager(const DefenseManager* manager);
    // Target time = play clock now + delay; nothing without a manager.
    static void Invoke(std::string_view key, InvokeFunc callback, float delay);
    // Fires every due entry in scheduling order; entries added by a callback are examined in the
    // same pass. Nothing without a manager.
    static void Update();
    // An entry with the key that has neither fired nor been cancelled.
    static bool IsInvoking(std::string_view key);
    // Cancels every pending entry with the key.
    static void RemoveInvoke(std::string_view key);
    static void Reset();
    static size_t Count() { return used; }
    // Entries that have neither fired nor been cancelled.
    static size_t PendingCount();
    // Their keys, in scheduling order.
    static std::vector<std::string> PendingKeys();

private:
    DInvokeManager() = default;

    // Not owned: the hub owns the defence manager.
    static inline DefenseManager* dManager = nullptr;
    // The first `used` entries are the list; the ones after keep their room for reuse.
    static inline std::vector<DInvoke> InvokeList;
    static inline size_t used = 0;
    // Bumped by Reset so a pass started before it stops.
    static inline unsigned generation = 0;
};

} // namespace Vark::Mechanism
