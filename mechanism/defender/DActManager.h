#pragma once
// Vark::Mechanism::DActManager: turns the fielding decisions into the fielders' timed acts: where
// to run and when, which run, stop and catch animations to trigger, which way to turn and when
// to look at the ball. It decides nothing; every call appends to the fielder's act queue. Times
// are seconds on the defence clock.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/HIT_CATCH_MOVE_TYPE.h"

class BallPhysics;
class DHitCatchMotionInfo;

namespace Vark::Mechanism {

class DFieldFormationBehaviour;
class DHitCatchInfo;
class DPlayer;
class DefenseManager;

class DActManager {
public:
    explicit DActManager(DefenseManager* cm) : dManager(cm) {}

    // The catch of a batted or loose ball; the time the catch movement ends, 0 without a record.
    float CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo);
    // The approach to the catch point; S = fTime - CatchReactionTime is the catch animation's start.
    float SetupCatchMove(DPlayer* player, const BallPhysics* ball, float fStartTime, float fTime, engine::Vector3 vPos,
                         const DHitCatchMotionInfo* data, float CatchReactionTime, bool isLineDrive,
                         bool isAfterFence, HIT_CATCH_MOVE_TYPE forceMoveType);
    // The acts of one formation behaviour; nothing without a behaviour, fielder, model or ball.
    // Writes the adjusted cover point back into the behaviour of an approach or a throw wait.
    void FieldFormationAct(DFieldFormationBehaviour* behav);

    DefenseManager* dManager = nullptr;
};

} // namespace Vark::Mechanism
