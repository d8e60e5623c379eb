#pragma once
// BallPhysicsUtil: the fixed constants of the ball model, collision layer masks, angle helpers
// and the slice of a batted ball's first arc computed from its launch values.
#include "ball/ObjectLayer.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

class BallPhysicsUtil {
public:
    BallPhysicsUtil() = delete;

    static constexpr float cfRadian = 0.017453292f;
    static constexpr float cfRad2Angle = 57.295776f;
    static constexpr float cfGravity = 9.81f;
    static constexpr float cfGravity_ThrowBall = 4.905f;
    static constexpr float cfAirResist = 3.0f;
    static constexpr float cfBallMass = 0.145f;
    static constexpr float cfBallDiameter = 0.072f;
    static constexpr float cfUnitForce = 160.0f;
    static constexpr float cfUnitConvertForce = 2.71f;
    static constexpr float cfBallImpactY = 0.02f;
    static constexpr float cfBallCOR = 0.62f;

    static constexpr int cfBallImpactCount = 10;
    static constexpr int cfBallRollCount = 3;
    static constexpr float cfRollingNormal = 0.85f;
    static constexpr float cfRollingFence = 0.55f;
    static constexpr float cfBoundAtten1 = 0.98f;
    static constexpr float cfBoundAtten2 = 0.84f;
    static constexpr float cfBoundAtten3 = 0.56f;
    static constexpr float cfBoundAtten4 = 0.28f;

    // Force units to momentum (kg m/s) and back.
    static float ConvertForce(float fForce) { return fForce * cfUnitConvertForce / cfUnitForce; }
    static float RevertForce(float fForce) { return fForce * cfUnitForce / cfUnitConvertForce; }

    // The mask of the engine layer named like the member; a name the engine does not know gives
    // bit 31.
    static int MakeLayer(ObjectLayer a);
    static int MakeLayer(ObjectLayer a, ObjectLayer b);
    static int MakeLayer(ObjectLayer a, ObjectLayer b, ObjectLayer c);

    // Horizontal heading from p1 to p2 in degrees: 0 toward +z, positive toward +x.
    static float XZNormalAngle(engine::Vector3 p1, engine::Vector3 p2);
    // Signed angle between the (y, z) parts of a and b; 0 when undefined.
    static float GetAngleYZ(engine::Vector3 a, engine::Vector3 b);
    // |yaw of qStart - yaw of qEnd|, yaws in 0..360.
    static float CalcDgreeDiff(engine::Quaternion qStart, engine::Quaternion qEnd);
    // The later time a ball launched at fVel m/s and fDegree from fStartY is at fTargetY under
    // 9.81 m/s²; the largest float when it never gets there.
    static float CalcImpactTime(float fVel, float fDegree, float fStartY, float fTargetY);

    // Where in the first arc's time to the ground the slice of a batted ball starts (0..1).
    static float CalculateHitBallSliceTimeRate(float hitForce);
    // The slice angle in degrees of a batted ball.
    static float CalculateHitBallSliceValue(float LHValue, float LRValue, float hitForce, bool bLeftBatter);

    // a + (b - a) w, w clamped to 0..1.
    static float Blend(float a, float b, float w);
};
