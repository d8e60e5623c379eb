#pragma once
// Vark::Mechanism::DThrowFunc: throw physics and the throw motion choice, for the throw manager,
// the time expectation and the match engine's steal decision.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DEFENSE_DIRECTION.h"
#include "mechanism/running/MBaseType.h"

class DThrowMotionInfo;

namespace Vark::Mechanism {

class DPlayer;
class DThrowInfo;

class DThrowFunc {
public:
    DThrowFunc() = delete;

    // The ball's deceleration in the air (m/s²).
    static float ThrowDeceleration();
    // Launch speed (m/s) toward a target in direction dir of the thrower's facing.
    static float CalcSpeed(const DPlayer* thrower, DEFENSE_DIRECTION dir, float distance = 0.0f);
    // Flight time of the thrower's throw from start to target; false (and the largest float) when
    // the ball stops short (outfielders only) or an outfielder's throw to a base would need more
    // than 20 degrees of elevation.
    static bool CalcThrowTime(const DPlayer* thrower, engine::Vector3 start, engine::Vector3 target,
                              MBaseType targetBase, float& time, bool directionCheckOff = false);
    static float CalcThrowMotionTime();
    static float CalcThrowMotionTime(const DPlayer* thrower, engine::Vector3 start, engine::Vector3 target);
    // Vertical launch speed arriving at targetHeight, catchDist short of the target.
    static float CalcToTargetYSpeed(float xSpeed, engine::Vector3 start, engine::Vector3 target, float startHeight,
                                    float targetHeight, float catchDist);
    // Vertical launch speed of a throw bouncing once short of the target.
    static float CalcOneBoundYSpeed(float xSpeed, engine::Vector3 start, engine::Vector3 target, float startHeight);
    static float CalcYSpeed_WithHandHeight(float t, float startHeight, float targetHeight);
    static const DThrowMotionInfo* SelectMotion(const DThrowInfo& info, float CurTime, bool waitToThrow);
    // The motion of a special throw of the given THROW_CONDITION_THROW_TYPE, or none.
    static const DThrowMotionInfo* SelectSpecialThrowMotion(const DPlayer* thrower, float angle, int specialType);
    static bool RunningThrowPossible(const DPlayer* thrower, engine::Vector3 moveVector, engine::Vector3 start,
                                     engine::Vector3 target, float& angle);
    static bool DivingThrowPossible(const DPlayer* thrower, engine::Vector3 moveVector, engine::Vector3 start,
                                    engine::Vector3 target, float& angle);
    static bool DivingTossPossible(const DPlayer* thrower, engine::Vector3 moveVector, engine::Vector3 start,
                                   engine::Vector3 target, float& angle);
    // The angle (degrees) of the target from the thrower's foot against moveVector as his facing.
    static void ThrowAngle(const DPlayer* thrower, engine::Vector3 moveVector, engine::Vector3 target, float& angle);
};

} // namespace Vark::Mechanism
