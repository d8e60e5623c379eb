/*
 * Works out play geometry on the x-z plane without keeping any state. Two angle conventions meet
 * here: GetAngleXZ and RotateVectorToAngle measure from +z, while Vector2Angle measures from +x,
 * so their results differ in zero direction and range and cannot be mixed. The ball methods reduce
 * a fielder to a distance along the ball's heading, ask BallPhysics when the ball is at that
 * distance, and turn the point back with the ball's rotation. CalcFeetAdjustBaseCoverPos builds on
 * the angle, turn and line-distance helpers to choose a foot point.
 */
#include "mechanism/fielding/CalculateUtility.h"

#include "ball/BallPhysics.h"
#include "ball/BallRollItem.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vark::Mechanism {

using engine::Vector2;
using engine::Vector3;

namespace {

// The enumerator's own name is looked up as the physics layer name, so renaming either one alone
// changes the mask.
uint32_t LayerBit(ObjectLayer kind) {
    return engine::LayerMask::Bit(engine::Layers::NameToLayer(engine::EnumName(kind)));
}

float GroundLength(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Heading of (x, z) counter-clockwise from +x, 0 to 360.
float HeadingOf(Vector3 v) { return CalculateUtility::Vector2Angle(Vector2(0.0f, 0.0f), Vector2(v.x, v.z)); }

// Length along the heading of reference of the fielder's ground point, a magnitude.
float ProjectedDistance(Vector3 playerPos, Vector3 reference) {
    // Both headings are taken from the origin. Their difference needs no wrapping because cosine
    // repeats every 360 degrees: 350 and 10 differ by 340, which has the cosine of 20. For a
    // fielder at (3, 0, 4) and a reference at (0, 0, 20), the length 5 times cos 36.87 gives 4.
    const float angle = std::fabs(HeadingOf(playerPos) - HeadingOf(reference)) * CalculateUtility::Radian;
    return std::fabs(GroundLength(playerPos) * std::cos(angle));
}

// Heading in (-180, 180].
float Wrap180(float heading) {
    // One turn at most is added or removed, which is enough for Euler angles given as 0 to 360;
    // 270 becomes -90.
    if (heading > 180.0f) heading -= 360.0f;
    if (heading < -180.0f) heading += 360.0f;
    return heading;
}

} // namespace

int32_t CalculateUtility::MakeLayer(ObjectLayer a) { return static_cast<int32_t>(LayerBit(a)); }

int32_t CalculateUtility::MakeLayer(ObjectLayer a, ObjectLayer b) {
    return static_cast<int32_t>(LayerBit(a) | LayerBit(b));
}

int32_t CalculateUtility::MakeLayer(ObjectLayer a, ObjectLayer b, ObjectLayer c) {
    return static_cast<int32_t>(LayerBit(a) | LayerBit(b) | LayerBit(c));
}

Vector3 CalculateUtility::CalcAdjustXZPosition(Vector3 pos, float adjustX, float adjustZ) {
    // With pos as its own heading, adjustZ points away from the origin: (10, 0, 0) with adjustZ 2
    // gives an angle of -90 and the result (12, 0, 0).
    return CalcAdjustXZPosition(Vector3(0.0f, 0.0f, 1.0f), pos, pos, adjustX, adjustZ);
}

Vector3 CalculateUtility::CalcAdjustXZPosition(Vector3 baseVector, Vector3 pos, float adjustX, float adjustZ) {
    return CalcAdjustXZPosition(Vector3(0.0f, 0.0f, 1.0f), baseVector, pos, adjustX, adjustZ);
}

Vector3 CalculateUtility::CalcAdjustXZPosition(Vector3 baseFront, Vector3 baseVector, Vector3 pos, float adjustX,
                                               float adjustZ) {
    const Vector3 offset = RotateVectorToAngle(Vector3(adjustX, 0.0f, adjustZ), GetAngleXZ(baseFront, baseVector));
    return Vector3(pos.x + offset.x, pos.y, pos.z + offset.z);
}

float CalculateUtility::GetAngleXZ(Vector3 v3Pos1, Vector3 v3Pos2) {
    const Vector2 a = Vector2(v3Pos1.x, v3Pos1.z).Normalized();
    const Vector2 b = Vector2(v3Pos2.x, v3Pos2.z).Normalized();
    const float lengths = a.Magnitude() * b.Magnitude();
    // Written as a negated test so that a NaN length also ends here with 0.
    if (!(lengths > 0.0f)) return 0.0f;
    // Rounding may carry the cosine just past +-1; it is held to the range.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * Rad2Angle;
    if (std::isnan(angle)) return 0.0f;
    // The cosine loses the side of the turn, and the sign of the cross product restores it.
    // Exactly opposite vectors have a cross product of 0 and so give -180, not 180.
    return a.x * b.y - a.y * b.x > 0.0f ? angle : -angle;
}

Vector3 CalculateUtility::RotateVectorToAngle(Vector3 vS, float fAngle) {
    const float r = fAngle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // The same sense of turn as GetAngleXZ, so its result can be passed straight in: +z turned by
    // 90 becomes -x.
    return Vector3(vS.x * c - vS.z * s, 0.0f, vS.z * c + vS.x * s);
}

Vector3 CalculateUtility::AngleToXZNormal(float fAngle) {
    const float x = fAngle * Rad2Angle;
    return Vector3(std::sin(x), 0.0f, std::cos(x));
}

// Each branch computes the two opposite midpoints, first for increasing heading and second for
// decreasing. The split by sign handles turns that cross 0 or 180, where a plain average may point
// the wrong way. From 150 to -150, h is 30, so first is 180 and second is 0. Equal headings count
// as a whole turn with bLeft and give the opposite heading; without it they give the heading
// itself.
Vector3 CalculateUtility::CalcMidRotPosition(engine::Quaternion qStart, engine::Quaternion qEnd, bool bLeft) {
    const float S = Wrap180(qStart.EulerAngles().y);
    const float E = Wrap180(qEnd.EulerAngles().y);
    const float m = (S + E) * 0.5f;
    float first = 0.0f;
    float second = 0.0f;
    if (S < 0.0f && E < 0.0f) {
        first = S < E ? m : m + 180.0f;
        second = S < E ? m + 180.0f : m;
    } else if (S < 0.0f) {
        const float h = ((S + 180.0f) + (180.0f - E)) * 0.5f;
        if (180.0f - E > S + 180.0f) {
            first = E + h - 180.0f;
            second = E + h;
        } else {
            first = S - h + 180.0f;
            second = S - h;
        }
    } else if (E < 0.0f) {
        const float h = ((180.0f - S) + (E + 180.0f)) * 0.5f;
        if (E + 180.0f > 180.0f - S) {
            first = E - h;
            second = E - h + 180.0f;
        } else {
            first = S + h;
            second = S + h - 180.0f;
        }
    } else {
        first = S < E ? m : m - 180.0f;
        second = S < E ? m - 180.0f : m;
    }
    const float heading = (bLeft ? first : second) * Radian;
    return Vector3(std::sin(heading), 0.0f, std::cos(heading));
}

Vector3 CalculateUtility::GetMeetPos(Vector3 BatStart, Vector3 BatEnd, Vector3 Ball) {
    const Vector2 start(BatStart.x, BatStart.y);
    const float a1 = Vector2Angle(start, Vector2(Ball.x, Ball.y));
    const float a2 = Vector2Angle(start, Vector2(BatEnd.x, BatEnd.y));
    const float d = (Vector2(Ball.x, Ball.y) - start).Magnitude();
    return BatStart + (BatEnd - BatStart).Normalized() * std::fabs(d * std::cos(std::fabs(a1 - a2) * Radian));
}

float CalculateUtility::Vector2Angle(Vector2 pos1, Vector2 pos2) {
    const Vector2 d = pos2 - pos1;
    const float length = d.Magnitude();
    if (!(length > 0.0f)) return 0.0f;
    const float angle = std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * Rad2Angle;
    // acos covers only 0 to 180, so directions with negative y are mirrored: (0, -1) gives 360 -
    // 90 = 270. Coincident points returned 0 above, the same value as +x.
    return d.y < 0.0f ? 360.0f - angle : angle;
}

Vector3 CalculateUtility::GetNearestPosition(const BallPhysics& ball, int index, Vector3 playerPos, float& fballTime) {
    const float z = ProjectedDistance(playerPos, ball.GetImpactPosition(index));
    // The time is passed on unchecked, unlike in the overload that returns bool.
    fballTime = ball.GetZPosTime(index, z);
    return ball.GetRotation() * Vector3(0.0f, 0.0f, z);
}

bool CalculateUtility::GetNearestPosition(const BallPhysics& ball, Vector3 playerPos, Vector3& v3NearPos,
                                          float& fballTime) {
    const float z = ProjectedDistance(playerPos, ball.GetImpactPosition(0));
    v3NearPos = Vector3(0.0f, 0.0f, z);
    fballTime = ball.GetZPosTime(z);
    // On failure v3NearPos still holds the distance along +z, not yet turned to the ball's
    // heading, so it is no field position.
    if (!(fballTime > 0.0f)) return false;
    v3NearPos = ball.GetRotation() * v3NearPos;
    return true;
}

bool CalculateUtility::GetNearestPosition_Roll(const BallPhysics& ball, Vector3 playerPos, Vector3& v3NearPos,
                                               float& fballTime) {
    v3NearPos = Vector3();
    fballTime = 0.0f;
    const BallRollItem* roll = ball.GetBallRollItem(0);
    if (!roll) return false;
    const Vector3 s = roll->GetStartPos();
    const Vector3 v(playerPos.x - s.x, 0.0f, playerPos.z - s.z);
    const float angle = std::fabs(HeadingOf(v) - HeadingOf(s)) * Radian;
    // The roll begins at s, so the fielder's offset from s is projected on the heading of s and
    // the length of s is added. With s (0, 0, 20) and a fielder at (3, 0, 24), that is 4 + 20 =
    // 24.
    const float z = std::fabs(GroundLength(v) * std::cos(angle)) + GroundLength(s);
    v3NearPos = Vector3(0.0f, 0.0f, z);
    fballTime = ball.GetZPosTime(z);
    if (!(fballTime > 0.0f)) return false;
    v3NearPos = ball.GetRotation() * v3NearPos;
    return true;
}

Vector3 CalculateUtility::GetNearestPosition2(const BallPhysics& ball, Vector3 playerPos, float& fTime) {
    fTime = 0.0f;
    const Vector3 end = ball.GetPosition(ball.GetLiveTime());
    // When the path ends nearer the origin than the fielder stands, its end point is the answer
    // and fTime stays 0. Both lengths include height.
    if (end.Magnitude() < playerPos.Magnitude()) return end;
    const float z = ProjectedDistance(playerPos, ball.GetImpactPosition(0));
    fTime = ball.GetZPosTime(z);
    return ball.GetRotation() * Vector3(0.0f, 0.0f, z) + ball.GetStartPos();
}

float CalculateUtility::GetFenceImpactDistance(Vector3 startPos, float fLRAngle, Vector3& pos) {
    pos = Vector3();
    // The angle is negated because RotateVectorToAngle turns +z toward -x, while fLRAngle is
    // positive toward +x.
    const Vector3 dir = RotateVectorToAngle(Vector3(0.0f, 0.0f, 300.0f), -fLRAngle);
    const auto mask = static_cast<uint32_t>(MakeLayer(ObjectLayer::VisCollision));
    const auto hit = engine::Physics::Raycast(startPos, dir, 300.0f, mask);
    if (!hit) return -1.0f;
    pos = Vector3(hit->point.x, 0.0f, hit->point.z);
    // Height is dropped from both ends, so a start above the ground does not lengthen the
    // distance.
    return GroundLength(pos - Vector3(startPos.x, 0.0f, startPos.z));
}

float CalculateUtility::DistanceBetweenPointAndLine(Vector3 pointVector, Vector3 lineVectorStart,
                                                    Vector3 lineVectorEnd) {
    // Places the point on the line by comparing distances from the origin. For a line from (0, 0,
    // 10) to (0, 0, 30) and a point (3, 0, 20), r is 20, t is 0.5 and the distance is 3.
    const float r = ProjectedDistance(pointVector, lineVectorEnd);
    const float startLength = lineVectorStart.Magnitude();
    const float span = lineVectorEnd.Magnitude() - startLength;
    float t = span != 0.0f ? (r - startLength) / span : 0.0f;
    // NaN must be caught first, since clamp would let it through. Clamping keeps the nearest point
    // between the two ends.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    return Vector3::Distance(pointVector, Vector3::LerpUnclamped(lineVectorStart, lineVectorEnd, t));
}

Vector3 CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType base, Vector3 targetPlayerPos, bool isLeftHand,
                                                     bool& originalFeet) {
    const Vector3 B = Utility::GetBasePos(base);
    const Vector3 T(targetPlayerPos.x, 0.0f, targetPlayerPos.z);
    const float g = GetAngleXZ(Vector3(0.0f, 0.0f, 1.0f), T - B);
    // In the turned frame +z faces the target. P1 lies 0.3 toward it, P2 lies 0.4 behind the base
    // on the other side, and the throwing hand mirrors both.
    const Vector3 P1 = B + RotateVectorToAngle(isLeftHand ? Vector3(0.3f, 0.0f, 0.3f) : Vector3(-0.3f, 0.0f, 0.3f), g);
    const Vector3 P2 = B + RotateVectorToAngle(isLeftHand ? Vector3(-0.5f, 0.0f, -0.4f) : Vector3(0.5f, 0.0f, -0.4f), g);
    originalFeet = true;
    const RunnerAI* runner = AIFunc::GetBaseAheadRunner(base, false);
    const bool firstBase = base == MBaseType::Base1;
    // Without a runner still on his way there is no path to avoid, so P1 stands.
    if (!runner || !runner->GetActor() || !runner->GetActor()->model || runner->isBaseReach()) return P1;
    if (firstBase && T.Magnitude() > 15.0f) return P1;
    // His place on his path, not his animated foot: a slide or a stride a frame apart on the two
    // clients of a network match must not flip the side of the bag.
    Vector3 R = runner->PathPos();
    if (firstBase && (runner->runState() == runDirection::RunTo1B || runner->runState() == runDirection::OnBatterBox))
        R = Vector3(18.0f, 0.0f, 16.0f);
    // The path is drawn from R along the base's heading from home, 5 m longer than the runner's
    // distance to the base, so it also covers ground beyond the bag.
    const Vector3 G = R + B.Normalized() * (Vector3::Distance(B, R) + 5.0f);
    // The foot point farther from the path wins; a tie keeps P1.
    if (DistanceBetweenPointAndLine(P1, R, G) < DistanceBetweenPointAndLine(P2, R, G)) originalFeet = false;
    return originalFeet ? P1 : P2;
}

} // namespace Vark::Mechanism
