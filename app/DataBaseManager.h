/*
 * Holds the state that the command calls share. A command is either built in the writer that
 * ReadyCommand hands out and run by the overloads without a key, or passed in as text with its
 * key. The map is created by Initialize or by the first AddDataBase.
 */
#pragma once
// The local database layer: databases registered by name, one command at a time on the current
// one, results handed to the registered read callback.
#include "app/DataBase.h"
#include "app/DataBaseReader.h"
#include "app/DataBaseWriter.h"
#include "common/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vark::DB {

class DataBaseManager : public Singleton<DataBaseManager> {
    friend class Singleton<DataBaseManager>;

public:
    using ReadFunc = std::function<void(int32_t key, DataBaseReader& reader)>;

    void Initialize();
    void Destroy();
    void Close();
    void Close(const std::string& dbName);
    DataBase* AddDataBase(const std::string& dbName);
    DataBase* GetDataBase(const std::string& dbName) const;
    bool isValidDBs() const { return dataBases && !dataBases->empty(); }
    void UseDB(const std::string& dbName);
    bool IsUseDB() const { return isUseDB; }
    bool IsUseTran() const { return isUseTran; }
    DataBase* CurrentDB() const { return currentDB; }

    DataBaseWriter& ReadyCommand(int32_t key);
    void Ready(bool isTransaction);
    void CommitTran();
    void RollbackTran();
    void Finish();
    void Execute();
    void Execute(int32_t key, const std::string& command);
    void ExecuteEx(bool isTransaction);
    void ExecuteEx(int32_t key, const std::string& command, bool isTransaction);
    void RegistReadCallback(ReadFunc onEvent) { onReadFunc = std::move(onEvent); }

private:
    DataBaseManager() = default;
    // Null before Initialize and after Destroy; GetDataBase then finds nothing.
    std::unique_ptr<std::map<std::string, std::unique_ptr<DataBase>>> dataBases;
    // The one shared writer: ReadyCommand clears it, so a new command discards the text of the
    // previous one.
    DataBaseWriter dbWriter;
    // Kept across Initialize and Destroy; registering again replaces it.
    ReadFunc onReadFunc;
    // One of dataBases, or none.
    DataBase* currentDB = nullptr;
    bool isUseDB = false;
    bool isUseTran = false;

    void Run(int32_t key, const std::string& command);
};

} // namespace Vark::DB
