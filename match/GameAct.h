#pragma once
// Match::GameAct: the per-match rules, one act per concern on a common base. The change act keeps
// the substitutions of the current act per side and owns the substitution run.
#include "match/ChangeInfo.h"
#include "match/ChangeManager.h"
#include "mechanism/E_PLAYER_POSITION.h"

#include <memory>
#include <vector>

namespace Match {

class GameManager;
class Team;

class GameAct {
public:
    class Act {
    public:
        explicit Act(GameManager* manager) : gameMgr(manager) {}
        virtual ~Act() = default;

        GameManager* gameMgr = nullptr;
    };

    class Change : public Act {
    public:
        explicit Change(GameManager* owner);

        // Appends the change to the batting side's list when the team bats, else to the fielding
        // side's; nothing for a missing team or change.
        void AddData(const Team* team, std::shared_ptr<ChangeInfo> change);
        void SetChangePlayerRole(bool attack, E_PLAYER_POSITION role);
        void Clear();

        std::vector<std::shared_ptr<ChangeInfo>> offenseTeamChangeList;
        std::vector<std::shared_ptr<ChangeInfo>> defenseTeamChangeList;
        E_PLAYER_POSITION offenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
        E_PLAYER_POSITION defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
        std::unique_ptr<ChangeManager> manager;
    };

    explicit GameAct(GameManager* manager);

    std::unique_ptr<Change> change;
};

} // namespace Match
