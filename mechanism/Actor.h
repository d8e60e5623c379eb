#pragma once
// Vark::Mechanism::Actor: one player on the field: his role, team side, hands and table ids, his
// 3D model and figure, his play attributes and, by role, his fielding or running logic.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "mechanism/ActorAnimation.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/ActorGraphic.h"
#include "mechanism/ActorObject.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/PlayerHand.h"

#include <memory>

namespace Vark::Mechanism {

class Actor {
public:
    Actor() : actorAttrib(std::make_shared<ActorAttribute>()) {}
    ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    void SetPlayerPosition(E_PLAYER_POSITION role) { playerRole = role; }
    void SetActorGraphic(ActorGraphic* graphic) { actorGraphic = graphic; }
    // Stores the ids, hands and side; with a scene object also sets up the model and creates the
    // animation wrapper when missing (a model keeps its first scene object).
    void SetPlayerDefault(engine::Ref<engine::Object> sceneObject, PlayerPitcherHand pitcherHand, bool bHomeTeam,
                          bool bLeft, int uniqueTID, int card, int uniform);
    // What SetPlayerDefault stores without a scene object.
    void SetPlayerIds(PlayerPitcherHand hand, bool bHomeTeam, bool bLeft, int uniqueTID, int card, int uniform) {
        pitcherHand = hand;
        isHomeTeam = bHomeTeam;
        isLeftHand = bLeft;
        playerUniqueTID = uniqueTID;
        cardTID = card;
        uniformTID = uniform;
    }
    // Roles 1 to 9: the defender component of the model's scene object (added when missing), or
    // a free-standing defender without a model; then the animator's "LeftHand" and "Infielder".
    void SetDefenseAI();
    // Roles 10 to 13: the running logic, made when missing, waiting.
    void SetRunnerAI();
    // Shows or hides the model; a shown model gets its state machine reset.
    void SetActive(bool active);
    void Reset();
    void Update() {}
    void Pause();
    void UnPause();
    // Forgets the model, the animation, the figure and the logic (the figure's defender let go of);
    // destroys no scene object.
    void Remove();
    void SwitchBatter2RunnerParts();
    void SwitchPartsRole();
    // The catcher's parts seen by the camera.
    void ExceptActiveParts_Camera(bool active);

    // The animation wrapper's animator; none when either is missing.
    engine::Ref<engine::Animator> animator() const;
    bool isBatter() const { return playerRole == E_PLAYER_POSITION::ePP_BATTER; }
    bool isPitcher() const { return playerRole == E_PLAYER_POSITION::ePP_P; }
    bool isCatcher() const { return playerRole == E_PLAYER_POSITION::ePP_C; }
    bool isRunner() const { return RoleIn(11, 13); }
    bool isDefender() const { return RoleIn(1, 9); }
    bool isCoach() const { return RoleIn(18, 19); }
    bool isJudge() const { return RoleIn(14, 17); }
    bool isInfielder() const { return RoleIn(1, 6); }
    bool isOutfielder() const { return RoleIn(7, 9); }

    // None for a player without scene object.
    std::unique_ptr<ActorObject> model;
    std::unique_ptr<ActorAnimation> actorAnim;
    // The figure's parts controller; not owned.
    ActorGraphic* actorGraphic = nullptr;
    // Short-name hash of the state whose body or feet calibration runs; -1 for none.
    int IKStateMachineHash = 0;
    std::unique_ptr<RunnerAI> aiRunner;
    // The defender: a component of the model's scene object, or freeDPlayer.
    engine::Ref<DPlayer> dPlayer;
    std::shared_ptr<ActorAttribute> actorAttrib;
    PlayerPitcherHand pitcherHand = PlayerPitcherHand::TOTAL;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    int playerUniqueTID = 0;
    int cardTID = 0;
    int uniformTID = 0;
    bool isLeftHand = false;
    bool isHomeTeam = false;

private:
    bool RoleIn(int low, int high) const {
        const int value = static_cast<int>(playerRole);
        return value >= low && value <= high;
    }
    // The defender of an actor without model.
    std::unique_ptr<DPlayer> freeDPlayer;
};

} // namespace Vark::Mechanism
