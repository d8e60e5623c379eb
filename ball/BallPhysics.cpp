/*
 * Works out the whole flight of a ball at launch and then plays it back. AddForce chains bounce
 * arcs and then rolls, each starting where and when the previous one ended, with a PathCursor
 * carrying position, angles and force between them and m_fLiveTime adding up their durations.
 * UpdatePosition moves the ball along the stored path by elapsed time and reports events through
 * the callback. The queries read the same arcs and rolls, so they can answer for future times as
 * well. Initialize and then the setters must come before AddForce, because Initialize clears the
 * launch values and the report flags.
 */
#include "ball/BallPhysics.h"

#include "app/Log.h"
#include "ball/BallUtility.h"
#include "engine/core/Transform.h"
#include "match/game/MatchUtility.h"
#include "mechanism/Utility.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"

#include <cmath>

using engine::Quaternion;
using engine::Vector3;

namespace {

// A heading as a rotation about the vertical axis; the vertical angle travels separately in the
// cursor.
Quaternion Turn(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up); }

float Constant(BallPhysicsConstantsType key) { return BallPhysicsConstantsTBL::GetData(key); }

} // namespace

// Returns the path to an unlaunched state. The report callback, NEW_AIR_RESIST and NEW_BOUND are
// not touched, so they carry over from one launch to the next.
void BallPhysics::Initialize() {
    m_v3StartPos = Vector3::zero;
    m_fMass = 0;
    m_fLRDegree = m_fLHDegree = 0;
    m_fOrigForce = m_fForce = 0;
    m_QRotate = Quaternion::identity;
    m_bActive = false;
    m_fLiveTime = m_fActionTime = m_fCurAliveTime = 0;
    m_bImpacted = m_bRepHomerun = m_bInfieldFlyJudge = false;
    // -1 means that no fence has been hit; 0 would be a valid path time.
    m_fFenceImpactTime = -1;
    m_fFenceImpactForce = 0;
    m_bSlice = false;
    m_fSliceAngle = m_fSlicePoint = 0;
    for (BallBounceItem& arc : m_BallBounceItem) arc.Initialize();
    for (BallRollItem& roll : m_BallRollItem) roll.Initialize();
    ReadDragAndBounceConstants();
}

void BallPhysics::SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint) {
    // Used by the first arc only; after the first landing the ball flies without slice.
    m_bSlice = bSlice;
    m_fSliceAngle = fSliceAngle;
    m_fSlicePoint = fSlicePoint;
}

// ---- the build --------------------------------------------------------------------------------

// Where the path has got to: the start of the next arc or roll.
struct BallPhysics::PathCursor {
    Vector3 pos;
    Quaternion rot;
    float lrDegree;
    float lhDegree;
    float force;
    // Once true it stays true for the rest of the path.
    bool afterFence;
};

// Returns false only when the first arc cannot be built, and the play state is then not started.
// If a later arc fails, the launch still succeeds and the path ends with the arcs made so far,
// without rolls.
bool BallPhysics::AddForce(float fForce, bool bConverted, bool bThrowBall) {
    SetLaunchForce(fForce, bConverted);
    ReadPathConstants();
    PathCursor at = StartPath();
    const ArcsEnd arcs = BuildArcs(at, bThrowBall);
    if (arcs == ArcsEnd::LaunchFailed) return false;

    // Judged on the arcs alone, before any roll exists, so m_fLiveTime here is still the end of
    // the last arc.
    MarkFairFoul();

    for (BallRollItem& roll : m_BallRollItem) roll.Initialize();
    if (arcs == ArcsEnd::RollsFollow) BuildRolls(at);

    // Starts playback from time 0. The impact, infield fly and dead-ball flags are not cleared
    // here, so a second launch without Initialize would not send those reports again.
    m_bActive = true;
    m_fActionTime = 0;
    m_fCurAliveTime = 0;
    return true;
}

void BallPhysics::SetLaunchForce(float fForce, bool bConverted) {
    // m_fOrigForce keeps the force as the caller gave it. For an already converted force it is
    // left as it was, which is 0 after Initialize.
    if (!bConverted) {
        m_fOrigForce = fForce;
        fForce = BallPhysicsUtil::ConvertForce(fForce);
    }
    m_fForce = fForce;
}

