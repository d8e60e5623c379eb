#pragma once
// Vark::Mechanism::Actor: one player on the field: his role, his attribute table, his running or
// fielding logic and, unless headless, his 3D model and figure.
#include "mechanism/ActorAnimation.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/ActorGraphic.h"
#include "mechanism/ActorObject.h"
#include "mechanism/DPlayer.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/PlayerHand.h"

#include <memory>

namespace Vark::Mechanism {

class Actor {
public:
    Actor() : actorAttrib(std::make_shared<ActorAttribute>()) {}

    void SetPlayerPosition(E_PLAYER_POSITION role) { playerRole = role; }
    void SetActorGraphic(ActorGraphic* graphic) { actorGraphic = graphic; }
    // Stores the ids, hands and side; with a scene object also builds the model and the
    // animation wrapper when missing (a model keeps its first scene object).
    void SetPlayerDefault(engine::Ref<engine::Object> sceneObject, PlayerPitcherHand pitcherHand, bool bHomeTeam,
                          bool bLeft, int uniqueTID, int card, int uniform);
    // Roles 1 to 9: the fielder logic, made when missing.
    void SetDefenseAI();
    // Roles 10 to 13: the running logic, made when missing.
    void SetRunnerAI();
    // Shows or hides the model's scene object.
    void SetActive(bool active);
    void Reset();
    void Update() {}
    void Pause();
    void UnPause();
    // Forgets the model, the animation and the logic; destroys no scene object.
    void Remove();
    void SwitchBatter2RunnerParts();
    void SwitchPartsRole();
    // The catcher's parts seen by the camera.
    void ExceptActiveParts_Camera(bool active);

    bool isBatter() const { return playerRole == E_PLAYER_POSITION::ePP_BATTER; }
    bool isPitcher() const { return playerRole == E_PLAYER_POSITION::ePP_P; }
    bool isCatcher() const { return playerRole == E_PLAYER_POSITION::ePP_C; }

    // None for a headless actor.
    std::unique_ptr<ActorObject> model;
    std::unique_ptr<ActorAnimation> actorAnim;
    std::shared_ptr<ActorAttribute> actorAttrib;
    std::unique_ptr<RunnerAI> aiRunner;
    std::unique_ptr<DPlayer> dPlayer;
    // The figure; not owned.
    ActorGraphic* actorGraphic = nullptr;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    PlayerPitcherHand pitchHand = PlayerPitcherHand::TOTAL;
    int playerUniqueTID = 0;
    int cardTID = 0;
    int uniformTID = 0;
    bool isLeftHand = false;
    bool isHomeTeam = false;
    // Short-name hash of the animator state whose body or feet calibration runs; -1 for none.
    int IKStateMachineHash = -1;
};

} // namespace Vark::Mechanism
