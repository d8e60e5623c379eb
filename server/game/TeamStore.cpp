/*
 * Moves one account's team and profile between the database and the plain structs the rules work
 * on. Loading builds a whole Team or Profile from several queries. Saving a team writes just the
 * rows a Changes lists, while saving a profile rewrites its columns. Writes are chained through
 * one result, so the first failing statement keeps the later ones from running. No transaction is
 * opened here, so grouping a save into one is up to the caller. New uids come from counters that
 * start after the largest stored uid.
 */
#include "server/game/TeamStore.h"

#include "server/backend/Db.h"

#include "engine/core/Enum.h"

#include <algorithm>
#include <memory>

namespace Server {

// Cards are read first because the added stats of the second query are attached to them through
// FindCard. The result is a copy in memory, so later edits to it reach the database through Save.
TeamRules::Team TeamStore::LoadTeam() {
    TeamRules::Team team;
    for (auto q = db_.Query("SELECT uid, tid, rank, level, lock, slot, position FROM cards WHERE account = ?1 ORDER BY uid",
                            account_);
         q.Next();) {
        TeamRules::Card card;
        card.uid = static_cast<int32_t>(q.Int(0));
        card.tid = static_cast<int32_t>(q.Int(1));
        card.rank = static_cast<uint8_t>(q.Int(2));
        card.level = static_cast<uint8_t>(q.Int(3));
        card.lock = q.Int(4) != 0;
        card.slot = static_cast<int>(q.Int(5));
        const int64_t position = q.Int(6);
        // The stored number is used only for a card in the lineup and only when it names a
        // PlayerPosition. A card with slot -1 and stored position 3 loads as Max, and so does a
        // lineup card whose number is no enum value.
        card.position = card.slot >= 0 && engine::EnumTableOf<PlayerPosition>().NameOf(position)
                            ? static_cast<PlayerPosition>(position)
                            : PlayerPosition::Max;
        // Every negative slot is folded into -1, so code comparing slots has a single value for a
        // card outside the lineup.
        if (card.slot < 0) card.slot = -1;
        team.cards.push_back(std::move(card));
    }
    // card_stats has no account filter of its own here, so the join with cards limits the rows to
    // this account.
    for (auto q = db_.Query("SELECT s.card, s.category, s.stat, s.value FROM card_stats s JOIN cards c ON c.uid = s.card"
                            " WHERE c.account = ?1 ORDER BY s.card, s.category, s.stat",
                            account_);
         q.Next();) {
        TeamRules::Card* card = team.FindCard(static_cast<int32_t>(q.Int(0)));
        const int64_t category = q.Int(1), stat = q.Int(2);
        // The stored numbers are checked before the casts below. A row naming a category or stat
        // outside its enum is skipped, and the rest of the card still loads.
        if (!card || category < 0 || category >= static_cast<int>(PlayerBase::StatusCategory::Max) || stat < 0 ||
            stat >= static_cast<int>(PlayerStat::Max))
            continue;
        card->stats.push_back({static_cast<PlayerBase::StatusCategory>(category), static_cast<PlayerStat>(stat),
                               static_cast<int>(q.Int(3))});
    }
    for (auto q = db_.Query("SELECT uid, tid, count, effect FROM items WHERE account = ?1 ORDER BY uid", account_); q.Next();)
        team.items.push_back({static_cast<int32_t>(q.Int(0)), static_cast<int32_t>(q.Int(1)), static_cast<int32_t>(q.Int(2)),
                              static_cast<int32_t>(q.Int(3))});
    // An account without a wallet row keeps the Team's default wallet, and the load goes on.
    if (auto q = db_.Query("SELECT gold, cash, golden_ball FROM wallets WHERE account = ?1", account_); q.Next())
        team.wallet = {q.Int(0), q.Int(1), q.Int(2)};
    if (auto q = db_.Query("SELECT inven_max, exp FROM accounts WHERE id = ?1", account_); q.Next()) {
        team.invenMax = static_cast<int>(q.Int(0));
        team.tierExp = q.Int(1);
    }
    return team;
}

// Columns and fields differ in name: profile_uid fills picture, team_group fills club and
// team_changes fills clubChanges. With no account row the fields keep their defaults, and the
// caller is not told.
ProfileRules::Profile TeamStore::LoadProfile() {
    ProfileRules::Profile profile;
    if (auto q = db_.Query("SELECT name, nation, profile_uid, team_group, name_changes, nation_changes, team_changes, exp"
                           " FROM accounts WHERE id = ?1",
                           account_);
        q.Next()) {
        profile.name = q.Text(0);
        profile.nation = static_cast<uint8_t>(q.Int(1));
        profile.picture = static_cast<uint8_t>(q.Int(2));
        profile.club = static_cast<uint8_t>(q.Int(3));
        profile.nameChanges = static_cast<int32_t>(q.Int(4));
        profile.nationChanges = static_cast<int32_t>(q.Int(5));
        profile.clubChanges = static_cast<int32_t>(q.Int(6));
        profile.tierExp = q.Int(7);
    }
    if (auto q = db_.Query("SELECT gold, cash, golden_ball FROM wallets WHERE account = ?1", account_); q.Next())
        profile.wallet = {q.Int(0), q.Int(1), q.Int(2)};
    return profile;
}

// Inserts the card or updates the row that has its uid. An update leaves tid and account as
// stored, so a change of tid on an existing card would not be written.
bool TeamStore::SaveCard(const TeamRules::Card& card, bool restated) {
    // A card outside the lineup is stored with position Max, whatever its field holds, which
    // matches what LoadTeam gives back for it.
    const int position = static_cast<int>(card.slot >= 0 ? card.position : PlayerPosition::Max);
    // The WHERE of the upsert makes a uid that already belongs to another account a statement that
    // changes nothing.
    bool ok = db_.Run("INSERT INTO cards(uid, account, tid, rank, level, lock, slot, position) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                      " ON CONFLICT(uid) DO UPDATE SET rank = ?4, level = ?5, lock = ?6, slot = ?7, position = ?8"
                      " WHERE cards.account = ?2",
                      card.uid, account_, card.tid, card.rank, card.level, card.lock ? 1 : 0, card.slot, position);
    // Without `restated` the stored stats stay as they are, even if card.stats differs.
    if (!restated) return ok;
    // The old stats go first, so a stat the card has lost disappears and the inserts below meet no
    // leftovers.
    ok = ok && db_.Run("DELETE FROM card_stats WHERE card = ?1 AND card IN (SELECT uid FROM cards WHERE account = ?2)", card.uid,
                       account_);
    for (const TeamRules::AddStat& s : card.stats)
        ok = ok && db_.Run("INSERT INTO card_stats(card, category, stat, value) VALUES(?1, ?2, ?3, ?4)", card.uid,
                           static_cast<int>(s.category), static_cast<int>(s.stat), s.value);
    return ok;
}

// Changes says what to write, and the wallet and inventory size are taken from `team`. The team
// must therefore already hold the new values when this runs.
bool TeamStore::Save(const TeamRules::Changes& changes, const TeamRules::Team& team) {
    bool ok = true;
    for (const TeamRules::Card& card : changes.cards)
        ok = ok && SaveCard(card, std::find(changes.restated.begin(), changes.restated.end(), card.uid) != changes.restated.end());
    // The card's stats and records are deleted before the card itself. Their ownership test looks
    // the uid up in cards, so with the card gone first it would find nothing and the rows would
    // stay behind.
    for (int32_t uid : changes.removed) {
        const std::string own = " IN (SELECT uid FROM cards WHERE uid = ?1 AND account = ?2)";
        ok = ok && db_.Run("DELETE FROM card_stats WHERE card" + own, uid, account_) &&
             db_.Run("DELETE FROM card_records WHERE card" + own, uid, account_) &&
             db_.Run("DELETE FROM cards WHERE uid = ?1 AND account = ?2", uid, account_);
    }
    // For an item already stored only the count changes; its tid and effect are written on the
    // first insert alone.
    for (const TeamRules::Item& item : changes.items)
        ok = ok && db_.Run("INSERT INTO items(uid, account, tid, count, effect) VALUES(?1, ?2, ?3, ?4, ?5)"
                           " ON CONFLICT(uid) DO UPDATE SET count = ?4 WHERE items.account = ?2",
                           item.uid, account_, item.tid, item.count, item.effect);
    // Runs after the item writes, so an item listed both as changed and as used up ends deleted.
    for (int32_t uid : changes.usedUp) ok = ok && db_.Run("DELETE FROM items WHERE uid = ?1 AND account = ?2", uid, account_);
    if (changes.wallet)
        ok = ok && db_.Run("UPDATE wallets SET gold = ?2, cash = ?3, golden_ball = ?4 WHERE account = ?1", account_,
                           team.wallet.gold, team.wallet.cash, team.wallet.goldenBall);
    if (changes.invenMax) ok = ok && db_.Run("UPDATE accounts SET inven_max = ?2 WHERE id = ?1", account_, team.invenMax);
    return ok;
}

// Writes neither exp nor golden_ball, though LoadProfile reads both, so a change to them in the
// profile is not kept. The wallet is updated only when the account statement succeeded.
bool TeamStore::SaveProfile(const ProfileRules::Profile& p) {
    return db_.Run("UPDATE accounts SET name = ?2, nation = ?3, profile_uid = ?4, team_group = ?5, name_changes = ?6,"
                   " nation_changes = ?7, team_changes = ?8 WHERE id = ?1",
                   account_, p.name, p.nation, p.picture, p.club, p.nameChanges, p.nationChanges, p.clubChanges) &&
           db_.Run("UPDATE wallets SET gold = ?2, cash = ?3 WHERE account = ?1", account_, p.wallet.gold, p.wallet.cash);
}

namespace {

// The counter is held by shared_ptr because std::function is copyable: copies share one sequence
// and do not repeat numbers. The function keeps a reference to the Db and must not outlive it.
std::function<int32_t()> Counter(Db& db, const std::string& table) {
    auto next = std::make_shared<int64_t>(0);
    return [&db, table, next] {
        // Zero means the table has not been read yet, so the query waits for the first call. A
        // largest uid of 41 gives 42, then 43; an empty table gives 1. The maximum spans all
        // accounts, since uid alone is the conflict key. A second counter made before the first
        // one's rows are stored would start from the same number.
        if (*next == 0) *next = db.Scalar(0, "SELECT COALESCE(MAX(uid), 0) FROM " + table) + 1;
        return static_cast<int32_t>((*next)++);
    };
}

} // namespace

std::function<int32_t()> TeamStore::NewCardUIDs() { return Counter(db_, "cards"); }

std::function<int32_t()> TeamStore::NewItemUIDs() { return Counter(db_, "items"); }

} // namespace Server