// Read again at each launch as well as in Initialize, so a changed table value counts from the
// next launch on.
void BallPhysics::ReadDragAndBounceConstants() {
    AirResistDecreasePer10ThousandSec = Constant(BallPhysicsConstantsType::BallSpeedDecreasePer10ThousandSec);
    ThrowAirResistDecrease = Constant(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
    Min_Power_On_Bound = Constant(BallPhysicsConstantsType::BallBounce_Min_Power);
    Max_Power_On_Bound = Constant(BallPhysicsConstantsType::BallBounce_Max_Power);
}

void BallPhysics::ReadPathConstants() {
    ReadDragAndBounceConstants();
    Bound_Curve_Steepness = Constant(BallPhysicsConstantsType::Bound_Curve_Steepness);
}

BallPhysics::PathCursor BallPhysics::StartPath() {
    PathCursor at{m_v3StartPos, m_QRotate, m_fLRDegree, m_fLHDegree, m_fForce, false};
    // Every arc and roll adds its duration to this, so it has to start at 0, also on a retry.
    m_fLiveTime = 0;
    m_fFenceImpactTime = -1;
    // Rolls of an earlier launch answer no query of this one, also while the arcs are judged.
    for (BallRollItem& roll : m_BallRollItem) roll.Initialize();
    return at;
}

// Builds arcs until one fails, one is too weak to bounce, or the array is full; in the last two
// cases rolls follow. Arcs after the stopping point are not touched here and rely on the
// Initialize made before the launch.
BallPhysics::ArcsEnd BallPhysics::BuildArcs(PathCursor& at, bool bThrowBall) {
    for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
        BallBounceItem& arc = m_BallBounceItem[static_cast<size_t>(i)];
        SetUpArc(arc, i, at, bThrowBall);
        // Success and use are separate answers: AddForce can return true and still leave IsUsed
        // false, which is the weak bounce handled below.
        if (!arc.AddForce(at.force, true, bThrowBall, i)) {
            if (i == 0)
                Vark::Log::Error(
                    "[BALL]", " AddForce Error!! fLHDegree = {0}, fLRDegree = {1}, v3StartPos = {2}, fCalcForce = {3}",
                    at.lhDegree, at.lrDegree, at.pos, at.force);
            // Takes the failed arc out of the path, so the queries that test IsUsed pass over it.
            arc.IsUsed = false;
            return i == 0 ? ArcsEnd::LaunchFailed : ArcsEnd::ArcFailed;
        }
        // The cursor still stands at the previous landing, because FollowArc has not run for this
        // arc, so the rolls begin there.
        if (!arc.IsUsed) {
            // Too weak to bounce again: it rolls from here.
            at.force *= Max_Power_On_Bound;
            arc.Initialize();
            return ArcsEnd::RollsFollow;
        }
        FollowArc(arc, at);
    }
    return ArcsEnd::RollsFollow;
}

void BallPhysics::SetUpArc(BallBounceItem& arc, int index, const PathCursor& at, bool bThrowBall) const {
    arc.NEW_BOUND = NEW_BOUND;
    arc.NEW_AIR_RESIST = NEW_AIR_RESIST;
    // Throw drag applies to the first arc of a throw. Its later arcs, and every arc of a hit, get
    // -1 here and the general drag value instead.
    if (index == 0 && bThrowBall) {
        arc.AirResistDecreaseThrowBall = ThrowAirResistDecrease;
    } else {
        arc.AirResistDecreaseThrowBall = -1;
        arc.AirResistDecreasePer10ThousandSec = AirResistDecreasePer10ThousandSec;
    }
    arc.AfterFence = at.afterFence;
    arc.Initialize();
    arc.SetMass(m_fMass);
    arc.SetLHDegree(at.lhDegree);
    arc.SetLRDegree(at.lrDegree);
    arc.SetRotate(at.rot);
    arc.SetStartPos(at.pos);
    // The sum of the durations so far, so this arc begins at the moment the previous one ended.
    arc.SetStartTime(m_fLiveTime);
    if (index == 0 && m_bSlice) arc.SetSlice(true, m_fSliceAngle, m_fSlicePoint);
}

