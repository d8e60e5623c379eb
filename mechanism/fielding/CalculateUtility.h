#pragma once
// Vark::Mechanism::CalculateUtility: ground-plane geometry of the play mechanics: signed angles
// and turns about the vertical axis (positive from +z toward -x), offsets in a turned frame, the
// midpoint heading of a turn, the nearest point of a ball's path to a fielder, fence distances,
// layer masks and the foot point of a fielder covering a base. Degrees and metres.
#include "ball/ObjectLayer.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "mechanism/running/MBaseType.h"

#include <cstdint>

class BallPhysics;

namespace Vark::Mechanism {

class CalculateUtility {
public:
    CalculateUtility() = delete;

    static constexpr float Rad2Angle = 57.29578f;
    static constexpr float Radian = 0.017453292f;

    // One bit per kind, of the physics layer named after it (bit 31 for a name no layer has).
    static int32_t MakeLayer(ObjectLayer a);
    static int32_t MakeLayer(ObjectLayer a, ObjectLayer b);
    static int32_t MakeLayer(ObjectLayer a, ObjectLayer b, ObjectLayer c);

    // pos plus (adjustX, 0, adjustZ) turned by the heading of baseVector against baseFront; the
    // shorter forms use baseFront (0, 0, 1) and baseVector pos.
    static engine::Vector3 CalcAdjustXZPosition(engine::Vector3 pos, float adjustX, float adjustZ);
    static engine::Vector3 CalcAdjustXZPosition(engine::Vector3 baseVector, engine::Vector3 pos, float adjustX,
                                                float adjustZ);
    static engine::Vector3 CalcAdjustXZPosition(engine::Vector3 baseFront, engine::Vector3 baseVector,
                                                engine::Vector3 pos, float adjustX, float adjustZ);
    // Signed angle from v3Pos1 to v3Pos2 on the ground, -180 to 180; 0 for a zero input.
    static float GetAngleXZ(engine::Vector3 v3Pos1, engine::Vector3 v3Pos2);
    // vS turned by fAngle on the ground; height 0.
    static engine::Vector3 RotateVectorToAngle(engine::Vector3 vS, float fAngle);
    static engine::Vector3 AngleToXZNormal(float fAngle);
    // The heading halfway through a turn from qStart to qEnd: through increasing heading with bLeft,
    // else through decreasing heading.
    static engine::Vector3 CalcMidRotPosition(engine::Quaternion qStart, engine::Quaternion qEnd, bool bLeft);
    static engine::Vector3 GetMeetPos(engine::Vector3 BatStart, engine::Vector3 BatEnd, engine::Vector3 Ball);
    // Heading of pos2 - pos1 counter-clockwise from +x, 0 to 360.
    static float Vector2Angle(engine::Vector2 pos1, engine::Vector2 pos2);

    static engine::Vector3 GetNearestPosition(const BallPhysics& ball, int index, engine::Vector3 playerPos,
                                              float& fballTime);
    // False when the projected point lies beyond the path (no time for it).
    static bool GetNearestPosition(const BallPhysics& ball, engine::Vector3 playerPos, engine::Vector3& v3NearPos,
                                   float& fballTime);
    static bool GetNearestPosition_Roll(const BallPhysics& ball, engine::Vector3 playerPos, engine::Vector3& v3NearPos,
                                        float& fballTime);
    static engine::Vector3 GetNearestPosition2(const BallPhysics& ball, engine::Vector3 playerPos, float& fTime);
    // Ground distance to the fence along fLRAngle (positive toward +x); -1 without a fence.
    static float GetFenceImpactDistance(engine::Vector3 startPos, float fLRAngle, engine::Vector3& pos);
    static float DistanceBetweenPointAndLine(engine::Vector3 pointVector, engine::Vector3 lineVectorStart,
                                             engine::Vector3 lineVectorEnd);
    // The foot point of a fielder covering the base and facing targetPlayerPos; originalFeet false
    // when the second foot point was taken to keep off the runner's path.
    static engine::Vector3 CalcFeetAdjustBaseCoverPos(MBaseType base, engine::Vector3 targetPlayerPos, bool isLeftHand,
                                                      bool& originalFeet);
};

} // namespace Vark::Mechanism
