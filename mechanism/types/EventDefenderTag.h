#pragma once
// Vark::Mechanism::EventDefenderTag: a step of a base tag decided by the other client, as received.
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/BASE_TAG_TYPE.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Vark::Mechanism {

class EventDefenderTag {
public:
    E_PLAYER_POSITION tagPlayer = E_PLAYER_POSITION::ePP_NONE;
    MBaseType tagBase = MBaseType::None;
    BASE_TAG_TYPE tagType = BASE_TAG_TYPE::None;
    E_PLAYER_POSITION tagTargetPlayer = E_PLAYER_POSITION::ePP_NONE;
    float startTime = 0.0f;
    float endTime = 0.0f;
    int motionParameter = 0;
};

} // namespace Vark::Mechanism
