#pragma once
// PlayerManager: the player figures of the match and the players at each field role.
#include "mechanism/E_PLAYER_POSITION.h"

#include <map>
#include <memory>

namespace Match {
class GameManager;
class Player;
} // namespace Match

class PlayerManager {
public:
    explicit PlayerManager(Match::GameManager* gameMgr) : gameMgr(gameMgr) {}

    // Unless simulated, loads the figures of both sides.
    void Initialize(bool simulator);
    void Update() {}
    // Drops both sides' figure lists.
    void Destroy();

    // 1 to 9 the fielding side's player at that position, 10 the current batter, 11 to 13 the
    // runner on first to third; none otherwise.
    Match::Player* GetPlayer(E_PLAYER_POSITION role) const;
    void CreatePitcher();
    void CreateDefender();
    void CreateBatter();
    // The batting side's batter with the card becomes the runner of the role (11 to 13).
    void CreateRunner(E_PLAYER_POSITION role, int cardTID);
    void ClearRunners() { runners.clear(); }

    Match::GameManager* gameMgr = nullptr;
    bool isSimulator = false;
    std::map<E_PLAYER_POSITION, std::shared_ptr<Match::Player>> runners;
};
