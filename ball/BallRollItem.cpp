/*
 * Turns a start momentum into a straight, evenly slowing roll and answers where the ball is at a
 * given time. AddConvertForce ties it together: it derives speed and stopping time, then sweeps
 * that path for a wall and shortens the roll at the contact. Mass, acceleration, start position,
 * rotation and start time must be set before it runs. Its results stay in the fields, which the
 * time and range queries read later.
 */
#include "ball/BallRollItem.h"

#include "ball/Attribute.h"
#include "ball/BallPhysicsUtil.h"
#include "match/game/MatchUtility.h"

#include <cmath>

using engine::Quaternion;
using engine::Vector3;

// Mass, acceleration, start and end time and m_fLRDegree are left as they were, so a reused item
// needs them set again.
void BallRollItem::Initialize() {
    m_fForce = m_fVelocity = 0;
    m_Rotate = Quaternion::identity;
    m_v3StartPos = m_v3ImpactPos = Vector3::zero;
    m_fImpactTime = 0;
    m_bCollision = false;
    m_fImpactLRDegree = 0;
    m_MAttribute = MeshAttribute::Max;
    m_fImpactForce = 0;
    m_bUse = false;
}

Vector3 BallRollItem::CalcPosition(float t) const {
    const float z = m_fVelocity * t + 0.5f * m_fAcceleration * t * t;
    return m_v3StartPos + m_Rotate * Vector3(0.0f, BallPhysicsUtil::cfBallImpactY, z);
}

// Solves v² = v0² + 2ad, then t = (v - v0) / a. With v0 = 6 and a = -2, a distance of 5 gives a
// speed of 4 after 1 second.
float BallRollItem::CalcTimeFromDistance(float fDistance, float& fVelocity) const {
    fVelocity = std::sqrt(m_fVelocity * m_fVelocity + 2.0f * m_fAcceleration * fDistance);
    return (fVelocity - m_fVelocity) / m_fAcceleration;
}

// While the ball slows down, both roots of the path equation can be positive: with v0 = 6, a = -2
// and distance 5 they are 1 and 5. The smaller is the outward pass; the larger belongs to the
// parabola's way back, which the ball never rolls.
float BallRollItem::CalcZPosTime(float fZPos) const {
    const float A = m_fAcceleration / 2.0f;
    const float root = std::sqrt(m_fVelocity * m_fVelocity + 4.0f * A * fZPos);
    const float t1 = (root - m_fVelocity) / (2.0f * A);
    const float t2 = (-m_fVelocity - root) / (2.0f * A);
    return m_fStartTime + std::fmin(t1, t2);
}

bool BallRollItem::AddConvertForce(float fForce) {
    m_fForce = fForce;
    m_fVelocity = fForce / m_fMass;
    // The time at which the speed reaches zero, given a negative acceleration: 6 and -2 give 3
    // seconds.
    m_fImpactTime = -m_fVelocity / m_fAcceleration;
    Vector3 contact;
    float heading = 0, contactTime = 0;
    if (CheckImpactWallbyIntersect(m_fImpactTime, contact, heading, contactTime)) {
        m_bCollision = true;
        m_fImpactTime = contactTime;
    } else {
        m_bCollision = false;
        m_v3ImpactPos = CalcPosition(m_fImpactTime);
    }
    // Zero speed with zero acceleration gives 0 / 0 here. The item is then marked unused, so
    // CheckMyTimeRange rejects it whatever its old end time says.
    if (std::isnan(m_fImpactTime)) {
        m_bUse = false;
        return false;
    }
    m_bUse = true;
    m_fEndTime = m_fStartTime + m_fImpactTime;
    return true;
}

bool BallRollItem::CheckImpactWallbyIntersect(float fTempImpactTime, Vector3& v3ImpactPos, float& fLRDegree,
                                              float& fImpactTime) {
    const Vector3 start = m_v3StartPos;
    const Vector3 end = CalcPosition(fTempImpactTime);
    Vector3 point, normal;
    engine::Ref<Attribute> attribute;
    if (std::isfinite(fTempImpactTime) && WorldInterSection(start, end, point, attribute, normal)) {
        const float d = Vector3::Distance(start, point);
        float speed = 0;
        fImpactTime = CalcTimeFromDistance(d, speed);
        m_fImpactForce = speed * m_fMass;
        v3ImpactPos = m_v3ImpactPos = point;
        m_MAttribute = attribute->m_MeshAttrib;
        fLRDegree = m_fImpactLRDegree = CalcReflectDir(start, end, point, normal, m_MAttribute);
        return true;
    }
    // A miss resets the out parameters alone; the impact fields keep their values, which
    // Initialize sets to the no-wall defaults.
    v3ImpactPos = Vector3::zero;
    fLRDegree = 0;
    fImpactTime = 0;
    return false;
}

bool BallRollItem::WorldInterSection(Vector3 v3StartPos, Vector3 v3EndPos, Vector3& point,
                                     engine::Ref<Attribute>& attribute, Vector3& normal) const {
    Match::MatchUtility::Collision hit;
    const uint32_t mask = static_cast<uint32_t>(BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision));
    // A hit without an attribute counts as a miss, because the caller dereferences the attribute
    // to learn the surface.
    if (Match::MatchUtility::IsBallCollideToObject(mask, v3StartPos, v3EndPos, hit, false) && hit.attribute) {
        point = hit.point;
        attribute = hit.attribute;
        normal = hit.normal;
        return true;
    }
    point = normal = Vector3::zero;
    attribute = {};
    return false;
}

float BallRollItem::CalcReflectDir(Vector3 v3StartPos, Vector3 v3EndPos, Vector3, Vector3 v3Normal,
                                   MeshAttribute meshAttrib) const {
    const Vector3 d = (v3EndPos - v3StartPos).Normalized();
    const Vector3 n = v3Normal.Normalized();
    // Mirrors the direction at the wall: d = (0.6, 0, 0.8) against n = (0, 0, -1) gives (0.6, 0,
    // -0.8). A fence turns that into about (0.2, 0, -0.93).
    const Vector3 r = d - n * (2.0f * Vector3::Dot(d, n));
    // Off a fence the ball comes away closer to the fence's normal.
    const Vector3 heading = meshAttrib == MeshAttribute::FS_Fence ? (n * 2.0f + r.Normalized()) / 3.0f : r;
    return BallPhysicsUtil::XZNormalAngle(Vector3::zero, heading);
}

float BallRollItem::GetImpactZPos() const { return Vector3::Distance(m_v3StartPos, CalcPosition(m_fEndTime - m_fStartTime)); }

bool BallRollItem::CheckMyTimeRange(float fTime) const {
    return m_bUse && m_fStartTime <= fTime && fTime <= m_fEndTime;
}

// For two negative values the maximum is the gentler braking: -3 and -2 give -2.
void BallRollItem::SetAcceleration(float fAccel, float calcForce) { m_fAcceleration = std::fmax(fAccel, calcForce); }

float BallRollItem::TriangleXDist(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

float BallRollItem::TriangleYDist(Vector3 a, Vector3 b) { return std::fabs(b.y - a.y); }