// Moves the cursor to the end of the arc and sets the force for the next one: the force at impact
// times a loss factor.
void BallPhysics::FollowArc(const BallBounceItem& arc, PathCursor& at) {
    at.lrDegree = arc.GetImpactLRDegree();
    at.lhDegree = arc.GetImpactLHDegree();
    at.pos = arc.GetImpactPos();
    at.rot = Turn(at.lrDegree);
    // A fence hit counts here only when the point is closer to the z axis than to the x axis: x
    // 20, z 90 sets the flag, x 90, z 20 does not. An arc that already began after the fence
    // passes the flag on.
    if (arc.AfterFence || (arc.GetFenceCollision() && std::fabs(at.pos.x) < std::fabs(at.pos.z))) at.afterFence = true;
    // Added before the fence time is stored below, which is a time on the whole path and not
    // within the arc.
    m_fLiveTime += arc.GetImpactTime();
    float factor = BouncePower(arc);
    if (arc.GetFenceCollision()) {
        // Overwritten by each later fence hit, so it names the last one.
        m_fFenceImpactTime = m_fLiveTime;
        m_fFenceImpactForce = arc.GetForce();
        // A fence takes a fixed share whatever the angle, replacing the factor from BouncePower.
        factor = 0.65f;
    }
    at.force = arc.CalcForceAtTime(arc.GetImpactTime()) * factor;
}

// Turns the change of direction at the bounce into a power factor. With unit vectors, a ball
// thrown straight back has dot -1 and curve 0, and one that keeps its direction has dot 1 and
// curve 1.03. With steepness 1, a right-angle bounce has dot 0 and a curve of about 0.36, well
// below half, so power is lost quickly as the bounce gets steeper. The steepness divides through
// its tangent, so it must not be 0.
float BallPhysics::BouncePower(const BallBounceItem& arc) const {
    const float dot = Vector3::Dot(arc.GetImpactInVector(), arc.GetImpactOutVector());
    const float steepness = Bound_Curve_Steepness;
    const float curve = std::tan((dot + 1.0f) * 0.5f * steepness) / std::tan(steepness) * 1.03f;
    return BallPhysicsUtil::Blend(Min_Power_On_Bound, Max_Power_On_Bound, curve);
}

// Each roll ends either by stopping or at a wall, and only a wall leads to another roll. The array
// size limits how many there are.
void BallPhysics::BuildRolls(PathCursor& at) {
    for (int j = 0; j < BallPhysicsUtil::cfBallRollCount; ++j) {
        BallRollItem& roll = m_BallRollItem[static_cast<size_t>(j)];
        SetUpRoll(roll, at);
        if (!roll.AddConvertForce(at.force)) return;
        if (!FollowRoll(roll, at)) return;
    }
}

void BallPhysics::SetUpRoll(BallRollItem& roll, const PathCursor& at) const {
    roll.AfterFence = at.afterFence;
    roll.SetMass(m_fMass);
    roll.SetRotate(at.rot);
    roll.SetStartPos(at.pos);
    roll.SetStartTime(m_fLiveTime);
    // The sign is opposite to the force, so it slows the ball down.
    roll.SetAccelerationValue(-at.force);
    roll.SetLRDegree(at.lrDegree);
}

// Returns whether the ball hit something and should roll on.
bool BallPhysics::FollowRoll(const BallRollItem& roll, PathCursor& at) {
    at.pos = roll.GetImpactPos();
    at.force = roll.GetImpactForce();
    at.lrDegree = roll.GetImpactLRDegree();
    at.rot = Turn(at.lrDegree);
    // Counted before the collision test, so the final roll is part of the live time too.
    m_fLiveTime += roll.GetImpactTime();
    if (!roll.GetCollision()) return false;
    // The force at the moment of contact, stored before the wall takes its share below.
    m_fFenceImpactForce = at.force;
    m_fFenceImpactTime = m_fLiveTime;
    if (std::fabs(at.pos.x) < std::fabs(at.pos.z)) at.afterFence = true;
    const MeshAttribute wall = roll.GetImpactMeshAttribute();
    // Fence and web use one loss factor, every other surface the other.
    at.force *= wall == MeshAttribute::FS_Fence || wall == MeshAttribute::WB_Web ? BallPhysicsUtil::cfRollingFence
                                                                                 : BallPhysicsUtil::cfRollingNormal;
    return true;
}

