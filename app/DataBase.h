#pragma once
// One local SQLite database: a file "{folder}/{name}.s3db", a connection, one command at a time
// and its result reader.
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Vark::DB {

// The result of one command: the statement stepped once at run time (so statements that
// return nothing have already taken effect), then row by row.
class DataBaseResult {
public:
    DataBaseResult(sqlite3_stmt* statement, bool hasRow) : statement_(statement), pendingRow_(hasRow) {}
    ~DataBaseResult();
    DataBaseResult(const DataBaseResult&) = delete;
    DataBaseResult& operator=(const DataBaseResult&) = delete;
    // Moves to the next row; false at the end.
    bool Next();
    // The statement when positioned on a row, else nothing.
    sqlite3_stmt* OnRow() const { return onRow_ ? statement_ : nullptr; }
    sqlite3_stmt* Statement() const { return statement_; }

private:
    sqlite3_stmt* statement_;
    bool pendingRow_;
    bool onRow_ = false;
    bool done_ = false;
};

class DataBase {
public:
    explicit DataBase(std::string dbName);
    ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    const std::string& DbName() const { return dbName; }
    const std::string& DbPath() const { return dbPath; }
    bool IsReady() const { return isReady; }
    bool HasTransaction() const { return transaction; }
    DataBaseResult* Reader() const { return reader.get(); }

    // False when a connection already exists; creates the file from the packaged copy when
    // missing; true when a connection exists. A file found damaged at the first open (cut
    // short, overwritten, failing SQLite's quick check) is logged and renamed to
    // "{name}.s3db.damaged", and a new one is made.
    bool Open();
    bool Ready();
    // Runs the command, keeping its result reader; true when a reader came back. A failing
    // command throws with SQLite's message.
    bool Execute(const std::string& command, bool isTran);
    bool BeginTran();
    void CommitTran();
    void RollBackTran();
    void Finish();
    void Close();

private:
    std::string dbName;
    bool isReady = false;
    std::string dbPath;
    sqlite3* handler = nullptr;
    std::unique_ptr<DataBaseResult> reader;
    bool transaction = false;
    bool checked = false;

    std::string Damage();
    void SetAsideIfDamaged();
    void CreateFromPackage();
    void Run(const char* sql);
};

} // namespace Vark::DB
