/*
 * Keeps loaded teams in memory by account and drops them when the database reports a change, a
 * rollback or a close. Team reads on a miss, Save writes the difference and replaces the kept
 * copy, and the watch callbacks do the dropping. While saving_ is set, Changed ignores reports, so
 * the cache's own writes do not empty it.
 */
#include "server/game/TeamCache.h"

#include "server/backend/Db.h"
#include "server/game/TeamStore.h"

#include <algorithm>
#include <tuple>

namespace Server {

TeamCache::TeamCache(Db& db) : db_(db) {
    // The watch holds this cache: it is made after the connection opens its owner and outlives it.
    db_.AddWatch({[this](std::string_view table, int64_t rowid) { Changed(table, rowid); }, [this] { RolledBack(); },
                  [this] { DropAll(); }});
}

std::shared_ptr<TeamCache::Kept> TeamCache::Team(int32_t account) {
    auto it = kept_.find(account);
    if (it != kept_.end()) return it->second;
    auto kept = std::make_shared<Kept>();
    kept->team = TeamStore(db_, account).LoadTeam();
    kept->transaction = db_.TransactionNumber();
    kept_[account] = kept;
    return kept;
}

bool TeamCache::Save(int32_t account, const Kept& before, const TeamRules::Team& after) {
    const TeamRules::Changes changes = TeamRules::Diff(before.team, after);
    saving_ = account;
    const bool stored = TeamStore(db_, account).Save(changes, after);
    saving_ = 0;
    if (!stored) {
        // Some changes may have been written while Changed was ignoring them, so the kept copy may
        // no longer match the rows.
        Drop(account);
        return false;
    }
    // A new object, so callers still holding the old one see no change.
    auto kept = std::make_shared<Kept>();
    kept->team = after;
    Normalize(kept->team);
    kept->cards = before.cards;
    kept->transaction = db_.TransactionNumber();
    kept_[account] = std::move(kept);
    return true;
}

void TeamCache::Drop(int32_t account) { kept_.erase(account); }

void TeamCache::DropAll() { kept_.clear(); }

// Never loads a team; the pointer lasts only as long as the Kept it points into.
const TeamRules::Team* TeamCache::Peek(int32_t account) const {
    auto it = kept_.find(account);
    return it == kept_.end() ? nullptr : &it->second->team;
}

void TeamCache::Normalize(TeamRules::Team& team) {
    std::stable_sort(team.cards.begin(), team.cards.end(), [](const auto& a, const auto& b) { return a.uid < b.uid; });
    std::stable_sort(team.items.begin(), team.items.end(), [](const auto& a, const auto& b) { return a.uid < b.uid; });
    for (TeamRules::Card& card : team.cards)
        std::stable_sort(card.stats.begin(), card.stats.end(), [](const auto& a, const auto& b) {
            return std::tie(a.category, a.stat) < std::tie(b.category, b.stat);
        });
}

void TeamCache::Changed(std::string_view table, int64_t rowid) {
    if (saving_ != 0 || kept_.empty()) return;
    // Both keyed by the account.
    if (table == "accounts" || table == "wallets") {
        Drop(static_cast<int32_t>(rowid));
        return;
    }
    // Keyed by their own uids: any account's.
    if (table == "cards" || table == "card_stats" || table == "items") DropAll();
}

void TeamCache::RolledBack() {
    // Needs the number of the transaction being rolled back to be still current: with teams
    // stamped 7 and 8, rolling back 8 drops only the second.
    std::erase_if(kept_, [this](const auto& entry) { return entry.second->transaction == db_.TransactionNumber(); });
}

} // namespace Server