// Corrects the fence flags of the arcs once all of them are known. CheckHomeRun and the fence
// queries read these flags afterwards.
void BallPhysics::MarkFairFoul() {
    if (Vark::BallUtility::CheckFoulBall(this, -1)) {
        // A foul ball cannot be a home run, so the flag is removed from every arc. This also
        // switches off the last step below, which needs the second arc to be over the fence.
        for (BallBounceItem& arc : m_BallBounceItem) arc.SetOverFence(false);
    } else if (const float lr = m_BallBounceItem[0].GetImpactLRDegree(); lr > 45 || lr < -45) {
        // For a first landing more than 45 degrees to either side. An arc ending off the floor
        // after a foul was seen is pending, and a later landing on the floor settles it again. The
        // mark is set only if the path finishes pending.
        bool foulSeen = false, pending = false;
        int candidate = -1;
        for (int i = 1; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
            if (!InPath(i)) continue;
            if (Vark::BallUtility::CheckFoulBall(this, i)) foulSeen = true;
            if (Vark::Mechanism::Utility::IsFloor(m_BallBounceItem[static_cast<size_t>(i)].GetImpactPos())) {
                pending = false;
            } else if (foulSeen) {
                pending = true;
                // Keeps the first such arc: if arcs 2 and 3 both end off the floor after a foul
                // was seen, arc 2 is marked.
                if (candidate < 0) candidate = i;
            }
        }
        if (candidate >= 0 && pending && foulSeen) m_BallBounceItem[static_cast<size_t>(candidate)].SetOutFence(true);
    }
    // A ball that strikes cement, fence or web and then goes over on its second arc is credited to
    // the first arc, with the time at which the second one crossed. CheckHomeRun then reports it
    // when the first arc ends.
    BallBounceItem& first = m_BallBounceItem[0];
    const BallBounceItem& second = m_BallBounceItem[1];
    const MeshAttribute surface = first.GetImapctMeshAttribute();
    if (InPath(1) && second.IsOverFence() &&
        (surface == MeshAttribute::HD_Cement || surface == MeshAttribute::FS_Fence || surface == MeshAttribute::WB_Web)) {
        first.SetOverFence(true);
        first.SetHomeRunTime(second.GetOverFenceTime());
    }
}

// ---- the play ---------------------------------------------------------------------------------

void BallPhysics::UpdatePosition(float deltaTime) {
    // Counts on even while the path is inactive, unlike m_fActionTime.
    m_fCurAliveTime += deltaTime;
    if (!m_bActive) return;
    m_fActionTime += deltaTime;
    if (m_fActionTime <= m_fLiveTime) {
        PlaceBall(GetPosition(m_fActionTime));
        CheckZeroImpact(m_fActionTime);
        CheckHomeRun(m_fActionTime);
        return;
    }
    // A dead-ball report due now holds the end back by one step.
    if (CheckHomeRun(m_fActionTime)) return;
    CheckZeroImpact(m_fActionTime);
    // Switched off before the report, so a callback that launches the ball again is not undone on
    // return.
    m_bActive = false;
    // Uses the end of the path and not the overshot time: with a live time of 3.0 and an action
    // time of 3.01, the ball stops at its position for 3.0.
    PlaceBall(GetPosition(m_fLiveTime));
    Report(ObjectReportType::BallEnd);
}

void BallPhysics::CheckZeroImpact(float fTime) {
    const BallBounceItem& first = m_BallBounceItem[0];
    // The flag is set before the report, which limits it to once per launch even if the callback
    // leads back here. The infield fly report below works the same way.
    if (!m_bImpacted && fTime >= first.GetEndTime()) {
        m_bImpacted = true;
        Report(ObjectReportType::BallImpact);
    }
    if (!m_bInfieldFlyJudge &&
        (fTime >= AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME) || fTime >= first.GetMaxTime())) {
        m_bInfieldFlyJudge = true;
        Report(ObjectReportType::BallInfieldFlyJudgeTiming);
    }
}

