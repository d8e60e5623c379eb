/*
 * Moves money, cards, items and experience in and out of an account's rows and writes what was
 * given as packet lists. StoreGrant applies a Grant and returns a StoredGrant with the uids the
 * database assigned, which the Write functions then serialize. Spending goes through a conditional
 * update, and golden balls are first brought up to date by ChargeWallet. Several functions run
 * more than one statement and open no transaction themselves.
 */
#include "server/game/GrantStore.h"

#include "server/backend/Db.h"

#include "net/PacketWriter.h"

#include <algorithm>
#include <string>

namespace Server {

// SQL cannot bind a column name as a parameter, so the statements below are joined from these
// fixed literals; amounts and accounts are always bound.
const char* WalletColumn(MoneyType type) {
    switch (type) {
    case MoneyType::Gold: return "gold";
    case MoneyType::Cash: return "cash";
    case MoneyType::Charge: return "charge";
    case MoneyType::GoldenBall: return "golden_ball";
    default: return nullptr;
    }
}

int64_t WalletAmount(Db& db, int32_t account, MoneyType type) {
    const char* column = WalletColumn(type);
    if (!column) return -1;
    return db.Scalar(-1, std::string("SELECT ") + column + " FROM wallets WHERE account = ?1", account);
}

// A negative amount is refused because subtracting it would add money. Zero writes nothing and
// succeeds when the wallet exists.
bool Spend(Db& db, int32_t account, MoneyType type, int64_t amount) {
    const char* column = WalletColumn(type);
    if (!column || amount < 0) return false;
    if (amount == 0) return WalletAmount(db, account, type) >= 0;
    const std::string c = column;
    // The balance test sits in the UPDATE itself, so check and deduction are one step. With 100
    // gold and an amount of 150 no row matches, Changes() is 0 and the result is false.
    return db.Run("UPDATE wallets SET " + c + " = " + c + " - ?2 WHERE account = ?1 AND " + c + " >= ?2", account,
                  amount) &&
           db.Changes() == 1;
}

// A failure returns at once and leaves the earlier parts written, which is why the caller has to
// roll back.
std::optional<StoredGrant> StoreGrant(Db& db, int32_t account, const Grant& grant) {
    StoredGrant stored;
    for (const Grant::Money& m : grant.money) {
        const char* column = WalletColumn(m.type);
        if (!column) return std::nullopt;
        const std::string c = column;
        if (!db.Run("UPDATE wallets SET " + c + " = " + c + " + ?2 WHERE account = ?1", account, m.amount) ||
            db.Changes() != 1)
            return std::nullopt;
        stored.money.push_back(m);
    }
    for (const Grant::Card& card : grant.cards) {
        if (!db.Run("INSERT INTO cards(account, tid, rank, level) VALUES(?1, ?2, ?3, ?4)", account, card.tid,
                    int64_t{card.rank}, int64_t{card.level}))
            return std::nullopt;
        // The uid has to be read before the next insert replaces it.
        stored.cards.push_back({static_cast<int32_t>(db.LastInsertId()), card.tid, card.rank, card.level});
    }
    for (const Grant::Item& item : grant.items) {
        const int64_t count = std::clamp<int64_t>(item.count, 0, INT32_MAX);
        // Items of one tid are added to the account's oldest row, the lowest uid; only without one
        // is a row inserted. The returned count is what was added: 2 given to a row of 3 stores 5
        // and reports 2.
        int64_t uid = db.Scalar(0, "SELECT uid FROM items WHERE account = ?1 AND tid = ?2 ORDER BY uid LIMIT 1", account,
                                item.tid);
        const bool ok = uid != 0 ? db.Run("UPDATE items SET count = count + ?2 WHERE uid = ?1", uid, count)
                                 : db.Run("INSERT INTO items(account, tid, count) VALUES(?1, ?2, ?3)", account, item.tid,
                                          count);
        if (!ok) return std::nullopt;
        if (uid == 0) uid = db.LastInsertId();
        stored.items.push_back({static_cast<int32_t>(uid), item.tid, static_cast<int32_t>(count)});
    }
    if (grant.accountExp != 0 && !db.Run("UPDATE accounts SET exp = exp + ?2 WHERE id = ?1", account, grant.accountExp))
        return std::nullopt;
    return stored;
}

int64_t ChargeWallet(Db& db, int32_t account, const GoldenBallRule& rule, int64_t now, bool* changed) {
    if (changed) *changed = false;
    GoldenBallState state;
    {
        // The inner scope ends the row object before the UPDATE on the same table runs.
        Db::Rows row = db.Query("SELECT golden_ball, golden_ball_time FROM wallets WHERE account = ?1", account);
        if (!row.Next()) return -1;
        state = {row.Int(0), static_cast<int64_t>(row.Real(1))};
    }
    const int64_t storedFrom = state.chargeFrom;
    const bool moved = ChargeGoldenBalls(state, rule, now);
    // The charge start can move while the count stays, so both are compared and stored together;
    // `changed` reports the count alone.
    if (moved || state.chargeFrom != storedFrom) {
        if (!db.Run("UPDATE wallets SET golden_ball = ?2, golden_ball_time = ?3 WHERE account = ?1", account, state.balls,
                    static_cast<double>(state.chargeFrom)))
            return -1;
    }
    if (changed) *changed = moved;
    return state.balls;
}

bool SpendGoldenBalls(Db& db, int32_t account, const GoldenBallRule& rule, int64_t now, int64_t amount) {
    const int64_t balls = ChargeWallet(db, account, rule, now);
    if (balls < 0 || !Spend(db, account, MoneyType::GoldenBall, amount)) return false;
    // `balls` is the count before the spending. With a maximum of 5, going from 5 to 4 starts the
    // period at `now`, while going from 3 to 2 keeps the period already running.
    return balls < rule.max || amount == 0 ||
           db.Run("UPDATE wallets SET golden_ball_time = ?2 WHERE account = ?1", account, static_cast<double>(now));
}

void WriteMoney(Net::PacketWriter& w, const std::vector<Grant::Money>& money) {
    // The length is a single byte, here and in the two lists below, so a list must not exceed 255
    // entries.
    w.Serialize(static_cast<uint8_t>(money.size()));
    for (const Grant::Money& m : money) {
        w.Serialize(static_cast<uint8_t>(m.type));
        w.Serialize(m.amount);
    }
}

void WriteCards(Net::PacketWriter& w, const std::vector<StoredGrant::Card>& cards) {
    w.Serialize(static_cast<uint8_t>(cards.size()));
    for (const StoredGrant::Card& c : cards) {
        w.Serialize(c.uid);
        w.Serialize(c.tid);
        w.Serialize(c.rank);
        w.Serialize(c.level);
        // The lock byte: a card just given starts unlocked.
        w.Serialize(uint8_t{0});
    }
}

void WriteItems(Net::PacketWriter& w, const std::vector<StoredGrant::Item>& items) {
    w.Serialize(static_cast<uint8_t>(items.size()));
    for (const StoredGrant::Item& i : items) {
        w.Serialize(i.uid);
        w.Serialize(i.tid);
        w.Serialize(i.count);
        w.Serialize(int32_t{0});
    }
}

} // namespace Server
