/*
 * Keeps a bounded queue and mirrors "not empty" in isUpdate, which BroadcastUI::Update polls
 * before it calls Pop; code that changes queDatas must therefore refresh the flag.
 */
#include "ui/boxes/BroadCastManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

void BroadCastManager::Initialize() {
    queDatas.clear();
    overflowLogged = false;
    Recompute();
}

void BroadCastManager::Destroy() { CleanUp(); }

void BroadCastManager::CleanUp() {
    queDatas.clear();
    overflowLogged = false;
    isUpdate = false;
}

void BroadCastManager::Push(BroadCastBase announcement) {
    // At 64 entries the front goes before the new one is added, so the size stays 64.
    if (queDatas.size() >= kMaxQueue) {
        if (!overflowLogged)
            engine::Log::Warning(engine::Format("[BroadCast] queue full ({0}): the oldest announcements are dropped",
                                                static_cast<int>(kMaxQueue)));
        overflowLogged = true;
        queDatas.pop_front();
    }
    queDatas.push_back(std::move(announcement));
    Recompute();
}

std::optional<BroadCastBase> BroadCastManager::Pop() {
    std::optional<BroadCastBase> oldest;
    if (!queDatas.empty()) {
        oldest = std::move(queDatas.front());
        queDatas.pop_front();
    }
    // After an overflow the first Pop leaves 63, so the next overflow logs again.
    if (queDatas.size() < kMaxQueue) overflowLogged = false;
    Recompute();
    return oldest;
}

void BroadCastManager::Recompute() { isUpdate = !queDatas.empty(); }
