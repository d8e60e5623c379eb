#include "mechanism/fielding/DFieldFormationBehaviour.h"

namespace Vark::Mechanism {

void DFieldFormationBehaviour::Setup(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos,
                                     float StartTime, int param) {
    Player = p;
    actionType = action;
    startTime = StartTime;
    endPos = engine::Vector3(targetPos.x, 0.0f, targetPos.z);
    parameter = param;
}

} // namespace Vark::Mechanism
