/*
 * Keeps two lists side by side, the tables and their load functions, and runs them in the order
 * they were registered. AppTables::Register fills both through the TableRegister groups, with Add
 * as the common gate. Initialize then runs the load at each index and collects the failures, and
 * Destroy empties the tables and forgets them. Registration has to come before Initialize, which
 * loads nothing that is not listed.
 */
#include "tables/TableManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

bool TableManager::Register(ITable* table) {
    return Add(table, [table] { return table->Initialize(); });
}

bool TableManager::Add(ITable* table, std::function<bool()> load) {
    if (!table) return false;
    if (std::find(lstTable.begin(), lstTable.end(), table) != lstTable.end()) {
        engine::Log::Error(engine::Format("[TBL] Table is exists! : {0}", table->ToString()));
        return false;
    }
    lstTable.push_back(table);
    // Pushed in step with lstTable, because Initialize pairs the two lists by index.
    loads.push_back(std::move(load));
    return true;
}

bool TableManager::Initialize() {
    ++generation;
    failed.clear();
    for (size_t i = 0; i < lstTable.size(); ++i) {
        ITable* table = lstTable[i];
        if (!table) continue;
        bool loaded = false;
        try {
            loaded = loads[i]();
        } catch (const engine::Exception& e) {
            // One bad table (a replaced bundle copy) must not stop the rest of the data.
            engine::Log::Error(e.ToString());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("std.exception: ") + e.what());
        }
        if (loaded) {
            engine::Log::Info(engine::Format("[TBL] Table initialize success! : {0}", table->ToString()));
        } else {
            engine::Log::Error(engine::Format("[TBL] Table initialize failed! : {0}", table->ToString()));
            failed.push_back(table);
        }
    }
    // True even when tables failed; callers learn which ones from Failed().
    return true;
}

void TableManager::Destroy() {
    ++generation;
    for (ITable*& table : lstTable) {
        if (table) table->Destroy();
        table = nullptr;
    }
    lstTable.clear();
    loads.clear();
    failed.clear();
}

std::string TableManager::ToString() const { return engine::Format("TableManager({0})", lstTable.size()); }

void AppTables::Register() {
    TableRegister::OnMatchTBLs();
    TableRegister::OnCommonTBLs();
    TableRegister::OnAccountTBLs();
    TableRegister::OnPlayerTBLs();
    TableRegister::OnMainMenuTBLs();
    TableRegister::OnTeamManageTBLs();
    TableRegister::OnDirectTBLs();
    TableRegister::OnUserInfoTBLs();
    TableRegister::OnRankingBattleTBLs();
}

bool AppTables::Initialize() {
    // Without a Destroy in between, a second call adds nothing: each table is refused as a
    // duplicate with an error line, and the load below then runs over the list already there.
    Register();
    return TableManager::Inst().Initialize();
}

void AppTables::Destroy() { TableManager::Inst().Destroy(); }
