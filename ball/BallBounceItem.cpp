/*
 * Computes one arc of a ball's flight, from its start to the ground or to the first tagged
 * collider. The start position, turn, angles and mass must be set first; AddForce then derives the
 * speed, the top of the arc and the ground contact, samples the distances, looks for the home run
 * line and sweeps for collisions. The order matters, because positions depend on the top's time,
 * the impact height and the ground time found so far. The query methods afterwards read the
 * finished arc, with times counted from its start unless they compare with m_fStartTime.
 */
#include "ball/BallBounceItem.h"

#include "app/Log.h"
#include "ball/Attribute.h"
#include "ball/BallPhysicsUtil.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "match/game/MatchUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "tables/BallPhysicsConstantsTBL.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <span>

using engine::Math;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Each sweep cuts its time span into this many equal steps: a flight of 4 s has steps of 0.2 s.
constexpr int kSweepSteps = 20;
// The longest sub-step allowed, in seconds. A tenth of the step is used when that is shorter,
// which holds for steps under 1 s.
constexpr float kDetailTimeDepth = 0.1f;
// Beyond the radius of the cast sphere of a sphere sweep.
constexpr float kSphereReach = 0.1f;
// Sub-steps of a refined step looked at together.
constexpr int kRefineBatch = 12;

// False as soon as one coordinate is infinite or NaN, so that such a box or offset is not used as
// a bound.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The drag model's horizontal speed factor after t seconds.
float DragFactor(float perTenThousandSec, float t) { return std::pow(perTenThousandSec, t / 0.0001f); }

// The same at t = 0.1 i for i below count, the times the distance table samples, kept for the
// last factor asked.
const float* SampledDragFactors(float perTenThousandSec, int count) {
    // Kept per thread, so no lock is needed. A first call with a factor of 0 matches this starting
    // value, but the list is still empty and is filled below.
    thread_local uint32_t base = 0;
    thread_local std::vector<float> factors;
    // Compares bits and not values, so a NaN factor matches itself and does not empty the list on
    // each call.
    if (std::bit_cast<uint32_t>(perTenThousandSec) != base) {
        base = std::bit_cast<uint32_t>(perTenThousandSec);
        factors.clear();
    }
    // The list only grows while the factor stays the same: after a call for 20 samples, one for 30
    // computes ten more.
    while (factors.size() < static_cast<size_t>(count))
        factors.push_back(DragFactor(perTenThousandSec, 0.1f * static_cast<float>(factors.size())));
    // Good until the next call on this thread, which may clear the list or move its storage.
    return factors.data();
}

// A turn by degrees about the vertical axis, which leaves heights as they are.
Quaternion Turn(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up); }

} // namespace

// A sweep of [0, T]: bounds of the whole motion over it, and the step ends, computed once for
// the sweeps that share them and only once a sweep finds something near the bounds.
struct BallBounceItem::SweepPath {
    // The time span covered, in seconds from the start of the arc.
    float end = 0;
    // When false, lo and hi mean nothing and the sweep has to treat the whole path as near a
    // collider.
    bool bounded = false;
    Vector3 lo, hi;
    // Set once the step ends below are computed, so that a second sweep over the same path doesn't
    // compute them again.
    bool filled = false;
    float step = 0;
    // False when the step length is not finite; no step is cast then.
    bool valid = false;
    // One more point than there are steps: step k runs from at[k] to at[k + 1].
    std::array<Vector3, kSweepSteps + 1> at;
    // Bounds of the motion over each step (the arc, not only its chord), where they can be told.
    std::array<bool, kSweepSteps> stepBounded{};
    // Meaningful for a step only where stepBounded is true.
    std::array<Vector3, kSweepSteps> stepLo, stepHi;
};

// Clears the state of the last arc for reuse. Mass, gravity, the bounce index and the impact
// angles are left alone; AddForce sets the gravity and the index itself, but divides by the mass,
// which must not be zero.
void BallBounceItem::Initialize() {
    IsUsed = false;
    m_fStartTime = 0;
    m_fLRDegree = 0;
    // Goes through the setter so that the kept sine and cosine match the angle.
    SetLHDegree(0);
    m_fForce = m_fVelocity = 0;
    m_Rotate = Quaternion::identity;
    m_v3StartPos = Vector3::zero;
    m_v3ImpactPos = Vector3::zero;
    m_fEndTime = 0;
    m_fImpactTime = 0;
    m_bFenceCollision = false;
    m_fMaxTime = 0;
    m_fGroundImpactTime = 0;
    m_bHomeRunChecker = false;
    m_bOutFence = false;
    // Max stands for no surface hit.
    m_MAttribute = MeshAttribute::Max;
    targetID = 0;
    m_bUse = false;
    m_bSlice = false;
    m_fSliceBaseAngle = m_fSliceAngle = 0;
    SliceStartPoint = 0;
    ZPosList.clear();
    ZPosTimeList.clear();
}

// ---- motion -----------------------------------------------------------------------------------

void BallBounceItem::SetLHDegree(float degree) {
    // The motion formulas read the sine and cosine kept here, so assigning m_fLHDegree directly
    // would leave them at the old angle.
    m_fLHDegree = degree;
    const float theta = degree * BallPhysicsUtil::cfRadian;
    m_fSinLH = std::sin(theta);
    m_fCosLH = std::cos(theta);
}

// Gives the offset in the ball's own frame: no sideways part, y up and z forward. At a speed of
// 20, an angle of 30 degrees and a gravity of 10, after 1 s y is 10 - 5 = 5 and z is about 17.3.
Vector3 BallBounceItem::Calc_WithOutAir(float t) const {
    const float h0 = m_fVelocity * m_fCosLH;
    return Vector3(0.0f, m_fVelocity * m_fSinLH * t - 0.5f * m_fGravity * t * t, h0 * t);
}

// Height is the same as without air; drag shortens the forward distance alone. A positive
// AirResistDecreaseThrowBall selects a steady loss of speed, anything else the power model.
Vector3 BallBounceItem::Calc_WithAir(float t) const {
    if (!(AirResistDecreaseThrowBall > 0)) return DragOffset(t, DragFactor(AirResistDecreasePer10ThousandSec, t));
    const float h0 = m_fVelocity * m_fCosLH;
    const float y = m_fVelocity * m_fSinLH * t - 0.5f * m_fGravity * t * t;
    // Forward distance is the mean of the first and the present speed times t. From 30 with a loss
    // of 5 a second, after 2 s the speed is 20 and the distance is (30 + 20) / 2 * 2 = 50. The
    // speed is held at 0 and doesn't turn backwards.
    return Vector3(0.0f, y, (h0 + Math::MaxNum(h0 - AirResistDecreaseThrowBall * t, 0.0f)) * 0.5f * t);
}

