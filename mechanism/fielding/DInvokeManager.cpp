/*
 * Runs a play's delayed callbacks from one static list of reusable slots, timed on the current
 * defence manager's clock. Invoke fills the slot at `used`, and Update walks the filled slots.
 * Reset empties the list without freeing the slots and bumps `generation`, which a running pass
 * checks.
 */
#include "mechanism/fielding/DInvokeManager.h"

#include "mechanism/fielding/DefenseManager.h"

namespace Vark::Mechanism {

void DInvokeManager::SetManager(DefenseManager* manager) {
    Reset();
    dManager = manager;
}

void DInvokeManager::ReleaseManager(const DefenseManager* manager) {
    if (dManager != manager) return;
    Reset();
    dManager = nullptr;
}

void DInvokeManager::Invoke(std::string_view key, InvokeFunc callback, float delay) {
    if (!dManager) return;
    if (used == InvokeList.size()) InvokeList.emplace_back();
    InvokeList[used++].Set(key, std::move(callback), dManager->CurTime + delay);
}

void DInvokeManager::Update() {
    if (!dManager) return;
    const unsigned pass = generation;
    // By index, re-reading the length: a callback may append entries or empty the list.
    for (size_t i = 0; i < used; ++i) {
        DInvoke& entry = InvokeList[i];
        if (entry.IsEnd() || dManager->CurTime < entry.TargetTime()) continue;
        entry.SetEnd();
        // Copied, since an Invoke inside the callback can grow the vector and leave `entry`
        // dangling.
        const InvokeFunc callback = entry.Func();
        if (callback) callback();
        // A callback called Reset: entries it scheduled afterwards wait for the next Update.
        if (generation != pass) return;
    }
}

bool DInvokeManager::IsInvoking(std::string_view key) {
    for (size_t i = 0; i < used; ++i)
        if (!InvokeList[i].IsEnd() && InvokeList[i].GetKey() == key) return true;
    return false;
}

size_t DInvokeManager::PendingCount() {
    size_t pending = 0;
    for (size_t i = 0; i < used; ++i)
        if (!InvokeList[i].IsEnd()) ++pending;
    return pending;
}

std::vector<std::string> DInvokeManager::PendingKeys() {
    std::vector<std::string> keys;
    for (size_t i = 0; i < used; ++i)
        if (!InvokeList[i].IsEnd()) keys.push_back(InvokeList[i].GetKey());
    return keys;
}

void DInvokeManager::RemoveInvoke(std::string_view key) {
    for (size_t i = 0; i < used; ++i)
        if (!InvokeList[i].IsEnd() && InvokeList[i].GetKey() == key) InvokeList[i].SetEnd();
}

void DInvokeManager::Reset() {
    // Release also drops whatever the callbacks captured, which lowering `used` alone would keep
    // alive.
    for (size_t i = 0; i < used; ++i) InvokeList[i].Release();
    used = 0;
    ++generation;
}

} // namespace Vark::Mechanism
