#pragma once
// PlayerManager: the player figures of one match. One figure is made per batter and pitcher card
// of each side and kept hidden; putting a player on the field names the card's figure after the
// role, binds it to a mechanics actor with the player's animation setter and lets the match
// player dress it. It also answers which match player stands at a field position.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <memory>
#include <vector>

class BallManager;

namespace Match {
class GameCamera;
class GameInfo;
class GameSound;
class GameManager;
class Player;
class Team;
} // namespace Match

namespace Vark::Mechanism {
class Actor;
}

// One figure registered for one card on one side.
struct PlayerHash {
    int nCardTID = 0;
    engine::Ref<engine::Object> go;
};

class PlayerManager {
public:
    explicit PlayerManager(Match::GameManager* gameMgr) : gameMgr(gameMgr) {}

    // Loads the figures of both sides unless the match is simulated.
    void Initialize(bool simulator);
    // Makes the hidden figures of both sides and binds the animation events.
    bool Load();
    void Update() {}
    // Drops both sides' figure lists and the match link.
    void Destroy();

    // 1 to 9 the fielding side's player at that position, 10 the current batter, 11 to 13 the
    // runner of that role; none otherwise.
    Match::Player* GetPlayer(E_PLAYER_POSITION role) const;
    // The attacking player whose card the actor at the runner role (11 to 13) carries.
    Match::Player* GetRunner(E_PLAYER_POSITION role) const;

    void CreateBatter();
    void CreatePitcher();
    void CreateDefender();
    // The batting side's batter with the card becomes the runner of the role (11 to 13).
    void CreateRunner(E_PLAYER_POSITION role, int cardTID);
    // The batter at the batting-order index as the role.
    void SetRunner(E_PLAYER_POSITION role, int index);
    // The player's figure as a direction figure (role 20); the actor or none.
    Vark::Mechanism::Actor* CreateDirectingPlayer(Match::Player* player);
    // Finds or makes the player's figure and binds it to the role's actor.
    bool CreatePlayer(Match::Player* player, E_PLAYER_POSITION role, bool isLeftHand);

    // The first entry of the side's list with the card: its index (-1 when none) and figure.
    int GetPlayerObject(bool isHomeTeam, int cardTID, engine::Ref<engine::Object>& figure) const;
    // Appends an entry unless the side already has one for the card.
    void AddPlayerHash(bool isHomeTeam, int cardTID, engine::Ref<engine::Object> figure);
    // A clone of the source player model filed under its side's parent; none without a model.
    engine::Ref<engine::Object> CreatePlayerObject(E_PLAYER_POSITION role, bool isHomeTeam) const;
    // "[_HOME]" / "[_AWAY]" for roles 1 to 13, "[COACH]" for 18 and 19; none otherwise.
    static engine::Ref<engine::Object> GetPlayerParents(E_PLAYER_POSITION role, bool isHomeTeam);

    Match::GameInfo* gameInfo() const;
    Match::GameSound* gameSound() const;
    Match::Team* defenseTeam() const;
    Match::Team* attackTeam() const;
    Match::GameCamera* gameCamera() const;
    BallManager* ballMgr() const;
    Match::Player* pitcher() const { return GetPlayer(E_PLAYER_POSITION::ePP_P); }
    Match::Player* batter() const { return GetPlayer(E_PLAYER_POSITION::ePP_BATTER); }

    std::vector<PlayerHash> listHomePlayer;
    std::vector<PlayerHash> listAwayPlayer;
    // The match that owns this manager; none until it is set.
    Match::GameManager* gameMgr = nullptr;
    bool isSimulator = false;

private:
    void LoadSide(bool isHomeTeam);
    void RegisterAnimationEvents();
    // A figure for the player: the registered one, else a new one registered under his card.
    engine::Ref<engine::Object> FindOrMakeFigure(Match::Player* player, E_PLAYER_POSITION role);
    // The actor of the player at the role; without any player model loaded (a headless match)
    // the actor has no figure.
    std::shared_ptr<Vark::Mechanism::Actor> BindActor(Match::Player* player, E_PLAYER_POSITION role, bool isLeftHand,
                                                      bool askSpecialMotion);
};
