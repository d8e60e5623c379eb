/*
 * Keeps a set of named databases and runs SQL commands on the one that is current. Ready opens the
 * current database and may begin a transaction, Run executes the command, settles the transaction
 * and calls the read callback, and Finish closes up again. Execute goes straight to Run with the
 * state an earlier Ready left, while ExecuteEx wraps Run in Ready and Finish. currentDB, isUseDB
 * and isUseTran carry the state between these calls.
 */
#include "app/DataBaseManager.h"

#include "engine/core/Log.h"

namespace Vark::DB {
namespace {
const char* const kNoDatabase = "[Vark::DataBase] Please set using database.";
}

void DataBaseManager::Initialize() {
    // Replacing the map destroys the databases registered so far, so currentDB has to be cleared
    // below with it.
    dataBases = std::make_unique<std::map<std::string, std::unique_ptr<DataBase>>>();
    dbWriter.Reset(0);
    currentDB = nullptr;
    isUseDB = false;
    isUseTran = false;
}

void DataBaseManager::Destroy() {
    Close();
    if (dataBases) dataBases->clear();
    dataBases.reset();
    currentDB = nullptr;
    isUseDB = false;
    isUseTran = false;
}

void DataBaseManager::Close() {
    if (!dataBases) return;
    for (auto& [name, db] : *dataBases) db->Close();
}

void DataBaseManager::Close(const std::string& dbName) {
    if (DataBase* db = GetDataBase(dbName)) db->Close();
}

DataBase* DataBaseManager::AddDataBase(const std::string& dbName) {
    if (dbName.empty()) return nullptr;
    if (!dataBases) Initialize();
    // A name already registered gives back the existing object, and the current database stays as
    // it is.
    if (DataBase* known = GetDataBase(dbName)) return known;
    auto& slot = (*dataBases)[dbName];
    slot = std::make_unique<DataBase>(dbName);
    // The first database becomes the current one. The same happens to a new one added after UseDB
    // was given an unknown name, since that leaves none selected.
    if (!isUseDB) {
        currentDB = slot.get();
        isUseDB = true;
    }
    return slot.get();
}

DataBase* DataBaseManager::GetDataBase(const std::string& dbName) const {
    if (!dataBases) return nullptr;
    auto it = dataBases->find(dbName);
    return it == dataBases->end() ? nullptr : it->second.get();
}

void DataBaseManager::UseDB(const std::string& dbName) {
    currentDB = GetDataBase(dbName);
    isUseDB = currentDB != nullptr;
}

DataBaseWriter& DataBaseManager::ReadyCommand(int32_t key) {
    dbWriter.Reset(key);
    return dbWriter;
}

void DataBaseManager::Ready(bool isTransaction) {
    if (!isUseDB || !currentDB) {
        engine::Log::Error(kNoDatabase);
        engine::Log::DebugBreak();
        return;
    }
    // On a database that is already ready the call ends here, so isTransaction has no effect and
    // no second transaction begins.
    if (currentDB->IsReady()) return;
    currentDB->Ready();
    // The flag takes BeginTran's result, so a transaction that did not begin is neither committed
    // nor rolled back later.
    if (isTransaction) isUseTran = currentDB->BeginTran();
}

void DataBaseManager::CommitTran() {
    if (!isUseTran || !currentDB) return;
    currentDB->CommitTran();
    isUseTran = false;
}

void DataBaseManager::RollbackTran() {
    if (!isUseTran || !currentDB) {
        engine::Log::Warning("[Vark::DataBase] Not using transaction.");
        return;
    }
    currentDB->RollBackTran();
    isUseTran = false;
}

void DataBaseManager::Finish() {
    if (!isUseDB || !currentDB) {
        engine::Log::Error(kNoDatabase);
        engine::Log::DebugBreak();
        return;
    }
    if (!currentDB->IsReady()) {
        engine::Log::Warning("[Vark::DataBase] Not ready database. Please ready.");
        engine::Log::DebugBreak();
        return;
    }
    currentDB->Finish();
    isUseTran = false;
}

void DataBaseManager::Execute() { Execute(dbWriter.execKey, dbWriter.ToCommand()); }

void DataBaseManager::ExecuteEx(bool isTransaction) { ExecuteEx(dbWriter.execKey, dbWriter.ToCommand(), isTransaction); }

// Runs the command; commits when a reader came back, else rolls back; hands the result on.
void DataBaseManager::Run(int32_t key, const std::string& command) {
    try {
        bool gotReader = currentDB->Execute(command, isUseTran);
        if (isUseTran) {
            if (gotReader)
                CommitTran();
            else
                RollbackTran();
        }
        if (onReadFunc) {
            // The callback also runs when no reader came back; it then gets a DataBaseReader whose
            // isOK is false.
            DataBaseReader reader(gotReader ? currentDB->Reader() : nullptr);
            onReadFunc(key, reader);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Vark::DataBase] ") + e.what());
        // CommitTran clears the flag only after the database call returns, so a throw from the
        // command or the commit still rolls back here. A throw from the callback arrives after the
        // transaction was settled and rolls nothing back.
        if (isUseTran) {
            currentDB->RollBackTran();
            isUseTran = false;
        }
    }
}

void DataBaseManager::Execute(int32_t key, const std::string& command) {
    if (!isUseDB || !currentDB) {
        engine::Log::DebugBreak();
        return;
    }
    Run(key, command);
}

void DataBaseManager::ExecuteEx(int32_t key, const std::string& command, bool isTransaction) {
    if (!isUseDB || !currentDB) {
        engine::Log::Error(kNoDatabase);
        engine::Log::DebugBreak();
        return;
    }
    if (!currentDB->IsReady()) Ready(isTransaction);
    Run(key, command);
    // The connection is closed after each such command.
    currentDB->Finish();
    isUseTran = false;
}

} // namespace Vark::DB
