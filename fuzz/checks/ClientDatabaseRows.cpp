// What the client's local database layer (app/DataBase, DataBaseReader) reads back. A leading
// byte picks the form:
//   even: the rest is rows of typed values (integer, real, text, blob, null), stored with bound
//         parameters (no input becomes SQL text) and read back through DataBaseManager's
//         read callback: every value as stored, every column counted and named;
//   odd:  the rest is the database file itself (a damaged or hostile copy on the device): a
//         query on it either reads rows or is refused with an error line, never more.
#include "app/DataBaseManager.h"
#include "engine/core/Application.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using Vark::DB::DataBaseManager;
using Vark::DB::DataBaseReader;

// Both the file name in DbPath and the name given to AddDataBase come from here; the checks need
// the two to lead to the same file.
constexpr const char* kName = "fuzzdb";
// Tied to the three columns in the CREATE, INSERT and SELECT texts of Store and RowsReadBack,
// which must change with it.
constexpr int kColumns = 3;

// First alternative of Value, so a default-made Value is a null; DecodeRows relies on this for
// rows cut short.
struct Null {};
using Value = std::variant<Null, int64_t, double, std::string, std::vector<uint8_t>>;
using Row = std::array<Value, kColumns>;

std::string DbPath() { return engine::Application::PersistentDataPath() + "/" + kName + ".s3db"; }