// Takes the drag factor from the caller, so ParseZPos can pass a kept one and skip the power. With
// a forward speed of 30 and a factor of 0.8, one second gives (30 + 24) / 2 = 27.
Vector3 BallBounceItem::DragOffset(float t, float factor) const {
    const float h0 = m_fVelocity * m_fCosLH;
    const float y = m_fVelocity * m_fSinLH * t - 0.5f * m_fGravity * t * t;
    return Vector3(0.0f, y, (h0 + h0 * factor) * 0.5f * t);
}

// The one place that chooses the drag formula for positions, bounds and force, so these agree with
// each other.
Vector3 BallBounceItem::LocalOffset(float t) const { return NEW_AIR_RESIST ? Calc_WithAir(t) : Calc_WithOutAir(t); }

// Turns a local offset and moves it to the start position. The offset is passed in because
// FillSweepPath and ParseZPos have it already.
inline Vector3 BallBounceItem::Place(float t, Vector3 local) const {
    Vector3 offset = m_Rotate * local;
    Quaternion slice;
    // The slice's rotation replaces m_Rotate and is not added to it, since its angle already
    // contains the ball's own direction.
    if (m_bSlice && CalcSlice(t, slice)) offset = slice * local;
    Vector3 pos = m_v3StartPos + offset;
    // Past the top the height is held at that of the impact point, so the ball doesn't sink below
    // where the arc ends. The result therefore depends on m_v3ImpactPos and m_fMaxTime as they
    // stand at the call.
    if (!std::isnan(m_fMaxTime) && t > m_fMaxTime && pos.y < m_v3ImpactPos.y) pos.y = m_v3ImpactPos.y;
    return pos;
}

// The world position t seconds after this arc began, whatever m_fStartTime is.
Vector3 BallBounceItem::CalcPosition(float t) const { return Place(t, LocalOffset(t)); }

void BallBounceItem::SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint) {
    m_bSlice = bSlice;
    // Needs m_fLRDegree to be set already, as the bend is measured from it. With no slice the
    // angle and start point keep their old values, which Place ignores.
    m_fSliceBaseAngle = m_fLRDegree;
    if (!bSlice) return;
    // The slice bends away from centre field.
    m_fSliceAngle = m_fLRDegree < 0 ? m_fLRDegree - fSliceAngle : m_fLRDegree + fSliceAngle;
    // A fraction of the flight to the ground, not a time: 0.5 begins the bend halfway.
    SliceStartPoint = fSlicePoint;
}

// Leaves rotation untouched when it returns false, and the caller keeps the plain turn then.
bool BallBounceItem::CalcSlice(float t, Quaternion& rotation) const {
    float degrees = 0;
    if (!SliceDegrees(t, degrees)) return false;
    rotation = Turn(degrees);
    return true;
}

void BallBounceItem::CalcMaxY(Vector3& maxPos, float& maxTime) {
    // The climb speed divided by gravity: 20 at a gravity of 10 gives 2 s. A ball sent downwards
    // gets a negative time, which is stored with its sign while the position is taken at its
    // absolute value.
    maxTime = m_fVelocity * std::sin(m_fLHDegree * BallPhysicsUtil::cfRadian) / m_fGravity;
    maxPos = CalcPosition(std::fabs(maxTime));
    // Place reads this to tell the way down from the way up, so it has to be set before positions
    // past the top are asked for.
    m_fMaxTime = maxTime;
}

float BallBounceItem::GetMaxY() const { return CalcPosition(std::fabs(m_fMaxTime)).y + m_v3StartPos.y; }

float BallBounceItem::CalcForceAtTime(float t) const {
    // The mean speed over the last 0.01 s times the mass, in the same measure as the converted
    // force AddForce takes. Local offsets do, since a turn and a shift don't change the length.
    const Vector3 a = LocalOffset(t - 0.01f);
    const Vector3 b = LocalOffset(t);
    return (b - a).Magnitude() / 0.01f * m_fMass;
}

// Returns the later of the two times at which the parabola passes the target height, the one on
// the way down. With a climb speed of 10, a gravity of 10 and a target 1 below the start, the root
// is of 120 and the time about 2.1 s. A target above the top gives NaN.
float BallBounceItem::CalcImpactTime(float fStartY, float fTargetY) const {
    const float vy = m_fVelocity * std::sin(m_fLHDegree * BallPhysicsUtil::cfRadian);
    const float disc = vy * vy - 2.0f * m_fGravity * (fTargetY - fStartY);
    return (vy + std::sqrt(disc)) / m_fGravity;
}

bool BallBounceItem::CalcGroundImpactPos(float& time, Vector3& pos) {
    const float t = CalcImpactTime(m_v3StartPos.y, BallPhysicsUtil::cfBallImpactY);
    // The height is cut to whole hundredths, so a start under 0.03 counts as on the ground,
    // provided the ball isn't sent upwards.
    const bool onGround = static_cast<int>(m_v3StartPos.y * 100.0f) <= 2 && m_fLHDegree <= 0;
    if (onGround || t < 0.000001f) {
        time = 0;
        pos = m_v3StartPos;
        // False means that the ball has no flight from here. A NaN time passes this test and is
        // refused later by SampledFlightTime.
        return false;
    }
    time = std::fabs(t);
    // Must come before CalcPosition, because a slice is paced by this time.
    m_fGroundImpactTime = time;
    pos = CalcPosition(time);
    return true;
}

// ---- the build --------------------------------------------------------------------------------

