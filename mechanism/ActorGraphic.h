#pragma once
// Vark::Mechanism::ActorGraphic: the figure of an actor as the play mechanics see it; the match
// player's figure implements it.
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Vark::Mechanism {

class ActorGraphic {
public:
    virtual ~ActorGraphic() = default;
    virtual void RepositionFootStep(bool force) = 0;
    virtual void SwitchPartsRole(E_PLAYER_POSITION role) = 0;
    virtual void SwitchBatter2RunnerParts() = 0;
    virtual void ActiveCacherParts_Camera(bool active) = 0;
};

} // namespace Vark::Mechanism
