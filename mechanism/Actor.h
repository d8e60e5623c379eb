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

#include <memory>

namespace Vark::Mechanism {

class Actor {
public:
    Actor() : actorAttrib(std::make_shared<ActorAttribute>()) {}

    void SetPlayerPosition(E_PLAYER_POSITION role) { playerRole = role; }
    void SetActorGraphic(ActorGraphic* graphic) { actorGraphic = graphic; }

    bool isBatter() const { return playerRole == E_PLAYER_POSITION::ePP_BATTER; }
    bool isPitcher() const { return playerRole == E_PLAYER_POSITION::ePP_P; }

    // None for a headless actor.
    std::unique_ptr<ActorObject> model;
    std::unique_ptr<ActorAnimation> actorAnim;
    std::shared_ptr<ActorAttribute> actorAttrib;
    std::unique_ptr<RunnerAI> aiRunner;
    std::unique_ptr<DPlayer> dPlayer;
    // The figure; not owned.
    ActorGraphic* actorGraphic = nullptr;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    int playerUniqueTID = 0;
    int cardTID = 0;
    int uniformTID = 0;
    bool isLeftHand = false;
    bool isHomeTeam = false;
};

} // namespace Vark::Mechanism