bool BallBounceItem::AddForce(float fForce, bool bConverted, bool bIsThrowBall, int BounceIdx) {
    if (!bConverted) fForce = BallPhysicsUtil::ConvertForce(fForce);
    // CalcMaxY computes a position before it stores the new top, and without this it would use the
    // top of the previous arc.
    m_fMaxTime = 0;
    // The throw's own gravity holds for its first arc; after a bounce a thrown ball falls like a
    // batted one.
    m_fGravity = bIsThrowBall && BounceIdx == 0 ? BallPhysicsUtil::cfGravity_ThrowBall : BallPhysicsUtil::cfGravity;
    IsUsed = true;
    m_BoundIdx = BounceIdx;
    m_bUse = true;
    m_fForce = fForce;
    m_fVelocity = fForce / m_fMass;
    Vector3 apex;
    float apexTime = 0;
    CalcMaxY(apex, apexTime);

    // The ball stays where it is: an arc of no length, marked unused so that CheckMyTimeRange
    // refuses it. It still returns true, as this is a valid end and not a failure.
    if (!CalcGroundImpactPos(m_fImpactTime, m_v3ImpactPos)) {
        m_bSlice = false;
        IsUsed = false;
        m_fImpactLRDegree = m_fLRDegree;
        m_fImpactLHDegree = 0;
        m_fEndTime = m_fImpactTime;
        m_fSliceBaseAngle = m_fLRDegree;
        return true;
    }

    // Fills the table that HomeRunWallCheck searches through GetZPosTime, so it has to run first.
    ParseZPos();
    // Refuses a time that is NaN, negative or above kMaxFlightTime before any sweep is cut from
    // it.
    if (!SampledFlightTime(m_fImpactTime)) return false;
    // Kept apart from m_fImpactTime, which a collision shortens below. The slice goes on using the
    // full time to the ground, so hitting a wall doesn't change the curve already flown.
    m_fGroundImpactTime = m_fImpactTime;
    m_bFenceCollision = false;
    SweepPath groundPath;
    // Both checks below share this path, so its step ends are computed at most once.
    MakeSweepPath(m_fImpactTime, groundPath);
    // Runs before the collision result replaces the impact point and time, as it needs the whole
    // way to the ground.
    HomeRunWallCheck(groundPath);

    Vector3 contact, inVector, outVector;
    float lr = 0, lh = 0, hitTime = 0;
    MeshAttribute attribute = MeshAttribute::Max;
    int id = 0;
    if (BallCollisionCheck(groundPath, bIsThrowBall, contact, lr, lh, hitTime, inVector, outVector, attribute, id)) {
        m_v3RealPickImpactPos = m_v3ImpactPos = contact;
        m_fImpactLRDegree = lr;
        m_fImpactLHDegree = lh;
        m_v3ImpactInVector = inVector;
        m_v3ImpactOutVector = outVector;
        m_MAttribute = attribute;
        targetID = id;
        m_fImpactTime = hitTime;
        // The arc ends 0.01 s before the contact.
        float t = hitTime - 0.01f;
        // A hit at 1.50 s ends the arc at 1.49 s, at the position computed there. A hit at 0.004 s
        // has no room for that, so the contact point and its time are kept.
        if (std::isfinite(t) && t >= 0) {
            m_v3ImpactPos = CalcPosition(t);
        } else {
            t = hitTime;
        }
        m_fImpactTime = t;
        // The mound is ground within the field, so touching it does not count as a fence.
        if (attribute != MeshAttribute::MD_Mound) m_bFenceCollision = true;
    } else {
        // Nothing was in the way, so the ball lands. Its direction is taken from the last 0.1 s of
        // the fall.
        const Vector3 q = CalcPosition(m_fImpactTime - 0.1f);
        m_v3RealPickImpactPos = m_v3ImpactPos;
        // Two equal points give no direction to reflect, so the build fails here.
        if (Vector3::ExactlyEqual(q, m_v3ImpactPos)) return false;
        m_v3ImpactInVector = (m_v3ImpactPos - q).Normalized();
        // The ground counts as level, with a normal straight up, and the bounce corrections for
        // ground apply.
        CalcReflectDir(m_v3ImpactPos - q, m_v3ImpactPos, Vector3::up, bIsThrowBall, m_fImpactLHDegree, m_fImpactLRDegree,
                       m_v3ImpactOutVector, true, MeshAttribute::Max);
    }

    // Written as a negation so that NaN fails as well.
    if (!(m_fImpactTime > 0)) return false;
    m_fEndTime = m_fStartTime + m_fImpactTime;
    return true;
}

// ---- sweeps -----------------------------------------------------------------------------------

void BallBounceItem::MakeSweepPath(float fImpactTime, SweepPath& path) const {
    // Does the cheap part alone, the box round the whole motion. The step ends wait until a sweep
    // needs them.
    path.end = fImpactTime;
    path.filled = false;
    path.bounded = PathBounds(fImpactTime, path.lo, path.hi);
}

void BallBounceItem::FillSweepPath(SweepPath& path) const {
    path.filled = true;
    path.step = path.end / kSweepSteps;
    // An infinite or NaN span makes the path unusable, and the sweep then reports no hit.
    path.valid = std::isfinite(path.step);
    if (!path.valid) return;
    std::array<Vector3, kSweepSteps + 1> local;
    float forward = 0;
    // Keeps the offsets before the turn beside the finished points, because StepBounds needs
    // height and forward distance apart.
    for (int i = 0; i <= kSweepSteps; ++i) {
        const float t = path.step * static_cast<float>(i);
        local[static_cast<size_t>(i)] = LocalOffset(t);
        path.at[static_cast<size_t>(i)] = Place(t, local[static_cast<size_t>(i)]);
        forward = Math::MaxNum(forward, std::fabs(local[static_cast<size_t>(i)].z));
    }
    // Rounding room as for the whole motion's bounds.
    const float T = path.end;
    const Vector3 s = m_v3StartPos;
    const float terms = std::fabs(m_fVelocity * m_fSinLH * T) + std::fabs(0.5f * m_fGravity * T * T) + forward +
                        std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z);
    // The quaternion's squared length: 1 for a pure rotation, more for one that also stretches the
    // offsets and their rounding errors.
    const float turn = Math::MaxNum(1.0f, Quaternion::Dot(m_Rotate, m_Rotate));
    // With terms of 200 and a plain rotation the margin is 0.002 plus 0.00001. The fixed part
    // keeps it above zero for very short motions.
    const float room = 1e-5f * terms * turn + 1e-5f;
    for (int i = 0; i < kSweepSteps; ++i) {
        const size_t k = static_cast<size_t>(i);
        path.stepBounded[k] = StepBounds(path.step * static_cast<float>(i), path.step * static_cast<float>(i + 1),
                                         local[k], local[k + 1], room, path.stepLo[k], path.stepHi[k]);
        if (!path.stepBounded[k]) continue;
        // The step's own ends, as computed, are inside whatever the rounding.
        for (const Vector3& p : {path.at[k], path.at[k + 1]}) {
            path.stepLo[k] = Vector3(Math::MinNum(path.stepLo[k].x, p.x), Math::MinNum(path.stepLo[k].y, p.y),
                                     Math::MinNum(path.stepLo[k].z, p.z));
            path.stepHi[k] = Vector3(Math::MaxNum(path.stepHi[k].x, p.x), Math::MaxNum(path.stepHi[k].y, p.y),
                                     Math::MaxNum(path.stepHi[k].z, p.z));
        }
    }
}

