#pragma once
// Server::TeamStore: one account's team and profile rows read from and written to the backend's
// database, for the team and profile rules. Every statement names the account, so a row of
// another account is never read or written.
#include "server/game/ProfileRules.h"
#include "server/game/TeamRules.h"

#include <cstdint>
#include <functional>

namespace Server {

class Db;

class TeamStore {
public:
    TeamStore(Db& db, int32_t account) : db_(db), account_(account) {}

    TeamRules::Team LoadTeam();
    ProfileRules::Profile LoadProfile();
    // Writes what changed; false (logged) when a statement failed.
    bool Save(const TeamRules::Changes& changes, const TeamRules::Team& team);
    bool SaveProfile(const ProfileRules::Profile& profile);
    // Fresh uids for new cards and items (after the largest stored, counting up).
    std::function<int32_t()> NewCardUIDs();
    std::function<int32_t()> NewItemUIDs();

private:
    Db& db_;
    int32_t account_;
    // The card's row, and its added stats when `restated`.
    bool SaveCard(const TeamRules::Card& card, bool restated);
};

} // namespace Server
