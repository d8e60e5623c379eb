#pragma once
// Vark::Mechanism::DActStandTurn: a standing fielder checks now and then whether the ball has
// moved far enough round him to turn toward it.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/defender/DAct.h"
#include "mechanism/fielding/defender/DActDelegates.h"

#include <limits>

namespace Vark::Mechanism {

class DActStandTurn : public DAct {
public:
    DActStandTurn() : DAct(D_ACT_TYPE::StandTurn) {}

    void Setup(float fTime, engine::Ref<engine::Transform> placement);
    // True in a step in which it triggers a turn.
    bool Update(float fTime, engine::Vector3 TargetPos, bool bLeftHand);
    bool CalcStandTurn(engine::Vector3 TargetPos, bool bLeftHand, float CurTime);

    engine::Ref<engine::Transform> targetPlacement;
    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegateFloat SetParameter;
    float StartTime = std::numeric_limits<float>::max();
    float RecheckTime = std::numeric_limits<float>::lowest();
};

} // namespace Vark::Mechanism