bool BallBounceItem::SliceDegrees(float t, float& degrees) const {
    const float G = m_fGroundImpactTime;
    const float T0 = m_fStartTime;
    // Until the ground time is known to lie after the start, no bend can be placed in the flight.
    if (G < T0) return false;
    // With a start of 0, a ground time of 4 and a start point of 0.5, the bend begins at 2.
    const float s = T0 + (G - T0) * SliceStartPoint;
    if (t < s || G < s) return false;
    // Runs from 0 at the bend's beginning to 1 at the ground. Its square is the weight of the
    // slice angle, so the bend sets in gently: at 3 in that example u is 0.5 and the weight 0.25.
    const float u = (t - s) / (G - s);
    const float u2 = u * u;
    // When the bend begins exactly at the ground time, asking for that moment divides 0 by 0.
    if (std::isnan(u2)) return false;
    degrees = BallPhysicsUtil::Blend(m_fLRDegree, m_fSliceAngle, u2);
    return true;
}

// Every point CalcPosition gives over [t0, t1] (local offsets l0 and l1 at its ends) lies in
// this box: the height's extremes at the ends and at the top of its parabola, the forward
// distance's (which only grows or only shrinks) at the ends, turned like the ball and, where a
// slice turns the motion, by every angle the slice takes over the step; moved like the ball,
// the height the arc's end props it up to once past the top, and room for rounding. False when
// that cannot be told.
bool BallBounceItem::StepBounds(float t0, float t1, Vector3 l0, Vector3 l1, float room, Vector3& lo, Vector3& hi) const {
    if (!(t0 <= t1) || !Finite(l0) || !Finite(l1) || !std::isfinite(room)) return false;
    const float climb = m_fVelocity * m_fSinLH;
    float low = Math::MinNum(l0.y, l1.y), high = Math::MaxNum(l0.y, l1.y);
    if (m_fGravity != 0) {
        // The top's time moved into the step. For a climb speed of 20, a gravity of 10 and a step
        // from 1.9 to 2.1, both ends are 19.95 high but the top at 2 reaches 20, which the ends
        // alone would miss.
        const float t = std::clamp(climb / m_fGravity, t0, t1);
        const float top = climb * t - 0.5f * m_fGravity * t * t;
        low = Math::MinNum(low, top);
        high = Math::MaxNum(high, top);
    }
    const float nearest = Math::MinNum(l0.z, l1.z), farthest = Math::MaxNum(l0.z, l1.z);
    bool any = false;
    auto take = [&](Vector3 p) {
        // The first point starts the box and later ones widen it, so lo and hi need no starting
        // value from the caller.
        lo = any ? Vector3(Math::MinNum(lo.x, p.x), Math::MinNum(lo.y, p.y), Math::MinNum(lo.z, p.z)) : p;
        hi = any ? Vector3(Math::MaxNum(hi.x, p.x), Math::MaxNum(hi.y, p.y), Math::MaxNum(hi.z, p.z)) : p;
        any = true;
    };
    float first = 0, last = 0;
    const bool slicedAtStart = m_bSlice && SliceDegrees(t0, first);
    const bool slicedAtEnd = m_bSlice && SliceDegrees(t1, last);
    // Some part of the step may still move without the slice, so the corners under the plain turn
    // are included.
    if (!slicedAtStart || !slicedAtEnd) {
        for (float y : {low, high})
            for (float z : {nearest, farthest}) take(m_Rotate * Vector3(0, y, z));
    }
    if (slicedAtEnd) {
        // From the slice's first angle when it starts within the step.
        if (!slicedAtStart) first = m_fLRDegree;
        const float from = Math::MinNum(first, last), to = Math::MaxNum(first, last);
        // More than a full turn, or an angle that is NaN, is given up; the caller then treats the
        // step as near.
        if (!(to - from <= 360.0f)) return false;
        // The turn of the forward distance by an angle: the ends of the angles and every quarter
        // turn between them bound it.
        auto turned = [&](float degrees) {
            const Vector3 d = Turn(degrees) * Vector3::forward;
            for (float y : {low, high})
                for (float z : {nearest, farthest}) take(Vector3(d.x * z, y, d.z * z));
        };
        turned(from);
        turned(to);
        // x and z peak at multiples of 90 degrees, which may lie between the two ends. From 80 to
        // 100 degrees this adds 90, where x is largest.
        for (float q = std::ceil(from / 90.0f) * 90.0f; q < to; q += 90.0f) turned(q);
    }
    lo = lo + m_v3StartPos;
    hi = hi + m_v3StartPos;
    // A step that reaches past the top may be lifted to the impact height by Place, so the box
    // must reach that high too. The negation includes a NaN top time.
    if (!(t1 <= m_fMaxTime)) hi.y = Math::MaxNum(hi.y, m_v3ImpactPos.y);
    lo = lo - Vector3(room, room, room);
    hi = hi + Vector3(room, room, room);
    return Finite(lo) && Finite(hi);
}

