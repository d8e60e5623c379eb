/*
 * Sorts substitutions into a batting and a fielding list, with one role kept per side. The side is
 * settled when a change is added, so entries stay put if the teams later swap.
 */
#include "match/GameAct.h"

#include "match/GameManager.h"
#include "match/Team.h"

namespace Match {

GameAct::GameAct(GameManager* manager) : change(std::make_unique<Change>(manager)) {}

GameAct::Change::Change(GameManager* owner) : Act(owner), manager(std::make_unique<ChangeManager>()) {}

void GameAct::Change::AddData(const Team* team, std::shared_ptr<ChangeInfo> change) {
    if (!team || !change) return;
    // Without a game manager this is false, so the change lands in the defense list.
    const bool attack = gameMgr && gameMgr->attackTeam() == team;
    (attack ? offenseTeamChangeList : defenseTeamChangeList).push_back(std::move(change));
}

void GameAct::Change::SetChangePlayerRole(bool attack, E_PLAYER_POSITION role) {
    (attack ? offenseTeamChangeRole : defenseTeamChangeRole) = role;
}

// Resets lists and roles but leaves the owned ChangeManager as it was.
void GameAct::Change::Clear() {
    offenseTeamChangeList.clear();
    defenseTeamChangeList.clear();
    offenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
    defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
}

} // namespace Match
