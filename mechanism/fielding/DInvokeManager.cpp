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

void DInvokeManager::Invoke(const std::string& key, InvokeFunc callback, float delay) {
    if (!dManager) return;
    DInvoke entry;
    entry.Set(key, std::move(callback), dManager->CurTime + delay);
    InvokeList.push_back(std::move(entry));
}

void DInvokeManager::Update() {
    if (!dManager) return;
    const unsigned pass = generation;
    // By index, re-reading the length: a callback may append entries or empty the list.
    for (size_t i = 0; i < InvokeList.size(); ++i) {
        DInvoke& entry = InvokeList[i];
        if (entry.IsEnd() || dManager->CurTime < entry.TargetTime()) continue;
        entry.SetEnd();
        const InvokeFunc callback = entry.Func();
        if (callback) callback();
        if (generation != pass) return;
    }
}

bool DInvokeManager::IsInvoking(const std::string& key) {
    for (const DInvoke& entry : InvokeList)
        if (!entry.IsEnd() && entry.GetKey() == key) return true;
    return false;
}

size_t DInvokeManager::PendingCount() {
    size_t pending = 0;
    for (const DInvoke& entry : InvokeList)
        if (!entry.IsEnd()) ++pending;
    return pending;
}

std::vector<std::string> DInvokeManager::PendingKeys() {
    std::vector<std::string> keys;
    for (const DInvoke& entry : InvokeList)
        if (!entry.IsEnd()) keys.push_back(entry.GetKey());
    return keys;
}

void DInvokeManager::RemoveInvoke(const std::string& key) {
    for (DInvoke& entry : InvokeList)
        if (!entry.IsEnd() && entry.GetKey() == key) entry.SetEnd();
}

void DInvokeManager::Reset() {
    InvokeList.clear();
    ++generation;
}

} // namespace Vark::Mechanism