// Every point CalcPosition gives over [0, T] lies in the box of the motion's extremes: the
// height's at the ends and at the top of its parabola, the forward distance's (which only grows
// or only shrinks) at the ends, turned and moved like the ball, with the height the arc's end
// props it up to, and room for rounding. False when that cannot be told: a slice turns the
// motion as it goes, and values that are not finite bound nothing.
bool BallBounceItem::PathBounds(float T, Vector3& lo, Vector3& hi) const {
    // The negated comparison also refuses a NaN time.
    if (m_bSlice || !(T >= 0) || !std::isfinite(T)) return false;
    // A negative base has no real power for a fractional exponent, so the forward distance can't
    // be bounded from its ends.
    if (NEW_AIR_RESIST && !(AirResistDecreaseThrowBall > 0) && !(AirResistDecreasePer10ThousandSec >= 0)) return false;
    const float climb = m_fVelocity * m_fSinLH;
    auto height = [&](float t) { return climb * t - 0.5f * m_fGravity * t * t; };
    float low = Math::MinNum(0.0f, height(T)), high = Math::MaxNum(0.0f, height(T));
    if (m_fGravity != 0) {
        // With the top outside [0, T] the clamp gives an end, which is already counted, so no
        // separate case is needed.
        const float top = height(std::clamp(climb / m_fGravity, 0.0f, T));
        low = Math::MinNum(low, top);
        high = Math::MaxNum(high, top);
    }
    const float forward = LocalOffset(T).z;
    const float nearest = Math::MinNum(0.0f, forward), farthest = Math::MaxNum(0.0f, forward);
    // The motion lies within an upright rectangle of height and forward distance. A rotation keeps
    // it flat and convex, so the box round its four turned corners holds everything inside.
    const Vector3 corners[] = {m_Rotate * Vector3(0, low, nearest), m_Rotate * Vector3(0, low, farthest),
                               m_Rotate * Vector3(0, high, nearest), m_Rotate * Vector3(0, high, farthest)};
    lo = hi = corners[0];
    for (const Vector3& c : corners) {
        lo = Vector3(Math::MinNum(lo.x, c.x), Math::MinNum(lo.y, c.y), Math::MinNum(lo.z, c.z));
        hi = Vector3(Math::MaxNum(hi.x, c.x), Math::MaxNum(hi.y, c.y), Math::MaxNum(hi.z, c.z));
    }
    lo = lo + m_v3StartPos;
    hi = hi + m_v3StartPos;
    // Place may hold a falling ball at the impact height, so that height is taken in at both
    // sides.
    lo.y = Math::MinNum(lo.y, m_v3ImpactPos.y);
    hi.y = Math::MaxNum(hi.y, m_v3ImpactPos.y);
    // Rounding stays within a few parts in ten million of the terms summed (the height's two
    // terms, the distance, the start): forty times that is left.
    const Vector3 s = m_v3StartPos;
    const float terms = std::fabs(climb * T) + std::fabs(0.5f * m_fGravity * T * T) + std::fabs(forward) +
                        std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z);
    const float turn = Math::MaxNum(1.0f, Quaternion::Dot(m_Rotate, m_Rotate));
    const float room = 1e-5f * terms * turn + 1e-5f;
    lo = lo - Vector3(room, room, room);
    hi = hi + Vector3(room, room, room);
    return Finite(lo) && Finite(hi) && std::isfinite(room);
}

// A single sweep with a path of its own, for callers that choose the layers and the time span. The
// outputs are those of Sweep.
bool BallBounceItem::CollisionCheck(int Mask, float detailTimeDepth, float& fTime, Vector3& v3ImpactPos, Vector3& v3Dir,
                                    engine::Ref<engine::Object>& pickObj, engine::Ref<Attribute>& pickAttr,
                                    Vector3& v3PickedNormal, float fImpactTime, bool CheckSphere) const {
    SweepPath path;
    MakeSweepPath(fImpactTime, path);
    return Sweep(path, Mask, detailTimeDepth, fTime, v3ImpactPos, v3Dir, pickObj, pickAttr, v3PickedNormal, CheckSphere);
}

// Finds the first collider with a surface tag along the path, testing cheap boxes first and
// casting only where these report something near. On a hit fTime is the start of the sub-step that
// hit, so it lies up to one sub-step before the contact, while v3ImpactPos is the contact itself.
// The path is filled here when needed and can be passed on to the next sweep.
bool BallBounceItem::Sweep(SweepPath& path, int Mask, float detailTimeDepth, float& fTime, Vector3& v3ImpactPos,
                           Vector3& v3Dir, engine::Ref<engine::Object>& pickObj, engine::Ref<Attribute>& pickAttr,
                           Vector3& v3PickedNormal, bool CheckSphere) const {
    const uint32_t mask = static_cast<uint32_t>(Mask);
    // Steps with nothing of the mask near them are not cast; nor is any step when nothing is
    // near the whole motion.
    const float radius = CheckSphere ? kSphereReach : 0.0f;
    // A path without bounds can't be ruled out, so it counts as near.
    bool anyNear = !path.bounded || engine::Physics::BoxNear(path.lo, path.hi, radius, mask);
    if (anyNear && !path.filled) FillSweepPath(path);
    anyNear = anyNear && path.valid;
    const float step = path.step;
    Match::MatchUtility::Collision hit;
    // A step is cast along its arc in sub-steps wherever the arc's bounds come near a collider of
    // the mask: the arc bows away from its chord, so the chord alone can miss what the arc meets.
    // Where the chord itself meets one, the sub-steps run on one past the step's end; elsewhere
    // the last one ends at the step's end.
    std::array<bool, kSweepSteps> chordNear{};
    // Asks for the chords of all steps in one call; the loop casts just those reported as near.
    if (anyNear) engine::Physics::SegmentsNear(path.at, radius, mask, chordNear);
    for (int i = 1; anyNear && i <= kSweepSteps; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        const bool chordMeets = chordNear[k] &&
                                Match::MatchUtility::IsBallCollideToObject(mask, path.at[k], path.at[k + 1], hit,
                                                                           CheckSphere) &&
                                hit.attribute;
        // The step is skipped when its chord meets nothing and no collider face is near its arc.
        // Without bounds the arc might reach anything, so the step is then refined.
        if (!chordMeets && path.stepBounded[k] &&
            !engine::Physics::BoxNearFaces(path.stepLo[k], path.stepHi[k], radius, mask))
            continue;
        const float t0 = step * static_cast<float>(i - 1);
        const float t1 = step * static_cast<float>(i);
        const Vector3 stepStart = path.at[k];
        const float span = t1 - t0;
        // A step of 0.2 s is cut into tenths of 0.02 s.
        const float sub = Math::MinNum(detailTimeDepth, span / 10.0f);
        // Catches a step of no length and NaN, which would otherwise spoil the division below.
        if (!(sub > 0)) continue;
        // The sub-steps, a batch at a time: their ends, which of them are near, then casts in order.
        const int count = static_cast<int>(span / sub + 1e-4f);
        std::array<Vector3, kRefineBatch + 1> points;
        std::array<bool, kRefineBatch> subNear{};
        // The last slot carries the end of one batch to the start of the next; before the first
        // batch that is the start of the step.
        points[kRefineBatch] = stepStart;
        for (int first = 0; first <= count; first += kRefineBatch) {
            // With a count of 10 there are 11 sub-steps, which fit one batch of 12. The last batch
            // may be shorter.
            const int n = std::min(kRefineBatch, count + 1 - first);
            points[0] = points[kRefineBatch];
            for (int j = 1; j <= n; ++j) {
                const int index = first + j - 1;
                // Where the chord met nothing, the extra sub-step ends at the step's own end and
                // adds no distance beyond rounding. Otherwise it runs on, so a contact found by
                // the chord near its end isn't lost.
                points[static_cast<size_t>(j)] = index == count && !chordMeets
                                                     ? path.at[k + 1]
                                                     : CalcPosition(t0 + sub * static_cast<float>(index) + sub);
            }
            // n + 1 points bound n segments, and just those are passed, as the rest of the array
            // may be left from the batch before.
            engine::Physics::SegmentsNear(std::span<const Vector3>(points.data(), static_cast<size_t>(n + 1)), radius,
                                          mask, subNear);
            for (int j = 0; j < n; ++j) {
                const Vector3 a = points[static_cast<size_t>(j)], b = points[static_cast<size_t>(j + 1)];
                // A collider without a surface tag does not stop the ball.
                if (!subNear[static_cast<size_t>(j)] ||
                    !Match::MatchUtility::IsBallCollideToObject(mask, a, b, hit, CheckSphere) || !hit.attribute)
                    continue;
                v3Dir = b - a;
                v3ImpactPos = hit.point;
                // In a step starting at 0.4 with sub-steps of 0.02, a hit in the fifth one, index
                // 4, gives 0.48.
                fTime = t0 + sub * static_cast<float>(first + j);
                pickObj = hit.object;
                pickAttr = hit.attribute;
                v3PickedNormal = hit.normal;
                return true;
            }
            // Joins the batches without a gap; the next one begins at this point.
            points[kRefineBatch] = points[static_cast<size_t>(n)];
        }
    }
    // A negative time marks a miss, and the other outputs are cleared so that no earlier hit shows
    // through.
    fTime = -1;
    v3ImpactPos = v3Dir = v3PickedNormal = Vector3::zero;
    pickObj = {};
    pickAttr = {};
    return false;
}

