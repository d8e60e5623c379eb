/*
 * Declares one shared manager that owns both stores and reaches them together or singly by their
 * EClientDB number.
 */
#pragma once
// The client stores kept in the preferences store: a test store and the in-match mission store.
#include "app/IClientDB.h"
#include "common/Singleton.h"
#include "engine/core/Enum.h"

#include <array>
#include <memory>

// Max is the number of stores: it bounds IsVaild and must equal the size of db.
ENGINE_ENUM(EClientDB, (TestDB, 0), (InGameMissionDB, 1), (Max, 2))

class ClientDBManager : public Singleton<ClientDBManager> {
    // The constructor is private, so the base needs this to create the instance.
    friend class Singleton<ClientDBManager>;

public:
    void Load(int flag);
    void Save(int flag);
    void Clear(int flag);
    void OverLay(const DBBase* data, int flag);
    void Load(int eDB, int flag);
    void Save(int eDB, int flag);
    void Clear(int eDB, int flag);
    void Apply(int eDB, const DBBase* data, int flag);
    void Apply(int eDB, const std::vector<std::shared_ptr<DBBase>>& lst, int flag);
    void OverLay(int eDB, const DBBase* data, int flag);
    // The manager keeps ownership; null for an index outside 0 and 1.
    IClientDB* GetDB(int eDB) const;
    static bool IsVaild(int eDB) { return eDB >= 0 && eDB < static_cast<int>(EClientDB::Max); }
    static std::string GenerateKey(const std::string& uniquekey, const std::string& key);

private:
    ClientDBManager();
    std::array<std::unique_ptr<IClientDB>, 2> db;
};
