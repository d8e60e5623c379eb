/*
 * Resolves a field role to the player who fills it now and switches the matching actors on.
 * Defenders and the batter are asked from the teams at each call, while runners are remembered in
 * a map until cleared.
 */
#include "ball/PlayerManager.h"

#include "match/GameManager.h"
#include "match/Player.h"
#include "mechanism/Instance.h"

void PlayerManager::Initialize(bool simulator) { isSimulator = simulator; }

void PlayerManager::Destroy() { runners.clear(); }

// The returned pointer is borrowed from the team or the runner map; it may dangle once those let
// the player go, so don't store it.
Match::Player* PlayerManager::GetPlayer(E_PLAYER_POSITION role) const {
    if (!gameMgr) return nullptr;
    int value = static_cast<int>(role);
    if (value >= 1 && value <= 9) {
        Match::Team* team = gameMgr->defenseTeam();
        return team ? team->GetDefender(static_cast<PlayerPosition>(value)).get() : nullptr;
    }
    if (role == E_PLAYER_POSITION::ePP_BATTER) {
        Match::Team* team = gameMgr->attackTeam();
        return team ? team->curBatter().get() : nullptr;
    }
    auto it = runners.find(role);
    return it == runners.end() ? nullptr : it->second.get();
}

void PlayerManager::CreatePitcher() { Vark::Mechanism::Instance::SetActorActive(E_PLAYER_POSITION::ePP_P, true); }

void PlayerManager::CreateDefender() {
    for (int role = 2; role <= 9; ++role)
        Vark::Mechanism::Instance::SetActorActive(static_cast<E_PLAYER_POSITION>(role), true);
}

void PlayerManager::CreateBatter() {
    Vark::Mechanism::Instance::SetActorActive(E_PLAYER_POSITION::ePP_BATTER, true);
}

void PlayerManager::CreateRunner(E_PLAYER_POSITION role, int cardTID) {
    if (role < E_PLAYER_POSITION::ePP_RUNNER_1B || role > E_PLAYER_POSITION::ePP_RUNNER_3B || !gameMgr) return;
    Match::Team* team = gameMgr->attackTeam();
    std::shared_ptr<Match::Player> runner = team ? team->FindBatter(cardTID) : nullptr;
    // An unknown card leaves the role's previous runner in place; a found one replaces him.
    if (runner) runners[role] = runner;
}
