#pragma once
// Vark::Mechanism::PlayerBatterStateHR ("ATTACKER.EVENT.HR"): the home-run trot. Its segments
// (to first, second, third base and home plate) place the figure on the base they start from and
// ask for their home-run camera when their machine is entered.
#include "mechanism/behaviours/PlayerStateMachineBase.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/MCameraType.h"

namespace Vark::Mechanism {

class PlayerBatterStateHR : public PlayerStateMachineBase {
public:
    PlayerBatterStateHR();

    // With an actor and a model: faces +z and stands on the base.
    void SetPosition(MBaseType base);

protected:
    explicit PlayerBatterStateHR(const std::string& szPath);
    // SetPosition, then the camera request.
    void StartSegment(MBaseType base, MCameraType camera);
};

} // namespace Vark::Mechanism