// Builds its own path over m_fImpactTime as it now stands. After AddForce that is the shortened
// time when something was hit.
bool BallBounceItem::BallCollisionCheck(bool bIsThrowBall, Vector3& impactPos, float& LR, float& LH, float& time,
                                        Vector3& inVector, Vector3& outVector, MeshAttribute& attribute, int& id) const {
    SweepPath path;
    MakeSweepPath(m_fImpactTime, path);
    return BallCollisionCheck(path, bIsThrowBall, impactPos, LR, LH, time, inVector, outVector, attribute, id);
}

bool BallBounceItem::BallCollisionCheck(SweepPath& path, bool bIsThrowBall, Vector3& impactPos, float& LR,
                                        float& LH, float& time, Vector3& inVector, Vector3& outVector,
                                        MeshAttribute& attribute, int& id) const {
    float hitTime = 0;
    Vector3 point, dir, normal;
    engine::Ref<engine::Object> object;
    engine::Ref<Attribute> attr;
    bool reflectAsThrow = bIsThrowBall;
    bool hit = false;
    // For a ball that is not thrown the mound is tried first and wins over a wall. Another floor
    // surface is passed over here, since the landing on level ground is handled by AddForce.
    if (!bIsThrowBall &&
        Sweep(path, BallPhysicsUtil::MakeLayer(ObjectLayer::Floor), kDetailTimeDepth, hitTime, point, dir, object, attr,
              normal, false) &&
        attr->m_MeshAttrib == MeshAttribute::MD_Mound) {
        hit = true;
        reflectAsThrow = false;
    }
    // Overwrites what the floor sweep left, so a floor hit that wasn't the mound has no further
    // effect.
    if (!hit && Sweep(path, BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision), kDetailTimeDepth, hitTime, point,
                      dir, object, attr, normal, false)) {
        hit = true;
    }
    if (!hit) {
        // All outputs are reset, with Max as the surface, so the caller doesn't read a stale hit.
        impactPos = inVector = outVector = Vector3::zero;
        LR = LH = 0;
        time = 0;
        attribute = MeshAttribute::Max;
        id = 0;
        return false;
    }
    time = hitTime;
    impactPos = point;
    attribute = attr->m_MeshAttrib;
    id = attr->targetID;
    inVector = dir.Normalized();
    // Passes false for a ground reflection, so the direction is mirrored without the bounce
    // corrections, on the mound too.
    CalcReflectDir(dir, point, normal, reflectAsThrow, LH, LR, outVector, false, attribute);
    return true;
}

// Mirrors the direction at the surface and derives the two launch angles of the next arc. The
// corrections for ground change the vertical angle alone; ImpactOutVector stays the plain mirror
// image. The unnamed point and surface parameters have no influence.
void BallBounceItem::CalcReflectDir(Vector3 v3Direction, Vector3, Vector3 v3Normal, bool bIsThrowBall, float& fLHDegree,
                                    float& fLRDegree, Vector3& ImpactOutVector, bool bGroundReflect,
                                    MeshAttribute) const {
    const Vector3 d = v3Direction.Normalized();
    const Vector3 n = v3Normal.Normalized();
    // Takes away twice the part along the normal. A direction of (0, -0.6, 0.8) on level ground
    // has a dot product of -0.6 and leaves as (0, 0.6, 0.8).
    const Vector3 out = d - n * (2.0f * Vector3::Dot(d, n));
    ImpactOutVector = out;
    float h = std::sqrt(out.x * out.x + out.z * out.z);
    float v = std::fabs(out.y);
    if (NEW_BOUND && bGroundReflect) {
        // The first landing and later ones have separate factors, chosen by the bounce index
        // AddForce stored.
        const float c = BallPhysicsConstantsTBL::GetData(m_BoundIdx == 0
                                                             ? BallPhysicsConstantsType::BallFirstBounce_XAngle_Correction
                                                             : BallPhysicsConstantsType::BallAfterFirstBounce_XAngle_Correction);
        const float m = DDefine::Ball_Bounce_Correction_Max;
        // Scales the level part but doesn't let the factor push it beyond m. With c at 1.2 and m
        // at 0.9, 0.6 becomes 0.72, 0.8 would be 0.96 and becomes 0.9, and 0.95 is over already
        // and stays.
        const float corrected = h * c < m ? h * c : (h >= m ? h : m);
        // Restores unit length: a level part of 0.72 leaves about 0.69 upwards. The lower limit
        // keeps rounding from putting a negative number under the root.
        v = std::sqrt(Math::MaxNum(0.0f, 1.0f - corrected * corrected));
        h = corrected;
    } else if (!NEW_BOUND && bGroundReflect && !bIsThrowBall) {
        h *= DDefine::Ground_Bound_Angle_Correction_X;
        v *= DDefine::Ground_Bound_Angle_Correction_Y;
    }
    // Going straight up makes h 0 and the quotient infinite, for which the arctangent gives 90
    // degrees.
    const float lh = std::atan(v / h) * BallPhysicsUtil::cfRad2Angle;
    // v has lost its sign, so a direction that still points down gets its minus back here.
    fLHDegree = out.y <= 0 ? -lh : lh;
    fLRDegree = BallPhysicsUtil::XZNormalAngle(Vector3::zero, out);
}

