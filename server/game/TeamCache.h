#pragma once
// Server::TeamCache: the teams of the accounts that make team requests, kept between their
// requests so a request reads no rows. An account's team is read at its first use and replaced
// by what the team rules stored; the database's watch drops it whenever anything else writes its
// rows (another service, a direct statement: any account's cards, stats or items drop every kept
// team, its own account and wallet rows drop its own), when the transaction that read or
// stored it rolls back, and when the connection closes. A session that leaves drops its account.
//
//   std::shared_ptr<TeamCache::Kept> kept = cache.Team(account);
//   TeamRules::Team after = kept->team;
//   if (TeamRules::Lock(after, uid, 1) == TeamCode::OK) cache.Save(account, *kept, after);
#include "server/game/TeamRules.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace Server {

class Db;

class TeamCache {
public:
    class Kept {
    public:
        TeamRules::Team team;
        // The model cards of the rules that only move cards.
        std::shared_ptr<TeamRules::CardPool> cards = std::make_shared<TeamRules::CardPool>();
        // The transaction that read or stored it.
        uint64_t transaction = 0;
    };

    explicit TeamCache(Db& db);
    TeamCache(const TeamCache&) = delete;
    TeamCache& operator=(const TeamCache&) = delete;

    // The account's team as stored: the kept one, else read now and kept. Never null; it stays
    // valid for the caller even when the cache drops it.
    std::shared_ptr<Kept> Team(int32_t account);
    // Stores what `after` changed from `before` (the account's team as Team gave it) and keeps
    // `after`; false (logged by the store) when a statement failed, and the account's team is
    // then read again at its next use.
    bool Save(int32_t account, const Kept& before, const TeamRules::Team& after);
    void Drop(int32_t account);
    void DropAll();
    // The kept team of the account, if any.
    const TeamRules::Team* Peek(int32_t account) const;

    // The team in the order a fresh read gives: cards and items by uid, stats by category and stat.
    static void Normalize(TeamRules::Team& team);

private:
    Db& db_;
    std::map<int32_t, std::shared_ptr<Kept>> kept_;
    // The account whose rows the cache itself is writing.
    int32_t saving_ = 0;

    void Changed(std::string_view table, int64_t rowid);
    void RolledBack();
};

} // namespace Server