// Sends BallDead once and returns true only in the step that sent it.
bool BallPhysics::CheckHomeRun(float fTime) {
    if (m_bRepHomerun) return false;
    auto report = [this] {
        // Without a callback the flag stays clear and the result is false, so the end of the path
        // is not held back for a report nobody receives.
        if (!m_ReportCallback) return false;
        m_bRepHomerun = true;
        Report(ObjectReportType::BallDead);
        return true;
    };
    const BallBounceItem& first = m_BallBounceItem[0];
    if (first.IsOverFence()) {
        // When the first arc is over the fence, the report waits for the end of that arc and later
        // arcs are not looked at.
        if (fTime >= first.GetEndTime() && report()) return true;
    } else {
        for (int i = 1; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
            if (!InPath(i)) continue;
            const BallBounceItem& arc = m_BallBounceItem[static_cast<size_t>(i)];
            // Over the fence is due from the crossing time, outside after a fair ball only from
            // the end of the arc.
            const bool due = (arc.IsOverFence() && fTime > arc.GetOverFenceTime()) ||
                             (arc.IsOutFence() && fTime > arc.GetEndTime());
            if (due && report()) return true;
        }
    }
    return false;
}

void BallPhysics::PlaceBall(Vector3 pos) {
    if (engine::Ref<engine::Transform> t = transform()) t->SetPosition(pos);
}

void BallPhysics::Report(ObjectReportType type) {
    if (m_ReportCallback) m_ReportCallback(type);
}

// ---- queries ----------------------------------------------------------------------------------

bool BallPhysics::InPath(int arcIndex) const {
    // The range is tested first, so callers may pass any index. Arcs left over by the build have
    // IsUsed false and do not count.
    return arcIndex >= 0 && arcIndex < BallPhysicsUtil::cfBallImpactCount &&
           m_BallBounceItem[static_cast<size_t>(arcIndex)].IsUsed;
}

BallBounceItem* BallPhysics::GetBallBounceItem(int index) {
    // An index in range gives a pointer even if that arc is not in the path; callers who care must
    // test IsUsed.
    return index >= 0 && index < BallPhysicsUtil::cfBallImpactCount ? &m_BallBounceItem[static_cast<size_t>(index)]
                                                                      : nullptr;
}

const BallBounceItem* BallPhysics::GetBallBounceItem(int index) const {
    // Shares the range check with the other overload, which changes nothing, so removing const
    // here is harmless.
    return const_cast<BallPhysics*>(this)->GetBallBounceItem(index);
}

BallRollItem* BallPhysics::GetBallRollItem(int index) {
    return index >= 0 && index < BallPhysicsUtil::cfBallRollCount ? &m_BallRollItem[static_cast<size_t>(index)] : nullptr;
}

const BallRollItem* BallPhysics::GetBallRollItem(int index) const {
    return const_cast<BallPhysics*>(this)->GetBallRollItem(index);
}

// Takes a time on the whole path. The first pass looks for the arc or roll that covers it. If none
// does and the time is past the end, the second pass asks for the end itself: with a live time of
// 3.0, a query for 5.0 gives the position at 3.0. With no path the result is the zero vector.
Vector3 BallPhysics::GetPosition(float fTime) const {
    for (int pass = 0; pass < 2; ++pass) {
        for (const BallBounceItem& arc : m_BallBounceItem)
            if (arc.CheckMyTimeRange(fTime)) return arc.CalcPosition(fTime - arc.GetStartTime());
        for (const BallRollItem& roll : m_BallRollItem)
            if (roll.CheckMyTimeRange(fTime)) return roll.CalcPosition(fTime - roll.GetStartTime());
        if (!(fTime > m_fLiveTime)) break;
        fTime = m_fLiveTime;
    }
    return Vector3::zero;
}

// Here fTime counts from the start of the given arc, not from the launch.
Vector3 BallPhysics::GetPosition(int index, float fTime) const {
    const BallBounceItem* arc = GetBallBounceItem(index);
    return arc ? arc->CalcPosition(fTime) : Vector3::zero;
}

Vector3 BallPhysics::GetImpactPosition(int index) const {
    const BallBounceItem* arc = GetBallBounceItem(index);
    return arc ? arc->GetImpactPos() : Vector3::zero;
}

// A time on the whole path. An index outside the path gives 0.
float BallPhysics::GetImpactTime(int index) const { return InPath(index) ? GetBallBounceItem(index)->GetEndTime() : 0.0f; }

float BallPhysics::GetZPosTime(int index, float fZPos) const {
    return InPath(index) ? GetBallBounceItem(index)->GetZPosTime(fZPos) : 0.0f;
}