void BallBounceItem::HomeRunWallCheck() {
    SweepPath path;
    MakeSweepPath(m_fImpactTime, path);
    HomeRunWallCheck(path);
}

void BallBounceItem::HomeRunWallCheck(SweepPath& groundPath) {
    // The moment the ball has covered the level distance to its impact point, taken from the
    // distance table.
    float T = GetZPosTime(TriangleXDist(m_v3StartPos, m_v3ImpactPos));
    // Falls back on the impact time when the search gives nothing usable.
    if (!std::isfinite(T) || T < 0) T = m_fImpactTime;
    SweepPath own;
    // The shared path covers the impact time exactly, so another time span needs a path of its
    // own.
    if (T != m_fImpactTime) MakeSweepPath(T, own);
    SweepPath& path = T != m_fImpactTime ? own : groundPath;
    float time = 0;
    Vector3 point, dir, normal;
    engine::Ref<engine::Object> object;
    engine::Ref<Attribute> attr;
    const int line = BallPhysicsUtil::MakeLayer(ObjectLayer::InvCollision);
    // The first tagged thing met on the invisible layer must be the home run line; another surface
    // before it ends the check.
    if (!Sweep(path, line, kDetailTimeDepth, time, point, dir, object, attr, normal, false) ||
        attr->m_MeshAttrib != MeshAttribute::HR_HomerunChecker)
        return;
    // No visible wall in front of the line.
    const int both = BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision, ObjectLayer::InvCollision);
    // Repeats the sweep with visible walls included. If one is met first, the surface is not the
    // line and the flight is no home run.
    if (!Sweep(path, both, kDetailTimeDepth, time, point, dir, object, attr, normal, false) ||
        attr->m_MeshAttrib != MeshAttribute::HR_HomerunChecker)
        return;
    // Set here and cleared by Initialize; AddForce doesn't reset it, so an item used again needs
    // Initialize first.
    m_bHomeRunChecker = true;
    m_HomeRunPos = point;
    m_HomeRunTime = time;
}

// ---- distances and heights --------------------------------------------------------------------

float BallBounceItem::HorizontalDistance(float t) const { return TriangleXDist(m_v3StartPos, CalcPosition(t)); }

// NaN fails both comparisons and is refused with the rest.
bool BallBounceItem::SampledFlightTime(float time) { return time >= 0 && time <= kMaxFlightTime; }

void BallBounceItem::ParseZPos() {
    ZPosList.clear();
    ZPosTimeList.clear();
    // The tables are already empty at this point and stay so; AddForce makes the same test next
    // and gives up the arc.
    if (!SampledFlightTime(m_fImpactTime)) {
        Vark::Log::Error("[BALL]", "ParseZPos : flight time {0} refused", m_fImpactTime);
        return;
    }
    // Without the newer drag the forward speed is constant, and GetZPosTime divides instead of
    // searching.
    if (!NEW_AIR_RESIST) return;
    // A flight of 2.35 s gives 24 samples, from 0 to 2.3, and the end at 2.35 is added after the
    // loop.
    const int count = static_cast<int>(std::ceil(m_fImpactTime / 0.1f));
    // Flights longer than any batted ball's are sampled without the kept factors.
    const float* factors = AirResistDecreaseThrowBall > 0 || count <= 0 || count > 1000
                               ? nullptr
                               : SampledDragFactors(AirResistDecreasePer10ThousandSec, count);
    for (int i = 0; i < count; ++i) {
        const float t = 0.1f * static_cast<float>(i);
        // Rounding may bring the last sample up to the impact time, which would then be listed
        // twice.
        if (!(t < m_fImpactTime)) break;
        ZPosTimeList.push_back(t);
        // Uses the kept factor where there is one; both ways give the level distance from the
        // start.
        ZPosList.push_back(factors ? TriangleXDist(m_v3StartPos, Place(t, DragOffset(t, factors[i]))) : HorizontalDistance(t));
    }
    // The flight rarely ends on a tenth, so its exact end closes the table.
    ZPosTimeList.push_back(m_fImpactTime);
    ZPosList.push_back(HorizontalDistance(m_fImpactTime));
}

float BallBounceItem::GetZPosTime(float fZPos) const {
    // At constant speed time is distance over forward speed, so a vertical launch has no usable
    // answer here.
    if (!NEW_AIR_RESIST) return fZPos / (m_fVelocity * std::cos(m_fLHDegree * BallPhysicsUtil::cfRadian));
    // The ball doesn't get that far before it lands, so the end of the flight is returned.
    if (fZPos > TriangleXDist(m_v3StartPos, m_v3ImpactPos)) return m_fImpactTime;
    // Looks for the first sample beyond the distance, then walks the interval before it in tenths.
    // Between samples at 1.2 and 1.3 s the answers are 1.21, 1.22 and so on, so the result is up
    // to 0.01 s late.
    for (size_t k = 1; k < ZPosList.size(); ++k) {
        if (!(ZPosList[k] > fZPos)) continue;
        const float t0 = ZPosTimeList[k - 1];
        const float t1 = ZPosTimeList[k];
        for (int j = 1; j <= 10; ++j) {
            const float t = t0 + (t1 - t0) * static_cast<float>(j) / 10.0f;
            if (HorizontalDistance(t) > fZPos) return t;
        }
    }
    return m_fImpactTime;
}

