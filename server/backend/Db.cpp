#include "server/backend/Db.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SqliteFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Server {

namespace {

// SQLite's message, with the system's reason when a system call failed (a full disk, a file too
// large).
std::string Message(sqlite3* db, const char* given = nullptr) {
    if (!db) return given ? given : "cannot open";
    std::string text = given ? given : sqlite3_errmsg(db);
    if (const int code = sqlite3_system_errno(db)) text += engine::Format(" ({0})", std::strerror(code));
    return text;
}

} // namespace

Db::Rows::~Rows() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

Db::Rows::Rows(Rows&& other) noexcept : db_(other.db_), statement_(other.statement_), failed_(other.failed_) {
    other.statement_ = nullptr;
}

bool Db::Rows::Next() {
    if (!statement_) {
        failed_ = true;
        return false;
    }
    if (failed_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        db_->Fail(sqlite3_sql(statement_));
    }
    return false;
}

int64_t Db::Rows::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Db::Rows::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string Db::Rows::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

std::vector<uint8_t> Db::Rows::Blob(int column) const {
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::vector<uint8_t>(data, data + size) : std::vector<uint8_t>();
}

int Db::Rows::Columns() const { return statement_ ? sqlite3_column_count(statement_) : 0; }

bool Db::Rows::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Db::Transaction::Transaction(Db& db) : db_(db) {
    outer_ = db_.depth_ == 0;
    if (outer_) {
        ++db_.transactions_;
        if (!db_.Control("BEGIN IMMEDIATE")) {
            done_ = true;
            return;
        }
    }
    ++db_.depth_;
}

Db::Transaction::~Transaction() {
    if (done_) return;
    --db_.depth_;
    if (outer_) db_.Control("ROLLBACK");
}

bool Db::Transaction::Commit() {
    if (done_) return false;
    done_ = true;
    --db_.depth_;
    if (!outer_) return true;
    if (db_.Control("COMMIT")) return true;
    db_.Control("ROLLBACK");
    return false;
}

Db::~Db() { Close(); }

bool Db::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    lastError_ = Message(db_, message);
    engine::Log::Error(engine::Format("[DB] {0} failed: {1}", sql, lastError_));
    sqlite3_free(message);
    return false;
}

bool Db::Control(const std::string& sql) {
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement) return false;
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        lastError_ = Message(db_);
        engine::Log::Error(engine::Format("[DB] {0} failed: {1}", sql, lastError_));
    }
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

void Db::TellAll() {
    for (const Watch& watch : watches_)
        if (watch.all) watch.all();
}

// The watches hear of every row this connection changes and of every rollback.
void Db::InstallWatches() {
    sqlite3_update_hook(
        db_,
        [](void* self, int, const char*, const char* table, sqlite3_int64 rowid) {
            for (const Watch& watch : static_cast<Db*>(self)->watches_)
                if (watch.row) watch.row(table, rowid);
        },
        this);
    sqlite3_rollback_hook(
        db_,
        [](void* self) {
            for (const Watch& watch : static_cast<Db*>(self)->watches_)
                if (watch.rolledBack) watch.rolledBack();
        },
        this);
}

bool Db::Refuse(const std::string& reason) {
    failure_ = engine::Format("{0} refused ({1}); the file is left as it is", path_, reason);
    engine::Log::Error("[DB] " + failure_);
    Release();
    return false;
}

bool Db::Connect(const std::string& file, int flags) {
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        InstallWatches();
        return true;
    }
    lastError_ = Message(db_);
    Release();
    return false;
}

bool Db::ApplySchema(int schemaVersion, const std::vector<std::string>& schemas) {
    bool ready = true;
    Transaction tx(*this);
    for (const std::string& schema : schemas) ready = ready && Script(schema);
    ready = ready && Exec(engine::Format("PRAGMA user_version={0}", schemaVersion).c_str());
    return ready && tx.Commit();
}

// A new file is written under a temporary name and renamed into place once its schema is in:
// the store's name never holds a half-made database.
bool Db::Create(int schemaVersion, const std::vector<std::string>& schemas) {
    const std::string temp = path_ + ".new";
    auto removeTemp = [&temp] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((temp + suffix).c_str());
    };
    removeTemp();
    bool made = Connect(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && ApplySchema(schemaVersion, schemas);
    if (made) {
        Release();
        if (std::rename(temp.c_str(), path_.c_str()) != 0) {
            lastError_ = std::strerror(errno);
            made = false;
        }
    }
    if (!made) {
        Release();
        removeTemp();
        failure_ = engine::Format("{0} cannot be created: {1}", path_, lastError_);
        engine::Log::Error("[DB] " + failure_);
    }
    return made;
}