// Finds when the ball has covered a given distance, using up the length of each arc and roll in
// turn. With arcs of 60 and 20, a distance of 70 leaves 10 to find in the second arc, and the
// start time of that arc is added. A negative distance, or one beyond the path, gives 0.
float BallPhysics::GetZPosTime(float fZPos) const {
    if (fZPos < 0) return 0;
    for (const BallBounceItem& arc : m_BallBounceItem) {
        if (!arc.IsUsed) continue;
        const float z = arc.GetImpactZPos();
        if (fZPos <= z) return arc.GetStartTime() + arc.GetZPosTime(fZPos);
        fZPos -= z;
    }
    for (const BallRollItem& roll : m_BallRollItem) {
        if (!roll.GetUseItem()) continue;
        const float z = Vector3::Distance(roll.GetStartPos(), roll.GetImpactPos());
        if (fZPos <= z) return roll.CalcZPosTime(fZPos);
        fZPos -= z;
    }
    return 0;
}

bool BallPhysics::IsBounce(float fTime, int& idx) const {
    for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
        if (m_BallBounceItem[static_cast<size_t>(i)].CheckMyTimeRange(fTime)) {
            idx = i;
            return true;
        }
    }
    // Index 0 is also a valid arc, so callers must go by the return value.
    idx = 0;
    return false;
}

bool BallPhysics::IsBounce(float fTime) const {
    int idx = 0;
    return IsBounce(fTime, idx);
}

// Rolls are numbered from 0 on their own, not continuing from the arcs.
bool BallPhysics::IsRoll(float fTime, int& idx) const {
    for (int i = 0; i < BallPhysicsUtil::cfBallRollCount; ++i) {
        if (m_BallRollItem[static_cast<size_t>(i)].CheckMyTimeRange(fTime)) {
            idx = i;
            return true;
        }
    }
    idx = 0;
    return false;
}

bool BallPhysics::IsRoll(float fTime) const {
    int idx = 0;
    return IsRoll(fTime, idx);
}

bool BallPhysics::IsOverFence(int& index) const {
    for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
        if (InPath(i) && m_BallBounceItem[static_cast<size_t>(i)].IsOverFence()) {
            index = i;
            return true;
        }
    }
    // Unlike IsBounce, failure gives -1, which no arc can have.
    index = -1;
    return false;
}

bool BallPhysics::IsOutSideFenceAfterFair(int& index) const {
    for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
        if (InPath(i) && m_BallBounceItem[static_cast<size_t>(i)].IsOutFence()) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

// Finds the first arc that ended at a fence; hits during a roll are not searched.
bool BallPhysics::IsCollision(Vector3& collisionPos, int& index) const {
    for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
        const BallBounceItem& arc = m_BallBounceItem[static_cast<size_t>(i)];
        if (arc.IsUsed && arc.GetFenceCollision()) {
            collisionPos = arc.GetImpactPos();
            index = i;
            return true;
        }
    }
    collisionPos = Vector3::zero;
    index = -1;
    return false;
}

float BallPhysics::GetOverFenseTime() const {
    int index = -1;
    return IsOverFence(index) ? m_BallBounceItem[static_cast<size_t>(index)].GetOverFenceTime() : -1.0f;
}

Vector3 BallPhysics::GetFenceImpactPos() const {
    // A negative time is the mark for no hit. Otherwise this is where the last fence hit took
    // place.
    return m_fFenceImpactTime < 0 ? Vector3::zero : GetPosition(m_fFenceImpactTime);
}

// The straight line from the start to the end of the current arc or roll. It is not normalised and
// stays the same throughout that item.
Vector3 BallPhysics::GetDir(float fTime) const {
    for (const BallBounceItem& arc : m_BallBounceItem)
        if (arc.CheckMyTimeRange(fTime)) return arc.GetImpactPos() - arc.GetStartPos();
    for (const BallRollItem& roll : m_BallRollItem)
        if (roll.CheckMyTimeRange(fTime)) return roll.GetImpactPos() - roll.GetStartPos();
    return Vector3::zero;
}

// Uses the force stored for the whole arc or roll, not the one the ball has left at fTime.
float BallPhysics::GetRevertForce(float fTime) const {
    for (const BallBounceItem& arc : m_BallBounceItem)
        if (arc.CheckMyTimeRange(fTime)) return BallPhysicsUtil::RevertForce(arc.GetForce());
    for (const BallRollItem& roll : m_BallRollItem)
        if (roll.CheckMyTimeRange(fTime)) return BallPhysicsUtil::RevertForce(roll.GetForce());
    return 0;
}

