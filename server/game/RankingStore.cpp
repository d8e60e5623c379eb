/*
 * Reads and writes ranking points, win streaks and the paid mark through short SQL statements, and
 * takes event tickets out of an account's item stacks. Points are kept in ranking_points under an
 * event number, the streak and paid mark in ranking_state under a season; SeasonState brings both
 * together by using the season as the event. The setters insert or update, so no row has to exist
 * before the first write. TakeTicket opens a transaction because its cost may be spread over
 * several stacks.
 */
#include "server/game/RankingStore.h"

#include "server/backend/Db.h"
#include "server/game/ShopRules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Server {

const char* RankingSchema() {
    return "CREATE TABLE IF NOT EXISTS ranking_state(account INTEGER NOT NULL REFERENCES accounts(id),"
           " season INTEGER NOT NULL, streak INTEGER NOT NULL DEFAULT 0, rewarded INTEGER NOT NULL DEFAULT 0,"
           " PRIMARY KEY(account, season));";
}

int64_t RankingPoints(Db& db, int32_t account, int32_t event, int64_t fallback) {
    return db.Scalar(fallback, "SELECT points FROM ranking_points WHERE account = ?1 AND event = ?2", account, event);
}

bool SetRankingPoints(Db& db, int32_t account, int32_t event, int64_t points) {
    return db.Run("INSERT INTO ranking_points(account, event, points) VALUES(?1, ?2, ?3)"
                  " ON CONFLICT(account, event) DO UPDATE SET points = ?3",
                  account, event, points);
}

RankingSeasonState SeasonState(Db& db, int32_t account, int32_t season, int64_t defaultPoints) {
    RankingSeasonState state;
    state.points = RankingPoints(db, account, season, defaultPoints);
    // Played depends on a row being there and not on its points, so a season that ended at 0
    // points still counts.
    state.played = db.Scalar(0, "SELECT count(*) FROM ranking_points WHERE account = ?1 AND event = ?2", account, season) > 0;
    Db::Rows row = db.Query("SELECT streak, rewarded FROM ranking_state WHERE account = ?1 AND season = ?2", account, season);
    if (row.Next()) {
        state.streak = static_cast<int32_t>(row.Int(0));
        state.rewarded = row.Int(1) != 0;
    }
    return state;
}

int32_t EventTicketTID(const ShopTables& shop) {
    for (const auto& [tid, item] : shop.items)
        if (item.effectType == ItemEffectType::EventTicket) return tid;
    return 0;
}

int64_t TicketsOf(Db& db, int32_t account, int32_t ticketTID) {
    return db.Scalar(0, "SELECT coalesce(sum(count), 0) FROM items WHERE account = ?1 AND tid = ?2", account, ticketTID);
}

bool TakeTicket(Db& db, int32_t account, int32_t ticketTID) {
    if (ticketTID == 0 || TicketsOf(db, account, ticketTID) < kTicketCost) return false;
    Db::Transaction tx(db);
    int64_t owed = kTicketCost;
    std::vector<std::pair<int64_t, int64_t>> stacks;
    // The stacks are copied out first, so the loop below changes items with no query still open on
    // it.
    for (Db::Rows q = db.Query("SELECT uid, count FROM items WHERE account = ?1 AND tid = ?2 AND count > 0 ORDER BY uid",
                               account, ticketTID);
         q.Next();)
        stacks.emplace_back(q.Int(0), q.Int(1));
    bool ok = true;
    for (const auto& [uid, count] : stacks) {
        if (owed == 0) break;
        const int64_t taken = std::min(owed, count);
        owed -= taken;
        // With a cost of 1, a stack of 1 is deleted and a stack of 5 is updated to 4. After a
        // failed statement `ok` stays false and no further one runs.
        ok = ok && (taken == count ? db.Run("DELETE FROM items WHERE uid = ?1", uid)
                                   : db.Run("UPDATE items SET count = count - ?2 WHERE uid = ?1", uid, taken));
    }
    return ok && owed == 0 && tx.Commit();
}

bool SetStreak(Db& db, int32_t account, int32_t season, int32_t streak) {
    // The conflict branch sets the streak alone, so a reward already marked as paid stays paid.
    return db.Run("INSERT INTO ranking_state(account, season, streak) VALUES(?1, ?2, ?3)"
                  " ON CONFLICT(account, season) DO UPDATE SET streak = ?3",
                  account, season, streak);
}

bool SetRewarded(Db& db, int32_t account, int32_t season) {
    return db.Run("INSERT INTO ranking_state(account, season, rewarded) VALUES(?1, ?2, 1)"
                  " ON CONFLICT(account, season) DO UPDATE SET rewarded = 1",
                  account, season);
}

// Entries come in no set order, so a caller that ranks them has to sort. Accounts at 0 points are
// left out, and larger totals are capped at INT32_MAX instead of wrapping.
std::vector<RankingEntry> SeasonEntries(Db& db, int32_t season) {
    std::vector<RankingEntry> entries;
    for (Db::Rows row = db.Query("SELECT a.id, a.name, a.team_group, a.nation, a.profile_uid, p.points FROM ranking_points p"
                                 " JOIN accounts a ON a.id = p.account WHERE p.event = ?1 AND p.points > 0",
                                 season);
         row.Next();)
        entries.push_back({static_cast<int32_t>(row.Int(0)), row.Text(1), static_cast<uint8_t>(row.Int(2)),
                           static_cast<uint8_t>(row.Int(3)), static_cast<int32_t>(row.Int(4)),
                           static_cast<int32_t>(std::clamp<int64_t>(row.Int(5), 0, INT32_MAX))});
    return entries;
}

} // namespace Server
