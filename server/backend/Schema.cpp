/*
 * Builds the SQL text that creates the account tables and their indexes. Values generates the
 * numbered columns of the two record tables, and Accounts joins them with the fixed statements
 * into one script. Each statement creates its object only if it is absent, so the script can run
 * at every open.
 */
#include "server/backend/Schema.h"

namespace Server::Schema {

namespace {

// Each column brings its own leading comma, so the result must follow a column definition:
// Values(2) gives v1 and v2, and a count of 0 adds nothing and leaves the SQL valid. In
// `user_records` it must also come before the PRIMARY KEY clause, since SQLite wants columns ahead
// of table constraints.
std::string Values(int count) {
    std::string columns;
    for (int i = 1; i <= count; ++i) columns += ", v" + std::to_string(i) + " INTEGER NOT NULL DEFAULT 0";
    return columns;
}

} // namespace

// An existing table is left as it is, so a new column here, or a larger value count, reaches new
// databases only; older ones need an ALTER TABLE. With foreign keys on, deleting a card also
// deletes its stats and record, while an account cannot be deleted as long as rows in other tables
// name it.
const std::string& Accounts() {
    // A single-column INTEGER PRIMARY KEY is the rowid itself, so for `cards` a Db::Watch is told
    // the uid and for `wallets` the account. Tables with a composite key, such as `card_stats`,
    // have a separate rowid that says nothing of the key.
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY, device_hash BLOB NOT NULL UNIQUE,"
        " name TEXT NOT NULL DEFAULT '', team_group INTEGER NOT NULL DEFAULT 0, profile_uid INTEGER NOT NULL DEFAULT 0,"
        " nation INTEGER NOT NULL DEFAULT 0, exp INTEGER NOT NULL DEFAULT 0, name_changes INTEGER NOT NULL DEFAULT 0,"
        " nation_changes INTEGER NOT NULL DEFAULT 0, team_changes INTEGER NOT NULL DEFAULT 0,"
        " inven_max INTEGER NOT NULL DEFAULT 0, created REAL NOT NULL DEFAULT 0, last_login REAL NOT NULL DEFAULT 0);"
        "CREATE UNIQUE INDEX IF NOT EXISTS accounts_name ON accounts(name) WHERE name <> '';"
        "CREATE TABLE IF NOT EXISTS wallets(account INTEGER PRIMARY KEY REFERENCES accounts(id),"
        " gold INTEGER NOT NULL DEFAULT 0, cash INTEGER NOT NULL DEFAULT 0, charge INTEGER NOT NULL DEFAULT 0,"
        " golden_ball INTEGER NOT NULL DEFAULT 0, golden_ball_time REAL NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS goldenball_box(account INTEGER PRIMARY KEY REFERENCES accounts(id),"
        " box_tid INTEGER NOT NULL DEFAULT 0, stored INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS cards(uid INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts(id),"
        " tid INTEGER NOT NULL, rank INTEGER NOT NULL DEFAULT 1, level INTEGER NOT NULL DEFAULT 1,"
        " exp INTEGER NOT NULL DEFAULT 0, lock INTEGER NOT NULL DEFAULT 0, slot INTEGER NOT NULL DEFAULT -1,"
        " position INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX IF NOT EXISTS cards_account ON cards(account);"
        "CREATE TABLE IF NOT EXISTS card_stats(card INTEGER NOT NULL REFERENCES cards(uid) ON DELETE CASCADE,"
        " category INTEGER NOT NULL, stat INTEGER NOT NULL, value INTEGER NOT NULL,"
        " PRIMARY KEY(card, category, stat));"
        "CREATE TABLE IF NOT EXISTS card_records(card INTEGER PRIMARY KEY REFERENCES cards(uid) ON DELETE CASCADE" +
        Values(kCardRecordValues) +
        ");"
        "CREATE TABLE IF NOT EXISTS items(uid INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts(id),"
        " tid INTEGER NOT NULL, count INTEGER NOT NULL DEFAULT 0, expire INTEGER NOT NULL DEFAULT 0,"
        " effect INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX IF NOT EXISTS items_account ON items(account);"
        "CREATE TABLE IF NOT EXISTS user_records(account INTEGER NOT NULL REFERENCES accounts(id),"
        " game_type INTEGER NOT NULL" +
        Values(kUserRecordValues) +
        ", PRIMARY KEY(account, game_type));"
        "CREATE TABLE IF NOT EXISTS ranking_points(account INTEGER NOT NULL REFERENCES accounts(id),"
        " event INTEGER NOT NULL, points INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(account, event));"
        "CREATE TABLE IF NOT EXISTS purchases(id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts(id),"
        " goods INTEGER NOT NULL, money_type INTEGER NOT NULL, price INTEGER NOT NULL, at REAL NOT NULL);"
        "CREATE INDEX IF NOT EXISTS purchases_account ON purchases(account);"
        "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value);";
    return text;
}

} // namespace Server::Schema