// Judges the current moment of playback and sets the pointer to nullptr when the ball is not in an
// arc. The pointer leads into this object's own array, so the next launch changes what it shows.
bool BallPhysics::CheckBallisBound(const BallBounceItem*& arc) const {
    int idx = 0;
    arc = IsBounce(m_fActionTime, idx) ? &m_BallBounceItem[static_cast<size_t>(idx)] : nullptr;
    return arc != nullptr;
}

bool BallPhysics::CheckBallisRoll(const BallRollItem*& roll) const {
    int idx = 0;
    roll = IsRoll(m_fActionTime, idx) ? &m_BallRollItem[static_cast<size_t>(idx)] : nullptr;
    return roll != nullptr;
}

Vector3 BallPhysics::GetYPos(int index, float& time, float height) const {
    const BallBounceItem* arc = GetBallBounceItem(index);
    if (!arc) {
        // time is both passed on and written, so it gets a defined value here too.
        time = 0;
        return Vector3::zero;
    }
    return arc->GetYPos(time, height);
}

// Asks about the place where the path ends, so the answer is known from launch and does not change
// during play.
bool BallPhysics::IsBallOutSide() const { return Match::MatchUtility::BallOutSide(GetPosition(m_fLiveTime)); }

bool BallPhysics::CheckFenseImpact(float fTime) const {
    int c = 0;
    if (IsBounce(fTime, c)) {
        // Only arcs before the current one count, because the hit that ends the current arc is
        // still to come.
        for (int i = 0; i < c; ++i)
            if (m_BallBounceItem[static_cast<size_t>(i)].GetFenceCollision()) return true;
        return false;
    }
    int n = 0;
    if (IsRoll(fTime, n)) {
        for (int i = 0; i < n; ++i)
            if (m_BallRollItem[static_cast<size_t>(i)].GetCollision()) return true;
    }
    return false;
}

// Asks about the whole path, regardless of time: true if some arc or roll begins after a counted
// fence hit.
bool BallPhysics::CheckFenseImpact() const {
    for (const BallBounceItem& arc : m_BallBounceItem)
        if (arc.IsUsed && arc.AfterFence) return true;
    for (const BallRollItem& roll : m_BallRollItem)
        if (roll.GetUseItem() && roll.AfterFence) return true;
    return false;
}

// Finds the point of the path as far from the launch as pos, by straight-line distance. With
// landings at 50 and 70 and pos at 60, the second arc is chosen and the point 10 along it is
// returned. A pos beyond the last landing gives false and the zero vector.
bool BallPhysics::CheckBoundPosition(Vector3 pos, Vector3& result) const {
    const float d = Vector3::Distance(m_v3StartPos, pos);
    float previous = 0;
    for (const BallBounceItem& arc : m_BallBounceItem) {
        if (!arc.IsUsed) continue;
        if (Vector3::Distance(m_v3StartPos, arc.GetImpactPos()) > d) {
            result = arc.CalcPosition(arc.GetZPosTime(d - previous));
            return true;
        }
        previous = Vector3::Distance(m_v3StartPos, arc.GetImpactPos());
    }
    result = Vector3::zero;
    return false;
}

float BallPhysics::CalcAttenValue(float fLHDegree, float matAttenValue, bool bFense) const {
    // With the newer air resistance the material's own value is used and the angle bands below do
    // not apply.
    if (NEW_AIR_RESIST) return matAttenValue;
    // A fence stands upright, so the angle is measured from the other side: 60 degrees against a
    // fence counts as 30.
    const float a = bFense ? 90.0f - std::fabs(fLHDegree) : std::fabs(fLHDegree);
    using Util = BallPhysicsUtil;
    // Only the flattest band scales the material value; the next two replace it. An angle of 22.5
    // falls in the second band with weight 0.5, halfway from 15 to 30, and 90 or more returns the
    // material value unchanged.
    if (a < 15) return matAttenValue * Util::Blend(Util::cfBoundAtten1, Util::cfBoundAtten2, a / 15.0f);
    if (a < 30) return Util::Blend(Util::cfBoundAtten2, Util::cfBoundAtten3, (a - 15.0f) / 15.0f);
    if (a < 90) return Util::Blend(Util::cfBoundAtten3, Util::cfBoundAtten4, (a - 30.0f) / 60.0f);
    return matAttenValue;
}
