/*
 * Keeps two maps keyed by notification kind and feeds both from UpdateNotification. Each map owns
 * its own entry for a kind, so reading or deleting a message leaves the badge's entry untouched.
 */
#include "scenes/GameNotiManager.h"

void GameNotiManager::Initialize() {
    dicIcons.clear();
    dicMessages.clear();
    initialized = true;
}

void GameNotiManager::UpdateNotification(GameNotiType type, int count, int remainSec) {
    if (count < 1) {
        dicIcons.erase(type);
        dicMessages.erase(type);
        return;
    }
    AddNotiIcon(type, count, remainSec);
    AddNotiMessage(type, count, remainSec);
}

GameNotiManager::Entry GameNotiManager::Add(Map& map, GameNotiType type, int count, int remainSec) {
    // Indexing inserts a null pointer for a new kind, filled in below. A known kind keeps its
    // entry and readCount: 2 read and a new count of 5 give a newCount of 3.
    Entry& entry = map[type];
    if (!entry) entry = std::make_shared<GameNotification>(type);
    entry->notiCount = count;
    entry->remainSec = remainSec;
    // A negative delay leaves the timer alone, since isShow() then ignores it.
    if (remainSec >= 0) entry->expireTimer.Active(remainSec);
    return entry;
}

GameNotiManager::Entry GameNotiManager::Del(Map& map, GameNotiType type) {
    auto it = map.find(type);
    if (it == map.end()) return nullptr;
    // Moved out first, because erase destroys the map's pointer and invalidates the iterator.
    Entry entry = std::move(it->second);
    map.erase(it);
    return entry;
}

GameNotiManager::Entry GameNotiManager::Find(const Map& map, GameNotiType type) {
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second;
}

bool GameNotiManager::IsExpire(GameNotiType type) const {
    const Entry entry = FindNotiIcon(type);
    return entry && entry->expireTimer.isExpire();
}

GameNotiManager::Entry GameNotiManager::GetNotiMessage(int index) const {
    // Keeps the advance below within the map.
    if (index < 0 || index >= notiMessageCount()) return nullptr;
    auto it = dicMessages.begin();
    std::advance(it, index);
    return it->second;
}

int GameNotiManager::GetMessageCount() const {
    int n = 0;
    for (const auto& [type, entry] : dicMessages) n += entry->isShow() ? 1 : 0;
    return n;
}

int GameNotiManager::GetNewMessageCount() const {
    int n = 0;
    for (const auto& [type, entry] : dicMessages) n += entry->isShow() && entry->newCount() > 0 ? 1 : 0;
    return n;
}

void GameNotiManager::ReadAll() {
    for (auto& [type, entry] : dicMessages) entry->Read();
}