float BallBounceItem::GetImpactZPos() const {
    // An arc of no length has covered no distance.
    if (m_fStartTime >= m_fEndTime) return 0;
    return LocalOffset(m_fEndTime - m_fStartTime).z;
}

bool BallBounceItem::GetYPosTime(float fStartY, float fTargetY, float& fTime1, float& fTime2) const {
    // Both stay at -1 when the method gives up before it has times to report.
    fTime1 = fTime2 = -1;
    if (std::isnan(fStartY) || std::isnan(m_fMaxTime)) return false;
    const float vy = m_fVelocity * std::sin(m_fLHDegree * BallPhysicsUtil::cfRadian);
    const Vector3 apex = CalcPosition(vy / m_fGravity);
    if (!Finite(apex) && (std::isnan(apex.x) || std::isnan(apex.y) || std::isnan(apex.z))) return false;
    // The ball stays below the target throughout. This is reported as success with the end time
    // first and 0 second, so the usual order of the two is reversed.
    if (fTargetY > apex.y) {
        fTime1 = m_fEndTime;
        fTime2 = 0;
        return true;
    }
    // With a climb speed of 20, a gravity of 10 and a target 15 above the start, the root is 10
    // and the ball passes that height after 1 s going up and after 3 s coming down.
    const float disc = vy * vy - 2.0f * m_fGravity * (fTargetY - fStartY);
    const float root = std::sqrt(disc);
    const float a = (vy - root) / m_fGravity;
    const float b = (vy + root) / m_fGravity;
    fTime1 = Math::MinNum(a, b);
    fTime2 = Math::MaxNum(a, b);
    if (std::isnan(a) || std::isnan(b)) return false;
    // A target below the start gives a negative first time. Both times are filled in even so, but
    // the result is false.
    return fTime1 >= 0 && fTime2 >= 0;
}

// Finds the two times by stepping along CalcPosition, so it follows the real path with the held
// height at its end. The form with a start height solves the parabola instead.
bool BallBounceItem::GetYPosTime(float yPos, float& fTime1, float& fTime2) const {
    fTime1 = fTime2 = -1;
    if (std::isnan(yPos) || std::isnan(m_fMaxTime)) return false;
    const float apexTime = m_fVelocity * std::sin(m_fLHDegree * BallPhysicsUtil::cfRadian) / m_fGravity;
    const Vector3 apex = CalcPosition(apexTime);
    if (std::isnan(apex.x) || std::isnan(apex.y) || std::isnan(apex.z)) return false;
    if (yPos > apex.y) {
        fTime1 = m_fEndTime;
        fTime2 = 0;
        return true;
    }
    bool first = false, second = false;
    // Climbs in steps of 0.05 s until the ball is above the height, so the time found is up to
    // 0.05 s late. The count limits the search to about 50 s.
    for (int i = 1; i <= 999; ++i) {
        const float t = Math::MinNum(0.05f * static_cast<float>(i), apexTime);
        if (CalcPosition(t).y > yPos) {
            fTime1 = t;
            first = true;
            break;
        }
        if (t >= apexTime) break;
    }
    // The same search from the top down to the impact. A ball that lands without falling below the
    // height leaves fTime2 at -1.
    for (int i = 1; i <= 999; ++i) {
        const float t = Math::MinNum(apexTime + 0.05f * static_cast<float>(i), m_fImpactTime);
        if (CalcPosition(t).y < yPos) {
            fTime2 = t;
            second = true;
            break;
        }
        if (t >= m_fImpactTime) break;
    }
    // Both crossings are needed; one of the times may be filled in although the result is false.
    return first && second;
}

Vector3 BallBounceItem::GetYPos(float& time, float height) const {
    // The crossing on the way down. A height the ball doesn't reach makes the time NaN, and the
    // position with it.
    time = CalcImpactTime(m_v3StartPos.y, height);
    return CalcPosition(time);
}

// Gives the two time windows in which the ball is no higher than fHeight: from the start until it
// rises past, and from when it has come down again until the impact.
bool BallBounceItem::GetCatchableRange(float fHeight, float& start1, float& end1, float& start2, float& end2) const {
    if (fHeight > GetMaxY()) {
        // The height is above the whole arc, so both windows cover the full flight.
        start1 = start2 = 0;
        end1 = end2 = m_fImpactTime;
        return true;
    }
    float t1 = 0, t2 = 0;
    if (!GetYPosTime(m_v3StartPos.y, fHeight, t1, t2)) {
        // On failure the windows are left wide open, from -1 to the largest float, so a caller
        // must look at the result before using them.
        start1 = start2 = -1;
        end1 = end2 = std::numeric_limits<float>::max();
        return false;
    }
    start1 = 0;
    end1 = t1;
    start2 = t2;
    end2 = m_fImpactTime;
    // The arc ends before the ball is low again, perhaps at a wall. With 1 and 3 s as crossings
    // and an impact at 2 s, both windows become 0 to 1.
    if (m_fImpactTime < start2) {
        start2 = 0;
        end2 = end1;
    } else if (m_fImpactTime < end1) {
        // Happens when the height was reported as above the top: the first time is then
        // m_fEndTime, which includes the start time, and is cut to the length of this arc.
        end1 = m_fImpactTime;
        start2 = 0;
    }
    return true;
}

bool BallBounceItem::CheckMyTimeRange(float fTime) const {
    // fTime is on the same clock as m_fStartTime, not counted from the arc's start. Both ends
    // belong to the range.
    return IsUsed && m_fStartTime <= fTime && fTime <= m_fEndTime;
}

bool BallBounceItem::WorldInterSection(Vector3 start, Vector3 end, int Mask, Vector3& point,
                                       engine::Ref<Attribute>& attribute, Vector3& normal) const {
    Match::MatchUtility::Collision hit;
    // One straight cast without the arc's refinement; a collider with no surface tag counts as a
    // miss.
    if (Match::MatchUtility::IsBallCollideToObject(static_cast<uint32_t>(Mask), start, end, hit, false) && hit.attribute) {
        point = hit.point;
        attribute = hit.attribute;
        normal = hit.normal;
        return true;
    }
    point = normal = Vector3::zero;
    attribute = {};
    return false;
}

// The distance over the ground, leaving height out.
float BallBounceItem::TriangleXDist(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The difference in height without its sign.
float BallBounceItem::TriangleYDist(Vector3 a, Vector3 b) { return std::fabs(b.y - a.y); }
