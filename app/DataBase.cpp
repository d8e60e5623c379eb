/*
 * Wraps one SQLite connection. Ready opens the file, after setting a damaged one aside and copying
 * the packaged one if needed, and sets the flag that Execute and BeginTran require. Execute steps
 * the command once and leaves a DataBaseResult that owns the statement; Next then walks the rows.
 * Finish, also run by the destructor, drops the reader, rolls back an open transaction and closes.
 */
#include "app/DataBase.h"

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>

namespace Vark::DB {

DataBaseResult::~DataBaseResult() { sqlite3_finalize(statement_); }

bool DataBaseResult::Next() {
    if (done_) return false;
    // Execute has already stepped to the first row, so the first call hands it out without
    // stepping. For two rows the calls give true, true, false.
    if (pendingRow_) {
        pendingRow_ = false;
        onRow_ = true;
        return true;
    }
    // The command returned no rows. Stepping a finished statement again would restart it, and an
    // INSERT would take effect twice.
    if (!onRow_) {
        done_ = true;
        return false;
    }
    int rc = sqlite3_step(statement_);
    onRow_ = rc == SQLITE_ROW;
    done_ = !onRow_;
    return onRow_;
}

DataBase::DataBase(std::string name) : dbName(std::move(name)) {
    dbPath = engine::Application::PersistentDataPath() + "/" + dbName + ".s3db";
}

DataBase::~DataBase() { Finish(); }

void DataBase::CreateFromPackage() {
    // An existing file is never overwritten, so the device's own data stays.
    if (engine::Fs::FileExists(dbPath)) return;
    // A packaged copy is optional: without one SQLite creates an empty file.
    if (auto bytes = engine::Application::ReadPackagedFile(dbName + ".s3db")) engine::Fs::WriteAllBytes(dbPath, *bytes);
}

// The file's damage, from its header and SQLite's quick check; empty when it is whole.
std::string DataBase::Damage() {
    const engine::SqliteFileState file = engine::InspectSqliteFile(dbPath);
    if (file.kind == engine::SqliteFileState::Kind::Damaged) return file.reason;
    // Any state other than Damaged or Whole counts as undamaged and skips SQLite's check.
    if (file.kind != engine::SqliteFileState::Kind::Whole) return std::string();
    sqlite3* check = nullptr;
    std::string verdict = "cannot be opened";
    // Read-only and without the create flag, so the check itself makes no file. If opening fails,
    // the verdict set above stands.
    if (sqlite3_open_v2(dbPath.c_str(), &check, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // A healthy file yields the single row "ok"; otherwise the first row describes a problem
        // and becomes the verdict.
        if (sqlite3_prepare_v2(check, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            verdict = sqlite3_errmsg(check);
        // Must come before the close, which SQLite refuses while a statement is still alive.
        sqlite3_finalize(statement);
    }
    sqlite3_close(check);
    return verdict == "ok" ? std::string() : verdict;
}

// A damaged file is moved aside (kept for a look) and the store starts again from its package,
// as on a new device: it holds only what the device keeps for itself.
void DataBase::SetAsideIfDamaged() {
    if (checked) return;
    // Set before the work, so the check runs once per object and a failed rename is not tried
    // again on a later open.
    checked = true;
    const std::string damage = Damage();
    if (damage.empty()) return;
    const std::string aside = dbPath + ".damaged";
    std::error_code ec;
    // The error_code form reports failure without throwing. An earlier ".damaged" file is
    // replaced.
    std::filesystem::rename(dbPath, aside, ec);
    if (ec) {
        engine::Log::Error("[Vark::DataBase] " + dbPath + " is damaged (" + damage + ") and cannot be set aside: " +
                           ec.message());
        return;
    }
    engine::Log::Error("[Vark::DataBase] " + dbPath + " is damaged (" + damage + "); set aside as " + aside +
                       ", starting with a new one");
}

bool DataBase::Open() {
    if (handler) return false;
    // Has to precede CreateFromPackage, which does nothing while a file is at the path.
    SetAsideIfDamaged();
    try {
        CreateFromPackage();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Vark::DataBase] ") + e.what());
    }
    if (sqlite3_open_v2(dbPath.c_str(), &handler, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        engine::Log::Error("[Vark::DataBase] " + std::string(handler ? sqlite3_errmsg(handler) : "cannot open") +
                           " : " + dbPath);
        // SQLite can hand back a handle even when opening fails, and it has to be closed as well.
        sqlite3_close(handler);
        handler = nullptr;
    }
    return handler != nullptr;
}

bool DataBase::Ready() {
    // The result is ignored because false also means already connected; the handler gives the
    // answer.
    Open();
    isReady = handler != nullptr;
    return isReady;
}

void DataBase::Run(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(handler, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed and thrown.
        std::string text = message ? message : "unknown failure";
        sqlite3_free(message);
        throw engine::InvalidOperationException(text);
    }
}

bool DataBase::Execute(const std::string& command, bool) {
    // Ends the previous result, so a pointer taken from Reader() is invalid after the next
    // Execute.
    reader.reset();
    if (!isReady || !handler) return false;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(handler, command.c_str(), static_cast<int>(command.size()), &statement, &tail) != SQLITE_OK)
        throw engine::InvalidOperationException(sqlite3_errmsg(handler));
    if (!statement) return false;  // only white space or comments
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // Copied before the finalize, which can change the connection's error text.
        std::string text = sqlite3_errmsg(handler);
        sqlite3_finalize(statement);
        throw engine::InvalidOperationException(text);
    }
    // The reader takes over the statement and finalizes it. It is made even when there are no
    // rows, so true does not mean that data was found.
    reader = std::make_unique<DataBaseResult>(statement, rc == SQLITE_ROW);
    return true;
}

bool DataBase::BeginTran() {
    if (!isReady) return false;
    // A second begin joins the open transaction, and one commit ends it for both.
    if (!transaction) {
        Run("BEGIN TRANSACTION");
        transaction = true;
    }
    return transaction;
}

// An open reader stays readable after the commit.
void DataBase::CommitTran() {
    if (!transaction) return;
    transaction = false;
    Run("COMMIT");
}

void DataBase::RollBackTran() {
    if (!transaction) return;
    transaction = false;
    // Logged rather than thrown, because the destructor reaches this through Finish and an
    // exception leaving it would end the program.
    try {
        Run("ROLLBACK");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Vark::DataBase] ") + e.what());
    }
}

void DataBase::Finish() {
    reader.reset();
    if (transaction) RollBackTran();
    isReady = false;
    Close();
}

void DataBase::Close() {
    // Repeated here since Close can be called without Finish, and the connection cannot close
    // while the reader holds its statement.
    reader.reset();
    if (handler) sqlite3_close(handler);
    handler = nullptr;
}

} // namespace Vark::DB
