/*
 * Builds both stores once and forwards calls to them. Overloads without an index reach both stores
 * in array order; those with an index go through GetDB and do nothing when it is out of range.
 */
#include "app/ClientDBManager.h"

#include "app/InGameMissionDB.h"
#include "app/TestDB.h"

ClientDBManager::ClientDBManager() {
    // The slots must match the EClientDB values, since GetDB uses that value as the array index.
    db[0] = std::make_unique<TestDB>("TestDB", &ClientDBManager::GenerateKey);
    db[1] = std::make_unique<InGameMissionDB>("InGameMissionDB", &ClientDBManager::GenerateKey);
}

std::string ClientDBManager::GenerateKey(const std::string& uniquekey, const std::string& key) {
    // Key "level" of store "TestDB" becomes "TestDB_level", which keeps equal keys of different
    // stores apart.
    return uniquekey + "_" + key;
}

// The range check comes before the cast, as -1 would turn into a huge unsigned index.
IClientDB* ClientDBManager::GetDB(int eDB) const { return IsVaild(eDB) ? db[static_cast<size_t>(eDB)].get() : nullptr; }

void ClientDBManager::Load(int flag) {
    for (auto& store : db) store->Load(flag);
}
void ClientDBManager::Save(int flag) {
    for (auto& store : db) store->Save(flag);
}
void ClientDBManager::Clear(int flag) {
    for (auto& store : db) store->Clear(flag);
}
void ClientDBManager::OverLay(const DBBase* data, int flag) {
    for (auto& store : db) store->OverLay(data, flag);
}
void ClientDBManager::Load(int eDB, int flag) {
    if (auto* store = GetDB(eDB)) store->Load(flag);
}
void ClientDBManager::Save(int eDB, int flag) {
    if (auto* store = GetDB(eDB)) store->Save(flag);
}
void ClientDBManager::Clear(int eDB, int flag) {
    if (auto* store = GetDB(eDB)) store->Clear(flag);
}
void ClientDBManager::Apply(int eDB, const DBBase* data, int flag) {
    if (auto* store = GetDB(eDB)) store->Apply(data, flag);
}
void ClientDBManager::Apply(int eDB, const std::vector<std::shared_ptr<DBBase>>& lst, int flag) {
    if (auto* store = GetDB(eDB)) store->Apply(lst, flag);
}
void ClientDBManager::OverLay(int eDB, const DBBase* data, int flag) {
    if (auto* store = GetDB(eDB)) store->OverLay(data, flag);
}