bool Db::Open(const std::string& path, int schemaVersion, const std::vector<std::string>& schemas) {
    Close();
    path_ = path;
    failure_.clear();
    if (path != ":memory:") {
        // Looked at from outside first: SQLite would add its side files beside a damaged file.
        const engine::SqliteFileState file = engine::InspectSqliteFile(path);
        switch (file.kind) {
        case engine::SqliteFileState::Kind::Missing:
            if (!Create(schemaVersion, schemas)) return false;
            break;
        // New files are renamed into place whole: an empty one was cut short.
        case engine::SqliteFileState::Kind::Empty: return Refuse("the file is empty");
        case engine::SqliteFileState::Kind::Damaged: return Refuse(file.reason);
        case engine::SqliteFileState::Kind::Whole: break;
        }
    }
    if (!Connect(path, SQLITE_OPEN_READWRITE | (path == ":memory:" ? SQLITE_OPEN_CREATE : 0))) {
        failure_ = engine::Format("{0} refused: {1}", path, lastError_);
        engine::Log::Error("[DB] " + failure_);
        return false;
    }
    // Read only until the file has passed its check: a refused file stays as it was.
    std::string verdict;
    {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK) {
            while (sqlite3_step(check) == SQLITE_ROW) {
                const auto* line = sqlite3_column_text(check, 0);
                if (line && verdict.empty()) verdict = reinterpret_cast<const char*>(line);
            }
            if (verdict.empty()) verdict = Message(db_);
        } else {
            verdict = Message(db_);
        }
        sqlite3_finalize(check);
    }
    const int version = verdict == "ok" ? UserVersion() : 0;
    if (verdict != "ok") return Refuse("integrity check: " + verdict);
    if (version > schemaVersion) return Refuse(engine::Format("schema version {0} is newer than {1}", version, schemaVersion));
    const bool ready = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
                       Exec("PRAGMA foreign_keys=ON") && ApplySchema(schemaVersion, schemas);
    if (!ready) {
        failure_ = engine::Format("{0} refused: the schema could not be applied: {1}", path, lastError_);
        engine::Log::Error("[DB] " + failure_);
        Close();
        return false;
    }
    engine::Log::Info(engine::Format("[DB] {0} open (schema {1})", path, schemaVersion));
    return true;
}

void Db::Checkpoint() {
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void Db::Close() {
    if (!db_) return;
    Checkpoint();
    Release();
}

void Db::Release() {
    if (db_) TellAll();
    for (auto& [text, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
}

bool Db::Script(const std::string& sql) { return Exec(sql.c_str()); }

int64_t Db::LastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Db::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

int Db::UserVersion() { return static_cast<int>(Scalar(0, "PRAGMA user_version")); }

sqlite3_stmt* Db::Prepare(const std::string& sql) {
    if (!db_) {
        engine::Log::Error("[DB] statement on a closed database: " + sql);
        return nullptr;
    }
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK ||
        !statement) {
        Fail(sql);
        sqlite3_finalize(statement);
        return nullptr;
    }
    statements_.emplace(sql, statement);
    return statement;
}

void Db::Fail(std::string_view what) {
    lastError_ = Message(db_);
    engine::Log::Error(engine::Format("[DB] {0} failed: {1}", std::string(what), lastError_));
}

void Db::BindOne(sqlite3_stmt* s, int index, int64_t value) { sqlite3_bind_int64(s, index, value); }

void Db::BindOne(sqlite3_stmt* s, int index, double value) { sqlite3_bind_double(s, index, value); }

void Db::BindOne(sqlite3_stmt* s, int index, std::string_view value) {
    sqlite3_bind_text64(s, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Db::BindOne(sqlite3_stmt* s, int index, std::span<const uint8_t> value) {
    sqlite3_bind_blob64(s, index, value.data(), value.size(), SQLITE_TRANSIENT);
}

void Db::BindOne(sqlite3_stmt* s, int index, std::nullptr_t) { sqlite3_bind_null(s, index); }

} // namespace Server