// Reads a kind byte per value, then its payload. The bytes 01 05 give one row: kind 1 is an
// integer, its one remaining byte makes 5 on a little-endian machine, and the other two columns
// stay null.
std::vector<Row> DecodeRows(const uint8_t* data, size_t size) {
    std::vector<Row> rows;
    size_t at = 0;
    auto take = [&](size_t n) {
        // Clamped to what is left, so a payload may come back shorter than asked, or empty, but
        // never runs past the input.
        n = std::min(n, size - at);
        const uint8_t* from = data + at;
        at += n;
        return std::vector<uint8_t>(from, from + n);
    };
    // A row takes at least its first kind byte, so the loop ends even without the cap of 64.
    while (at < size && rows.size() < 64) {
        Row row;
        for (Value& v : row) {
            if (at >= size) break;
            const uint8_t kind = data[at++];
            switch (kind % 5) {
            case 0: v = Null{}; break;
            case 1: {
                int64_t i = 0;
                const auto raw = take(sizeof i);
                // An empty vector may hand out a null pointer, which memcpy must not get. A short
                // payload leaves the remaining bytes of i zero.
                if (!raw.empty()) std::memcpy(&i, raw.data(), raw.size());
                v = i;
                break;
            }
            case 2: {
                double d = 0;
                const auto raw = take(sizeof d);
                if (!raw.empty()) std::memcpy(&d, raw.data(), raw.size());
                v = d;
                break;
            }
            case 3: {
                // The length byte is consumed before take runs, so the text starts just after it.
                // Lengths are 0 to 47: a byte of 50 asks for 2.
                const auto raw = take(at < size ? data[at++] % 48 : 0);
                v = std::string(raw.begin(), raw.end());
                break;
            }
            default: v = take(at < size ? data[at++] % 48 : 0); break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// The rows stored with bound values, straight through SQLite.
bool Store(const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open(DbPath().c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return false;
    }
    // Columns without a declared type have no affinity, so SQLite does not turn a text such as
    // "12" into a number. The statement fails if the table already exists, hence the file is
    // removed before each input.
    bool ok = sqlite3_exec(db, "CREATE TABLE t(a, b, c)", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?)", -1, &insert, nullptr) == SQLITE_OK;
    for (const Row& row : rows) {
        if (!ok) break;
        for (int c = 0; c < kColumns; ++c) {
            const Value& v = row[static_cast<size_t>(c)];
            // Bind positions count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes. An empty
            // blob may have a null data pointer and is then stored as NULL, which CheckValue
            // accepts because both read as an empty text.
            if (auto* i = std::get_if<int64_t>(&v)) sqlite3_bind_int64(insert, c + 1, *i);
            else if (auto* d = std::get_if<double>(&v)) sqlite3_bind_double(insert, c + 1, *d);
            else if (auto* s = std::get_if<std::string>(&v))
                sqlite3_bind_text(insert, c + 1, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            else if (auto* b = std::get_if<std::vector<uint8_t>>(&v))
                sqlite3_bind_blob(insert, c + 1, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
            else sqlite3_bind_null(insert, c + 1);
        }
        // Without the reset the next row could not be bound. Old bindings survive a reset, but all
        // three columns are bound anew, nulls included.
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    // Must come before the close, which refuses while a statement is open; finalizing a null
    // statement does nothing.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

// The next column read by the stored value's type gives that value.
void CheckValue(const Value& stored, DataBaseReader& reader) {
    if (auto* i = std::get_if<int64_t>(&stored)) {
        ORV3_FUZZ_CHECK(reader.ReadInt64() == *i, "an integer reads back otherwise");
    } else if (auto* d = std::get_if<double>(&stored)) {
        // Compared by bytes, except that zeros match whatever their sign, so -0.0 may come back as
        // 0.0.
        const double got = reader.ReadDouble();
        // SQLite keeps a NaN as NULL, which reads as 0.
        ORV3_FUZZ_CHECK(std::isnan(*d) ? got == 0 : std::memcmp(&got, d, sizeof got) == 0 || (got == 0 && *d == 0),
                        "a real reads back otherwise");
    } else if (auto* s = std::get_if<std::string>(&stored)) {
        // The comparison covers the whole length, so zero bytes inside a text must survive too.
        ORV3_FUZZ_CHECK(reader.ReadString() == *s, "a text reads back otherwise");
    } else if (auto* b = std::get_if<std::vector<uint8_t>>(&stored)) {
        const std::string got = reader.ReadString();
        ORV3_FUZZ_CHECK(got == std::string(b->begin(), b->end()), "a blob reads back otherwise");
    } else {
        ORV3_FUZZ_CHECK(reader.ReadString().empty(), "a null reads back as a text");
    }
}

void RowsReadBack(const uint8_t* data, size_t size) {
    const std::vector<Row> rows = DecodeRows(data, size);
    if (!Store(rows)) return;
    DataBaseManager& manager = DataBaseManager::Inst();
    manager.Initialize();
    manager.AddDataBase(kName);
    size_t read = 0;
    bool called = false;
    // The callback holds references to this function's locals, so it has to be unregistered before
    // returning.
    manager.RegistReadCallback([&](int32_t key, DataBaseReader& reader) {
        called = true;
        ORV3_FUZZ_CHECK(key == 7 && reader.isOK(), "the read callback got another key or no reader");
        ORV3_FUZZ_CHECK(reader.GetReadCount() == kColumns, "the column count is off");
        for (int c = 0; c < kColumns; ++c) {
            const std::string name = reader.ReadName();
            ORV3_FUZZ_CHECK(name == std::string(1, static_cast<char>('a' + c)), "a column name is off");
            reader.NextValue();
        }
        // CheckValue calls no NextValue: the typed reads are relied on to move to the next column
        // themselves, unlike ReadName above.
        while (reader.NextRecord()) {
            ORV3_FUZZ_CHECK(read < rows.size(), "more rows than were stored");
            for (int c = 0; c < kColumns; ++c) CheckValue(rows[read][static_cast<size_t>(c)], reader);
            // Past the last column: nothing, not a crash.
            ORV3_FUZZ_CHECK(reader.ReadInt64() == 0 && reader.ReadString().empty(), "a value past the last column");
            ++read;
        }
    });
    // The rowid order is the order of insertion, which lets the callback match records to rows by
    // position.
    manager.ExecuteEx(7, "SELECT a, b, c FROM t ORDER BY rowid", false);
    // Holds for an empty table as well: input without rows must still reach the callback.
    ORV3_FUZZ_CHECK(called, "the read callback was not called");
    ORV3_FUZZ_CHECK(read == rows.size(), "fewer rows than were stored");
    manager.RegistReadCallback(nullptr);
    manager.Destroy();
}

void FileQueried(const uint8_t* data, size_t size) {
    {
        // The inner block closes the stream, so the bytes are flushed before the manager opens the
        // file.
        std::ofstream out(DbPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    DataBaseManager& manager = DataBaseManager::Inst();
    manager.Initialize();
    manager.AddDataBase(kName);
    int rows = 0;
    bool called = false;
    manager.RegistReadCallback([&](int32_t, DataBaseReader& reader) {
        called = true;
        const int columns = reader.GetReadCount();
        // Bounds the work when a damaged file yields very many records.
        while (reader.NextRecord() && rows < 1000) {
            // Goes one step beyond the column count on purpose, to exercise reads past the end.
            for (int c = 0; c < columns + 1; ++c) {
                (void)reader.ReadName();
                (void)reader.ReadString();
                reader.NextValue();
            }
            ++rows;
        }
    });
    // The schema table is present in any SQLite database, so the query assumes nothing about the
    // tables in the file.
    manager.ExecuteEx(1, "SELECT * FROM sqlite_master", true);
    ORV3_FUZZ_CHECK(called || orv3fuzz::LoggedError(), "a query neither read nor was refused with an error line");
    manager.RegistReadCallback(nullptr);
    manager.Destroy();
}

} // namespace

ORV3_FUZZ_TARGET(ClientDatabaseRows) {
    // The empty case must leave first, since data[0] picks the form below.
    if (size == 0 || size > orv3fuzz::kMaxInput) return 0;
    orv3fuzz::EnsureEngine();
    // FileQueried accepts a logged error as a refusal, so lines from an earlier input must not
    // remain.
    orv3fuzz::ClearLog();
    std::remove(DbPath().c_str());
    if (data[0] % 2 == 0) RowsReadBack(data + 1, size - 1);
    else FileQueried(data + 1, size - 1);
    std::remove(DbPath().c_str());
    std::remove((DbPath() + ".damaged").c_str());
    return 0;
}
