#pragma once
// The registry of the static tables: loads and drops them in registration order.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TableManager : public Singleton<TableManager>, public ITable {
    friend class Singleton<TableManager>;

public:
    // False for none, and for a table already registered ("[TBL] Table is exists! : {0}").
    // A table registered through this form is loaded by its own Initialize, over what it holds.
    bool Register(ITable* table);
    // A table class that is the singleton of itself is loaded into a spare instance whose
    // contents replace the table's only when that load succeeds: a load over a loaded table
    // holds the file's rows once, and a failed one leaves the table as it was.
    template <class T>
        requires std::derived_from<T, ITable> && std::derived_from<T, Singleton<T>>
    bool Register(T* table) {
        return Add(table, [table] { return LoadReplacing(*table); });
    }
    // Loads every registered table in order. A table whose file does not open or parse is
    // logged (with its row) and keeps what it held before, and the others still load.
    bool Initialize() override;
    void Destroy() override;
    std::string ToString() const override;
    bool isValid() const { return !lstTable.empty(); }
    const std::vector<ITable*>& Tables() const { return lstTable; }
    // Tables that failed during the last Initialize, in order.
    const std::vector<ITable*>& Failed() const { return failed; }
    // Counts the loads and drops of the tables, so values worked out from their rows can tell
    // when to work them out again.
    static uint64_t Generation() { return generation; }

private:
    TableManager() = default;
    bool Add(ITable* table, std::function<bool()> load);
    template <class T>
    static bool LoadReplacing(T& table) {
        std::unique_ptr<T> spare = Singleton<T>::MakeSpare();
        if (!spare->Initialize()) return false;
        table = std::move(*spare);
        return true;
    }

    // The tables are their own singletons (or their registrants'); the manager owns none of them.
    std::vector<ITable*> lstTable;
    // The load of each registered table, at the table's position.
    std::vector<std::function<bool()>> loads;
    std::vector<ITable*> failed;
    static inline uint64_t generation = 0;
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
