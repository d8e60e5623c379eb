/*
 * Carries one throw as plain data without methods, and a new object describes no throw: no roles,
 * no base, zero times and all flags off.
 */
#pragma once
// Vark::Mechanism::EventDefenderThrow: a throw decided by the other client, as received.
#include "engine/core/Vector3.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Vark::Mechanism {

class EventDefenderThrow {
public:
    E_PLAYER_POSITION throwPlayerRole = E_PLAYER_POSITION::ePP_NONE;
    E_PLAYER_POSITION throwTargetRole = E_PLAYER_POSITION::ePP_NONE;
    MBaseType targetBase = MBaseType::None;
    engine::Vector3 targetPosition;
    // The throw and the ball have separate start times, so the motion can begin before the ball
    // leaves the hand.
    float fThrowStartTime = 0.0f;
    float fBallStartTime = 0.0f;
    float fBallReachTime = 0.0f;
    float WaitTime = 0.0f;
    float fThrowAngle = 0.0f;
    float fThrowSpeed = 0.0f;
    bool bThrowWide = false;
    bool bThrowBound = false;
    bool bOnBaseCatch = false;
    bool bTargetRunCatch = false;
    int motionParameter = 0;
    int catchMotionParameter = 0;
    bool isRounding = false;
};

} // namespace Vark::Mechanism
