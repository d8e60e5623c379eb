#pragma once
// Server::Db: the backend's SQLite database. One connection in WAL mode with synchronous NORMAL,
// prepared statements cached by their text, the schema version in `user_version`, and an
// integrity check at open: a file that fails it (or is no database, is cut short or empty) is
// refused and left as it was. A missing file is made under a temporary name and renamed into
// place once its schema is in. A failing statement logs one line and reports false; nothing
// throws.
//
//   Server::Db db;
//   if (!db.Open(dir + "/backend.s3db")) return;
//   Server::Db::Transaction tx(db);
//   db.Run("UPDATE wallets SET gold = gold + ?2 WHERE account = ?1", account, 100);
//   for (auto q = db.Query("SELECT uid, tid FROM cards WHERE account = ?1", account); q.Next();)
//       use(q.Int(0), q.Int(1));
//   tx.Commit();
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

class Db {
public:
    // The rows of one cached statement; it is reset (and its bindings cleared) when this ends.
    class Rows {
    public:
        Rows(Db& db, sqlite3_stmt* statement) : db_(&db), statement_(statement) {}
        ~Rows();
        Rows(Rows&& other) noexcept;
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;
        Rows& operator=(Rows&&) = delete;
        // The next row; false at the end or when the statement failed (see Failed).
        bool Next();
        bool Failed() const { return failed_; }
        int64_t Int(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;
        std::vector<uint8_t> Blob(int column) const;
        bool IsNull(int column) const;
        int Columns() const;

    private:
        Db* db_;
        sqlite3_stmt* statement_;
        bool failed_ = false;
    };

    // A transaction that rolls back unless committed. Nested ones join the outermost.
    class Transaction {
    public:
        explicit Transaction(Db& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // False (logged) when the commit failed; the changes are then rolled back.
        bool Commit();

    private:
        Db& db_;
        bool outer_ = false;
        bool done_ = false;
    };

    // What a copy of stored rows kept outside the database listens to. `row`: a statement of this
    // connection inserted, updated or deleted the row (its table and rowid; with the foreign keys
    // on, a delete of a whole table that has or is named by one goes row by row, so each row is
    // told); `rolledBack`: the open transaction was rolled back (what was read or written in it
    // may not hold); `all`: the connection closed.
    struct Watch {
        std::function<void(std::string_view table, int64_t rowid)> row;
        std::function<void()> rolledBack;
        std::function<void()> all;
    };

    Db() = default;
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Opens or creates the file (":memory:" for a database in memory). False, logged, when the
    // file cannot be opened, is no database, fails its integrity check or holds a newer schema
    // than `schemaVersion`; the file is then not written. On success every schema text is run
    // (each statement written to be run again) and `user_version` becomes `schemaVersion`.
    bool Open(const std::string& path, int schemaVersion, const std::vector<std::string>& schemas);
    // Why the last Open failed, naming the file; empty after a success.
    const std::string& Failure() const { return failure_; }
    bool IsOpen() const { return db_ != nullptr; }
    // The connection, for SQLite's own hooks.
    sqlite3* Handle() const { return db_; }
    // Checkpoints the write-ahead log into the file and closes.
    void Close();
    // Copies the write-ahead log into the file.
    void Checkpoint();

    // Binds the arguments (?1, ?2, ...) to the cached statement of the text.
    template <class... A>
    Rows Query(const std::string& sql, const A&... args) {
        sqlite3_stmt* statement = Prepare(sql);
        if (statement) Bind(statement, 1, args...);
        return Rows(*this, statement);
    }
    // Runs one statement to its end; false (logged) when it failed.
    template <class... A>
    bool Run(const std::string& sql, const A&... args) {
        Rows rows = Query(sql, args...);
        while (rows.Next()) {
        }
        return !rows.Failed();
    }
    // The first column of the first row, or `fallback` when there is none.
    template <class... A>
    int64_t Scalar(int64_t fallback, const std::string& sql, const A&... args) {
        Rows rows = Query(sql, args...);
        return rows.Next() ? rows.Int(0) : fallback;
    }
    // Runs statements separated by semicolons, no arguments; false (logged) on the first failure.
    bool Script(const std::string& sql);

    int64_t LastInsertId() const;
    int Changes() const;
    int UserVersion();
    bool InTransaction() const { return depth_ > 0; }
    // Counts the outermost transactions begun: the number of the open (or last) one.
    uint64_t TransactionNumber() const { return transactions_; }
    // Kept for the connection's life, also across a reopen.
    void AddWatch(Watch watch) { watches_.push_back(std::move(watch)); }
    const std::string& Path() const { return path_; }

private:
    friend class Rows;
    friend class Transaction;

    sqlite3* db_ = nullptr;
    std::string path_;
    std::string failure_;
    std::string lastError_;  // SQLite's message of the last failed statement
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
    int depth_ = 0;
    uint64_t transactions_ = 0;
    std::vector<Watch> watches_;

    sqlite3_stmt* Prepare(const std::string& sql);
    // Finalizes the statements and closes without a checkpoint.
    void Release();
    void Fail(std::string_view what);
    bool Connect(const std::string& file, int flags);
    bool ApplySchema(int schemaVersion, const std::vector<std::string>& schemas);
    bool Create(int schemaVersion, const std::vector<std::string>& schemas);
    // Logs the refusal of an existing file and closes; false.
    bool Refuse(const std::string& reason);
    static void BindOne(sqlite3_stmt* s, int index, int64_t value);
    static void BindOne(sqlite3_stmt* s, int index, double value);
    static void BindOne(sqlite3_stmt* s, int index, std::string_view value);
    static void BindOne(sqlite3_stmt* s, int index, std::span<const uint8_t> value);
    static void BindOne(sqlite3_stmt* s, int index, std::nullptr_t);
    static void BindOne(sqlite3_stmt* s, int index, const std::string& value) { BindOne(s, index, std::string_view(value)); }
    static void BindOne(sqlite3_stmt* s, int index, const char* value) { BindOne(s, index, std::string_view(value)); }
    static void BindOne(sqlite3_stmt* s, int index, const std::vector<uint8_t>& value) {
        BindOne(s, index, std::span<const uint8_t>(value));
    }
    template <class T>
        requires std::is_integral_v<T>
    static void BindOne(sqlite3_stmt* s, int index, T value) {
        BindOne(s, index, static_cast<int64_t>(value));
    }
    template <class T>
        requires std::is_enum_v<T>
    static void BindOne(sqlite3_stmt* s, int index, T value) {
        BindOne(s, index, static_cast<int64_t>(value));
    }
    static void Bind(sqlite3_stmt*, int) {}
    template <class T, class... A>
    static void Bind(sqlite3_stmt* s, int index, const T& first, const A&... rest) {
        BindOne(s, index, first);
        Bind(s, index + 1, rest...);
    }
    bool Exec(const char* sql);
    // BEGIN, COMMIT and ROLLBACK through their cached statements.
    bool Control(const std::string& sql);
    void InstallWatches();
    void TellAll();
};

} // namespace Server
