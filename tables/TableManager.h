#pragma once
// The registry of the static tables: loads and drops them in registration order.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableManager : public Singleton<TableManager>, public ITable {
    friend class Singleton<TableManager>;

public:
    // False for none, and for a table already registered ("[TBL] Table is exists! : {0}").
    bool Register(ITable* table);
    // Loads every registered table in order. A table whose file does not parse is logged with
    // its row, left empty or partial, and the others still load.
    bool Initialize() override;
    void Destroy() override;
    std::string ToString() const override;
    bool isValid() const { return !lstTable.empty(); }
    const std::vector<ITable*>& Tables() const { return lstTable; }
    // Tables that failed during the last Initialize, in order.
    const std::vector<ITable*>& Failed() const { return failed; }

private:
    TableManager() = default;
    std::vector<ITable*> lstTable;
    std::vector<ITable*> failed;
};

// The groups of tables, each registered in its load order.
class TableRegister {
public:
    static void OnMatchTBLs();
    static void OnCommonTBLs();
    static void OnAccountTBLs();
    static void OnPlayerTBLs();
    static void OnMainMenuTBLs();
    static void OnTeamManageTBLs();
    static void OnDirectTBLs();
    static void OnUserInfoTBLs();
    static void OnRankingBattleTBLs();
};

// The start-up entry of the static tables.
class AppTables {
public:
    // Registers every group in load order, without loading.
    static void Register();
    static bool Initialize();
    static void Destroy();
    static bool isValid() { return TableManager::Inst().isValid(); }
};
