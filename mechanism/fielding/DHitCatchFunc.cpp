/*
 * Works out where, when and at what speed class a fielder meets a batted ball, then which catch
 * motion and approach suit that meeting. The search tries the ball's bound stretches, then its
 * rolls, then its resting point, and stops at the first point the fielder can reach before the
 * ball. Each attempt fills a fresh DHitCatchInfo, owned by the caller through unique_ptr. Two
 * later passes take such a record and give back the same one, changed or not, or a safer
 * replacement. Motion choice reads the finished record, so it has to follow them. Distances from
 * the origin serve as depth throughout, for ball and fielder alike.
 */
#include "mechanism/fielding/DHitCatchFunc.h"

#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/DHitCatchMotion_Tough_WaistTBL.h"

#include <cmath>
#include <numbers>

namespace Vark::Mechanism {

using engine::Vector3;
using Cond = HIT_CATCH_CONDITION_TYPE;

namespace {

// Drops the height so that distances and reach times are measured along the ground.
Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// Without an option object each flag reads as off, so the checks below run with their normal
// chances.
bool Flag(Option::Flag flag) {
    const Option* option = Instance::OPTION;
    return option && option->GetFlag(flag);
}

// Record heights are centimetres; the fielding constants give heights in metres.
constexpr float CentimetresPerMetre = 100.0f;

bool IsPitcher(const DPlayer* player) { return player->DefenseRole() == E_PLAYER_POSITION::ePP_P; }
bool IsCatcher(const DPlayer* player) { return player->DefenseRole() == E_PLAYER_POSITION::ePP_C; }

std::unique_ptr<DHitCatchInfo> NewRecord() {
    auto info = std::make_unique<DHitCatchInfo>();
    info->Init();
    return info;
}

} // namespace

// ---- Reach ----

std::unique_ptr<DHitCatchInfo> DHitCatchFunc::Calc_Best_Reach_Time(const BallPhysics& ball, DPlayer* player,
                                                                   const Stretches& list,
                                                                   HIT_CATCH_SPEED_TYPE speedType) {
    // Each helper replaces this record before it tests anything, so values left by a failed
    // attempt do not leak into the next one.
    std::unique_ptr<DHitCatchInfo> info;
    // The first stretch that yields a catch wins, even if a later one would suit the fielder
    // better. The order of the list is therefore the order of preference.
    for (const DHitCatchParseBoundBall& bound : list)
        if (CheckCatchableBoundBall(ball, player, bound, speedType, info)) return info;
    // Rolls come after every bound has failed, and the lowest roll index that works is taken.
    for (int i = 0; i < BallPhysicsUtil::cfBallRollCount; ++i)
        if (CheckRollBall(ball, i, player, speedType, info)) return info;

    // Nobody meets the ball on its way: field it where it comes to rest.
    info = NewRecord();
    const float endTime = ball.GetLiveTime();
    const Vector3 rest = ball.GetPosition(endTime);
    // At the resting point there is no race with the ball, so this reach time may be later than
    // the ball's stop. With a stop at 6.0 s, a reach of 7.2 s stands as the catch time, while a
    // reach of 4.5 s is raised to 6.0 s below.
    const float t = player->Catch_Reach_Time(rest, speedType);
    info->CatchSpeedType = speedType;
    info->Setup(player, false, rest, t, 0.0f);
    // The backup time is measured at SafeSpeed whatever speed was asked for, so backups found by
    // searches at different speeds stay comparable.
    player->RenewBestBackup(player->Catch_Reach_Time(rest, HIT_CATCH_SPEED_TYPE::SafeSpeed));
    if (t < endTime) info->SetTime(endTime);
    info->BallSpeed = 0.0f;
    return info;
}

namespace {

// What one way of meeting the ball found: a catch, a refusal that ends the search, or nothing.
enum class BoundCheck { Caught, Refused, NotHere };

// An infielder other than the catcher near the ball's line takes a line drive, by a chance that
// grows with the ball's time to him.
BoundCheck CheckLineDriveCatch(const BallPhysics& ball, DPlayer* player, const DHitCatchParseBoundBall& bound,
                               HIT_CATCH_SPEED_TYPE speedType, DHitCatchInfo& info) {
    // The catcher is excluded by name, and outfielders drop out through the infielder test.
    // NotHere lets the caller go on to the other ways of meeting the same stretch.
    if (!Utility::IsInFielder(player->DefenseRole()) || IsCatcher(player)) return BoundCheck::NotHere;
    const bool pitcher = IsPitcher(player);
    const float range = pitcher ? DDefine::PitcherLineDriveDist : DDefine::LineDriveDist;
    Vector3 point;
    if (!DHitCatchFunc::CheckLineDriveRange(bound.vStart, bound.vEnd, player->GetFootStepPos(), range, point))
        return BoundCheck::NotHere;
    // The ball's time is looked up by depth, that is by the distance of the projected point from
    // the origin.
    const float t = ball.GetZPosTime(point.Magnitude());
    // Balls quicker than the minimum cannot be taken as line drives, and those slower than the
    // easy limit are left to the ordinary point search.
    if (!(DDefine::LineDriveMinTime <= t && t <= DDefine::EasyLineDriveMaxTime)) return BoundCheck::NotHere;
    bool lineDrive = false;
    // The forcing flag is read first, so it wins when both flags are set.
    if (Flag(Option::Flag::Always_Line_Drive_Catch)) {
        lineDrive = true;
    } else if (Flag(Option::Flag::Disable_Line_Drive_Catch)) {
        info.IsLinedrive = false;
        return BoundCheck::Refused;
    } else {
        // A quarter sine wave turns time into a chance factor, 0 at LineDriveMinTime and 1 at
        // LineDriveMaxTime. It rises quickly at first: halfway through the window it is sin(45
        // degrees), about 0.71.
        const float ratio =
            std::sin((t - DDefine::LineDriveMinTime) / (DDefine::LineDriveMaxTime - DDefine::LineDriveMinTime) *
                     std::numbers::pi_v<float> / 2.0f);
        // Past LineDriveMaxTime the catch is certain and the chance is not consulted, so the
        // ratio, which would be falling again there, does no harm.
        lineDrive = t > DDefine::LineDriveMaxTime || player->CheckLineDriveChance(ratio);
        // A pitcher who fails the chance loses this whole stretch, while other infielders may
        // still meet it through the point search.
        if (!lineDrive && pitcher) return BoundCheck::Refused;
    }
    if (!lineDrive) return BoundCheck::NotHere;
    info.IsLinedrive = true;
    info.CatchSpeedType = speedType;
    // Stretch 0 is the flight before the first bounce, so a catch on it counts as a fly. The
    // height is converted for the record: 1.2 m becomes 120.
    info.Setup(player, bound.BoundIdx == 0, point, t, ball.GetPosition(t).y * CentimetresPerMetre);
    info.CalcBallSpeed(bound.vStart, bound.vEnd, bound.End - bound.Start);
    return BoundCheck::Caught;
}

// One-bound stop: an outfielder who cannot meet the first bounce stops it at its apex.
bool CheckOneBoundStop(const BallPhysics& ball, DPlayer* player, const DHitCatchParseBoundBall& bound,
                       HIT_CATCH_SPEED_TYPE speedType, DHitCatchInfo& info) {
    // Stretch 1 begins at the first bounce, so its start is the bounce point. A fielder who can be
    // there in time is left to the point search, which tries that point first.
    if (speedType != HIT_CATCH_SPEED_TYPE::SafeSpeed || info.IsFencePlay || player->isInfielder() ||
        bound.BoundIdx != 1 ||
        DHitCatchFunc::ArriveTimeCheck(player, bound.vStart, bound.Start, ball, false, HIT_CATCH_SPEED_TYPE::SafeSpeed))
        return false;
    const BallBounceItem* arc = ball.GetBallBounceItem(1);
    // A cut-off stretch may end before its apex, and a low hop gives nothing to wait for, so both
    // are turned down.
    if (!arc || bound.LineType != BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_FULL || !(arc->GetMaxY() > 1.0f))
        return false;
    const Vector3 foot = player->GetFootStepPos();
    // The arc's peak time counts from the arc's own start. An arc starting at 1.8 s that peaks 0.5
    // s later gives 2.3 s on the ball's clock.
    const float apexTime = arc->GetStartTime() + std::fabs(arc->GetMaxTime());
    const Vector3 apex = Ground(ball.GetPosition(apexTime));
    float angle = 0.0f;
    // The angle is taken from the fielder's line to the origin, so the 60 degree limit keeps this
    // stop for balls in front of him. The negated test also rejects a NaN angle.
    DPlayerFunc::CalcDirection_WideSide((Vector3() - foot).Normalized(), player->isLeftHand(), apex - foot, angle);
    if (!(std::fabs(angle) <= 60.0f) ||
        !DHitCatchFunc::ArriveTimeCheck(player, apex, apexTime, ball, false, HIT_CATCH_SPEED_TYPE::SafeSpeed))
        return false;
    info.IsOneBoundStopCatch = true;
    info.CatchSpeedType = HIT_CATCH_SPEED_TYPE::SafeSpeed;
    info.Setup(player, false, apex, apexTime, ball.GetPosition(apexTime).y * CentimetresPerMetre);
    info.CalcBallSpeed(bound.vStart, bound.vEnd, bound.End - bound.Start);
    return true;
}

// The first of the evenly spaced points along the bound that the fielder reaches in time; the
// pitcher leaves the early ones and the deep ones away from him.
bool CheckAlongBound(const BallPhysics& ball, DPlayer* player, const DHitCatchParseBoundBall& bound,
                     HIT_CATCH_SPEED_TYPE speedType, DHitCatchInfo& info) {
    const Vector3 foot = player->GetFootStepPos();
    const bool pitcher = IsPitcher(player);
    // Both ends are sampled, which makes count + 1 points. They run from early to late, so the
    // first one that passes is also the earliest.
    const int count = static_cast<int>(DDefine::BoundCatchCalcCount);
    for (int k = 0; k <= count; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(count);
        // One fraction drives both place and time, which treats the ball as moving evenly along
        // the stretch. On a stretch from 1.0 s to 2.0 s, f = 0.5 gives the middle point at 1.5 s.
        const Vector3 point = Vector3::LerpUnclamped(bound.vStart, bound.vEnd, f);
        const float t = bound.Start + (bound.End - bound.Start) * f;
        if (pitcher) {
            if (t < DDefine::Pitcher_CatchTime_Min) continue;
            // After the first bounce a deep point is dropped only if it is also far from the
            // pitcher; either condition alone lets it through. Flies are not limited this way.
            if (bound.BoundIdx != 0 && point.Magnitude() > DDefine::Pitcher_Defense_Max_Dist &&
                Vector3::Distance(point, foot) > DDefine::Pitcher_Defense_Min_Dist)
                continue;
        }
        // IsFencePlay must already be set on the record, because it decides which reach
        // calculation is used.
        if (!DHitCatchFunc::ArriveTimeCheck(player, point, t, ball, info.IsFencePlay, speedType)) continue;
        info.CatchSpeedType = speedType;
        info.Setup(player, bound.BoundIdx == 0, point, t, ball.GetPosition(t).y * CentimetresPerMetre);
        info.CalcBallSpeed(bound.vStart, bound.vEnd, bound.End - bound.Start);
        return true;
    }
    return false;
}

} // namespace

// Tries the three ways in a fixed order: line drive, one-bound stop, then points along the
// stretch. A refusal ends this stretch only, and Calc_Best_Reach_Time goes on to the next one.
bool DHitCatchFunc::CheckCatchableBoundBall(const BallPhysics& ball, DPlayer* player,
                                            const DHitCatchParseBoundBall& bound, HIT_CATCH_SPEED_TYPE speedType,
                                            std::unique_ptr<DHitCatchInfo>& info) {
    // The record is created before the player test, so info is not null even when the result is
    // false.
    info = NewRecord();
    if (!player) return false;
    switch (CheckLineDriveCatch(ball, player, bound, speedType, *info)) {
    case BoundCheck::Caught: return true;
    case BoundCheck::Refused: return false;
    case BoundCheck::NotHere: break;
    }
    const float fenceTime = ball.GetFenceImpactTime();
    // Set before the two checks below, as both read it. A fence hit at 3.2 s marks a stretch
    // ending at 3.5 s, and also later stretches that start after the hit. A fence time of 0 or
    // less marks none.
    info->IsFencePlay = 0.0f < fenceTime && fenceTime < bound.End;
    if (CheckOneBoundStop(ball, player, bound, speedType, *info)) return true;
    return CheckAlongBound(ball, player, bound, speedType, *info);
}

// Projects the fielder's position P onto the line from A towards B and accepts it within range.
// With A at the origin, B at (0, 0, 30) and P at (3, 0, 10), the point is (0, 0, 10), 3 away from
// P, so a range of 3 is just enough.
bool DHitCatchFunc::CheckLineDriveRange(Vector3 A, Vector3 B, Vector3 P, float range, Vector3& point) {
    point = Vector3();
    // P must lie between the two ends in depth, or the projection could fall outside the stretch.
    // On this exit point stays at zero.
    if (A.Magnitude() > P.Magnitude() || B.Magnitude() < P.Magnitude()) return false;
    const float d = Vector3::Distance(A, P);
    const float alpha = CalculateUtility::GetAngleXZ(P - A, B - A) * CalculateUtility::Radian;
    point = A + (B - A).Normalized() * (d * std::cos(alpha));
    return Vector3::Distance(point, P) <= range;
}

// Finds the earliest reachable point on one roll in two passes, a coarse one over half of the roll
// and a fine one inside the coarse step where the first success occurred.
bool DHitCatchFunc::CheckRollBall(const BallPhysics& ball, int rollIdx, DPlayer* player,
                                  HIT_CATCH_SPEED_TYPE speedType, std::unique_ptr<DHitCatchInfo>& info) {
    info = NewRecord();
    const BallRollItem* roll = ball.GetBallRollItem(rollIdx);
    if (!player || !roll || !roll->GetUseItem()) return false;
    const Vector3 S = roll->GetStartPos();
    const Vector3 E = roll->GetImpactPos();
    const Vector3 foot = player->GetFootStepPos();
    // X is the fielder's natural crossing point with the roll line, and it splits the roll into
    // the part before him and the part beyond him.
    Vector3 X = Utility::GetLineCrossPoint(player->GetPlayerPosNoY(), S, E);
    // Written so that a NaN foot point also falls back to the midpoint.
    const bool between = S.Magnitude() <= X.Magnitude() && X.Magnitude() <= E.Magnitude();
    // A crossing outside the roll's depth range cannot split it, and the catcher does not use his.
    // With S at depth 20 and E at 60 on one line from the origin, a crossing at 75 is replaced by
    // the midpoint at 40.
    if (!between || IsCatcher(player)) X = (S + E) * 0.5f;

    // Times come from the distance rolled from S but are on the ball's overall clock, which is why
    // the roll's start time is subtracted for the speed further down.
    const auto timeAt = [&](Vector3 q) { return roll->CalcZPosTime(Vector3::Distance(S, q)); };
    // If he is at X before the ball, he may be able to cut it off even earlier, so the search
    // covers S to X. Otherwise the ball gets past X first and he has to run it down between X and
    // E.
    const bool beforeX = player->Catch_Reach_Time(X, speedType) <= timeAt(X);
    const Vector3 from = beforeX ? S : X;
    const Vector3 to = beforeX ? X : E;

    const int count = static_cast<int>(DDefine::RollCatchCalcCount);
    int found = -1;
    Vector3 Q;
    float tQ = 0.0f;
    for (int i = 0; i <= count; ++i) {
        const Vector3 q = Vector3::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(count));
        const float t = timeAt(q);
        if (t < DDefine::Minimum_Catch_Delay) continue;
        if (IsPitcher(player) && q.Magnitude() > DDefine::Pitcher_Defense_Max_Dist &&
            Vector3::Distance(Ground(q), foot) > DDefine::Pitcher_Defense_Min_Dist)
            continue;
        if (!ArriveTimeCheck(player, q, t, ball, false, speedType, true)) continue;
        found = i;
        Q = q;
        tQ = t;
        break;
    }
    if (found < 0) return false;
    // The step before the hit failed, so the true limit lies between the two points. If count were
    // 10 and the half 10 m long, the coarse step would be 1 m and the fine one 0.1 m. A hit at
    // index 0 has no earlier neighbour to refine from.
    if (found > 0) {
        const Vector3 R = Vector3::LerpUnclamped(from, to, static_cast<float>(found - 1) / static_cast<float>(count));
        for (int j = 0; j <= count; ++j) {
            const Vector3 q = Vector3::LerpUnclamped(R, Q, static_cast<float>(j) / static_cast<float>(count));
            const float t = timeAt(q);
            if (!ArriveTimeCheck(player, q, t, ball, false, speedType, true)) continue;
            // Until a finer point passes, the coarse result stands, so this pass can only move the
            // catch earlier.
            Q = q;
            tQ = t;
            break;
        }
    }
    info->CatchSpeedType = speedType;
    info->Setup(player, false, Q, tQ, 0.0f);
    info->CalcBallSpeed(S, Q, tQ - roll->GetStartTime());
    return true;
}

bool DHitCatchFunc::ArriveTimeCheck(const DPlayer* player, Vector3 point, float ballTime, const BallPhysics& ball,
                                    bool fencePlay, HIT_CATCH_SPEED_TYPE speedType, bool) {
    if (!player) return false;
    // The comparison is strict: arriving at the same moment as the ball counts as too late.
    if (!fencePlay) return player->Catch_Reach_Time(point, speedType) < ballTime;
    // Fence rebounds are left to outfielders, so an infielder fails here whatever his distance.
    if (Utility::IsInFielder(player->DefenseRole())) return false;
    Vector3 stopPos;
    float stopTime = 0.0f;
    float delay = 0.0f;
    // Only the arrival time matters here; the stop position, stop time and delay are received and
    // dropped.
    return player->FencePlay_Reach_Time(ball.GetFenceImpactTime(), ball.GetFenceImpactForce(),
                                        ball.GetFenceImpactPos(), point, stopPos, stopTime, delay) < ballTime;
}

// Samples the ball every 0.1 s and offers each low, fast sample in the infielders' depth range to
// the four given fielders. Results are stored on the players through RenewBestHustle, so nothing
// is returned.
void DHitCatchFunc::Calc_Hustle(const BallPhysics& ball, DPlayer* p1B, DPlayer* p2B, DPlayer* p3B, DPlayer* pSS) {
    const float endTime = ball.GetLiveTime();
    if (endTime <= 0.1f) return;
    Vector3 prevGround = Ground(ball.GetStartPos());
    float prevHeight = ball.GetStartPos().y;
    for (int k = 1;; ++k) {
        // Time is computed from the step index rather than summed, so rounding errors do not build
        // up on long balls.
        const float t = 0.1f * static_cast<float>(k);
        if (!(t < endTime)) break;
        const Vector3 pos = ball.GetPosition(t);
        const Vector3 ground = Ground(pos);
        const float dist = ground.Magnitude();
        // Converts metres per sample into km/h: 2.5 m in 0.1 s is 25 m/s, or 90 km/h.
        const float speed = Vector3::Distance(ground, prevGround) / 0.1f * 3600.0f / 1000.0f;
        // Both this height and the previous one must be low, which rules out a ball that has only
        // just dropped from above the limit.
        if (pos.y <= DDefine::Hustle_Ball_Height_Max && prevHeight <= DDefine::Hustle_Ball_Height_Max &&
            DDefine::Infielder_Hustle_Ball_Default_Dist <= dist && dist <= DDefine::Infielder_Hustle_Ball_Max_Dist &&
            speed >= DDefine::Infielder_Hustle_Ball_Min_Speed) {
            for (DPlayer* player : {p1B, p2B, p3B, pSS}) CheckHustle(player, ground, t);
        }
        // Updated on every sample, including those that failed, because the speed is measured over
        // exactly one step.
        prevGround = ground;
        prevHeight = pos.y;
    }
}

// Records a moment at which only a hustle run gets the fielder to the ball. With a safe reach of
// 2.4 s and a hustle reach of 1.9 s, a ball there at 2.1 s qualifies, while one at 2.5 s does not
// because the safe run suffices.
void DHitCatchFunc::CheckHustle(DPlayer* player, Vector3 point, float t) {
    if (!player) return;
    // Only points deeper than the fielder count, so the ball has to be going past him.
    if (!(point.Magnitude() > player->GetFootStepPos().Magnitude())) return;
    if (player->Catch_Reach_Time(point, HIT_CATCH_SPEED_TYPE::SafeSpeed) < t) return;
    if (player->Catch_Reach_Time(point, HIT_CATCH_SPEED_TYPE::Hustle) < t && t < player->GetBestHustleTime())
        player->RenewBestHustle(t);
}

// Repeats the search for the same fielder at SafeSpeed and swaps in that catch if it costs little
// in place and time. The record passed in comes back unchanged on every other path.
std::unique_ptr<DHitCatchInfo> DHitCatchFunc::SafeCatchCheck(std::unique_ptr<DHitCatchInfo> info,
                                                             const BallPhysics& ball, const Stretches& list) {
    if (!info) return info;
    // The Always flag cancels the Disable flag; by itself it does not skip the tests that follow.
    if (Flag(Option::Flag::Disable_Safe_Catch) && !Flag(Option::Flag::Always_Safe_Catch)) return info;
    if (!info->Player || info->IsLinedrive || info->IsFencePlay) return info;
    if (info->CatchSpeedType == HIT_CATCH_SPEED_TYPE::SafeSpeed) return info;

    // This second search can also renew the fielder's best backup time, if it ends at the ball's
    // resting point.
    std::unique_ptr<DHitCatchInfo> safe =
        Calc_Best_Reach_Time(ball, info->Player.Get(), list, HIT_CATCH_SPEED_TYPE::SafeSpeed);
    // A swap must not turn a fly into a grounder or the reverse.
    if (!safe || info->IsFly != safe->IsFly) return info;
    // A safe fly caught below a metre is a shoestring catch, no safer than the chosen one.
    if (info->IsFly && safe->Height < 1.0f * CentimetresPerMetre) return info;
    const float safeDist = safe->Position.Magnitude();
    // An infielder's safe catch must lie between the mound's depth and his own outer limit, so he
    // neither drifts too deep nor charges in too far.
    if (info->Player->isInfielder() && (safeDist > DDefine::Infielder_Catch_Max_Dist || safeDist < DDefine::Mound_Dist))
        return info;
    if (Vector3::Distance(info->Position, safe->Position) > DDefine::Safe_Catch_Distance_Diff ||
        safe->Time - info->Time > DDefine::Safe_Catch_Time_Diff)
        return info;
    if (info->IsFly) return safe;
    // Flies have already been swapped above and outfielders skip this draw, so the random number
    // is used up only for infield grounders. Moving the test would shift the random sequence.
    if (info->Player->isInfielder() &&
        engine::Random::Value01Open() >= DDefine::Ground_Ball_Safe_Catch_Infielder_Random)
        return info;
    return safe;
}

// Lets an infielder stand and wait for a grounder that comes to his own depth with time to spare.
// Every test runs before the first write, so an early return leaves the record as it was.
std::unique_ptr<DHitCatchInfo> DHitCatchFunc::WaitCatchCheck(std::unique_ptr<DHitCatchInfo> info,
                                                             const BallPhysics& ball) {
    if (!info || !info->Player || info->IsLinedrive || info->IsFencePlay || info->IsFly) return info;
    DPlayer* player = info->Player.Get();
    if (!player->isInfielder() || IsCatcher(player)) return info;

    float limit = DDefine::WaitCatchCheckMaxTime;
    if (AIFunc::GetRunnerCount(RunnerCountType::alive) > 0) {
        const OffenseManager* offense = Instance::OFFENSE_MANAGER;
        const bool runnerOnFirst = offense && offense->GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B);
        const InfoContainer* state = Instance::INFO_CONTAINER;
        // A runner on first brings in the double-play limit. With runners elsewhere only, waiting
        // is allowed just with two outs: a lone runner on second with one out leaves the original
        // catch in place.
        if (runnerOnFirst) limit = DDefine::WaitCatchCheckMaxTime_DoublePlay;
        else if (!state || state->outCount != 2) return info;
    }
    const float t = ball.GetZPosTime(player->GetFootStepPos().Magnitude());
    const Vector3 pos = ball.GetPosition(t);
    // Waiting has to mean a later catch than the one chosen, and the ball must be below a metre
    // when it arrives.
    if (t > limit || t <= info->Time || pos.y >= 1.0f) return info;
    // He needs 0.4 s in hand. With the ball due at 2.0 s, a reach of 1.5 s passes, since 2.0 >
    // 1.9, and a reach of 1.7 s does not.
    if (!(t > player->Catch_Reach_Time(Ground(pos), HIT_CATCH_SPEED_TYPE::DynamicSpeed) + 0.4f)) return info;

    info->CatchSpeedType = HIT_CATCH_SPEED_TYPE::SafeSpeed;
    info->Setup(player, info->IsFly, pos, t, pos.y * CentimetresPerMetre);
    info->CalcBallSpeed(ball.GetStartPos(), pos, t);
    // Move type and motion are written straight into the record, because SelectMotion has no
    // branch that yields this move type.
    info->MoveType = HIT_CATCH_MOVE_TYPE::GROUND_ARRIVE_AND_WAIT;
    info->MotionInfo = DHitCatchMotionInfoTBL::GetData(10101);
    return info;
}

// ---- Motion choice ----

HitCatchMotionType DHitCatchFunc::DecideMotionType(const DHitCatchInfo& info) {
    // The order of these tests is the priority. A high fly with time to spare counts as easy even
    // if it is also a fence play.
    if (info.IsLinedrive) return HitCatchMotionType::LINE_DRIVE;
    if (info.IsFly && info.RemainTimeWithBestSpeed > DDefine::Easy_High_Fly_Remain_Time &&
        info.Height > DDefine::Easy_High_Fly_Height * CentimetresPerMetre)
        return HitCatchMotionType::EASY_HIGH_FLY;
    if (info.IsFencePlay) return HitCatchMotionType::FENCE_PLAY;
    if (info.IsAfterFence) return HitCatchMotionType::FENCE_PLAY_LINEAR;
    if (!info.Player) return HitCatchMotionType::None;

    const DPlayer* player = info.Player.Get();
    const float d = Vector3::Distance(info.Position, player->GetFootStepPos());
    // A fielder still on delay loses the safe class even when the catch was planned at SafeSpeed,
    // and falls through to the dynamic or tough motions.
    const bool safeClass = info.CatchSpeedType == HIT_CATCH_SPEED_TYPE::SafeSpeed && !player->OnDelay();
    // Besides the planned speed class, a long run counts as dynamic when the average speed it
    // needs beats his tough speed. Covering 12 m in 2 s needs 6 m/s, so a tough speed of 5.5 m/s
    // makes it dynamic, provided both standards are exceeded.
    const bool dynamic = info.CatchSpeedType == HIT_CATCH_SPEED_TYPE::DynamicSpeed ||
                         (d > DDefine::Dynamic_Catch_Motion_Dist_Standard &&
                          info.Time > DDefine::Dynamic_Catch_Motion_Time_Standard &&
                          d / info.Time > player->Tough_Speed_By_Dist(d));
    const auto band = [&](HitCatchMotionType low, HitCatchMotionType waist, HitCatchMotionType high) {
        if (info.Height < DDefine::Low_Catch_Height) return low;
        if (info.Height < DDefine::Waist_Hight_Catch_Height) return waist;
        return high;
    };
    if (safeClass)
        return band(HitCatchMotionType::SAFE_BUT_FAST_GROUND_HIGH, HitCatchMotionType::SAFE_BUT_FAST_WAIST_HIGH,
                    HitCatchMotionType::SAFE_BUT_FAST_HEIGHT_HIGH);
    // Dynamic motions exist for balls below waist height; higher ones use the tough set.
    if (dynamic && info.Height < DDefine::Waist_Hight_Catch_Height) return HitCatchMotionType::DYNAMIC_GROUND_HIGH;
    return band(HitCatchMotionType::TOUGH_GROUND_HIGH, HitCatchMotionType::TOUGH_WAIST_HIGH,
                HitCatchMotionType::TOUGH_HEIGHT_HIGH);
}

const DHitCatchMotionInfo* DHitCatchFunc::SelectMotion(const DHitCatchInfo* info, HitCatchMotionType& motionType,
                                                       HIT_CATCH_MOVE_TYPE& moveType) {
    // Both outputs are reset first, so a null record or one without a player yields None for each,
    // along with a null motion.
    motionType = HitCatchMotionType::None;
    moveType = HIT_CATCH_MOVE_TYPE::None;
    if (!info || !info->Player) return nullptr;
    motionType = DecideMotionType(*info);
    using Motion = HitCatchMotionType;
    using Move = HIT_CATCH_MOVE_TYPE;
    // The move type is set even when no row matches and the motion is null, so a caller has to
    // check the returned pointer separately.
    switch (motionType) {
    case Motion::EASY_HIGH_FLY: {
        moveType = Move::FLY_ARRIVE_AND_WAIT;
        // The only table that is picked from at random and checked for the run to the act's start.
        // It has a fixed fallback row, so an unmatched easy fly still gets a motion to look up.
        const DHitCatchMotionInfo* motion = CheckCondition(DHitCatchMotion_Easy_High_FlyTBL::GetData(), info, true, true);
        return motion ? motion : DHitCatchMotionInfoTBL::GetData(4001);
    }
    case Motion::SAFE_BUT_FAST_GROUND_HIGH:
        moveType = Move::AT_BALL_REACH_TIME_2STEP;
        return CheckCondition(DHitCatchMotion_SafeFast_GroundTBL::GetData(), info, false, false);
    case Motion::SAFE_BUT_FAST_WAIST_HIGH:
        moveType = Move::AT_BALL_REACH_TIME_2STEP;
        return CheckCondition(DHitCatchMotion_SafeFast_WaistTBL::GetData(), info, false, false);
    case Motion::SAFE_BUT_FAST_HEIGHT_HIGH:
        moveType = Move::AT_BALL_REACH_TIME_2STEP;
        return CheckCondition(DHitCatchMotion_SafeFast_HeightTBL::GetData(), info, false, false);
    case Motion::TOUGH_GROUND_HIGH:
        moveType = Move::AT_BALL_REACH_TIME;
        return CheckCondition(DHitCatchMotion_Tough_GroundTBL::GetData(), info, false, false);
    case Motion::TOUGH_WAIST_HIGH:
        moveType = Move::AT_BALL_REACH_TIME;
        return CheckCondition(DHitCatchMotion_Tough_WaistTBL::GetData(), info, false, false);
    case Motion::TOUGH_HEIGHT_HIGH:
        moveType = Move::AT_BALL_REACH_TIME_2STEP;
        return CheckCondition(DHitCatchMotion_Tough_HeightTBL::GetData(), info, false, false);
    case Motion::DYNAMIC_GROUND_HIGH: {
        moveType = Move::AT_BALL_REACH_TIME;
        const DHitCatchMotionInfo* motion =
            CheckCondition(DHitCatchMotion_Dynamic_GroundTBL::GetData(), info, false, false);
        // With no dynamic row the tough ground table is tried, but motionType still reports the
        // dynamic kind.
        return motion ? motion : CheckCondition(DHitCatchMotion_Tough_GroundTBL::GetData(), info, false, false);
    }
    case Motion::LINE_DRIVE:
        moveType = Move::NO_MOVE;
        return CheckCondition(DHitCatchMotion_Line_DriveTBL::GetData(), info, false, false);
    case Motion::FENCE_PLAY:
        moveType = Move::FENCE_PLAY_MOVE;
        return CheckCondition(DHitCatchMotion_Fence_PlayTBL::GetData(), info, false, false);
    case Motion::FENCE_PLAY_LINEAR:
        moveType = Move::FENCE_PLAY_ARRIVE_AND_WAIT;
        return CheckCondition(DHitCatchMotion_Fence_PlayTBL::GetData(), info, false, false);
    default: moveType = Move::AT_BALL_REACH_TIME; return DHitCatchMotionInfoTBL::GetData(1);
    }
}

namespace {

// One condition of a row; p == 1 asks for the property, any other value for its absence.
bool Passes(Cond type, int p, const DHitCatchInfo& info, int r) {
    // Dereferenced without a test, so the caller must have checked that the record has a player.
    const DPlayer* player = info.Player.Get();
    const bool yes = p == 1;
    const Vector3 foot = player->GetFootStepPos();
    const bool left = player->isLeftHand();
    const float x = info.Position.x;
    const float dist = Vector3::Distance(info.Position, foot);
    const float fp = static_cast<float>(p);
    switch (type) {
    case Cond::Front: return (info.Dir == DEFENSE_DIRECTION::Front) == yes;
    case Cond::Back: return (info.Dir == DEFENSE_DIRECTION::Back) == yes;
    case Cond::ForeHand: return (info.Dir == DEFENSE_DIRECTION::ForeHand) == yes;
    case Cond::BackHand: return (info.Dir == DEFENSE_DIRECTION::BackHand) == yes;
    case Cond::InFielder: return Utility::IsInFielder(player->DefenseRole()) == yes;
    case Cond::BallSpeedMin: return info.BallSpeed >= fp;
    case Cond::BallSpeedMax: return info.BallSpeed <= fp;
    // Rows hold times in milliseconds: a catch at 1.25 s is compared as 1250.
    case Cond::MinCatchTime: return info.Time * 1000.0f >= fp;
    case Cond::MaxCatchTime: return info.Time * 1000.0f <= fp;
    case Cond::IsFly: return info.IsFly == yes;
    case Cond::IsPitcher: return (player->DefenseRole() == E_PLAYER_POSITION::ePP_P) == yes;
    case Cond::IsCatcher: return (player->DefenseRole() == E_PLAYER_POSITION::ePP_C) == yes;
    // The side is judged on the x axis and mirrored for left-handers. With his foot at x = 2, a
    // right-hander needs the ball at 2.25 or more. A parameter other than 1 lets the row pass.
    case Cond::LineDriveForeHand: return !yes || (left ? x <= foot.x - 0.25f : x >= foot.x + 0.25f);
    case Cond::LineDriveCenter: return std::fabs(x - foot.x) <= 0.25f;
    case Cond::LineDriveBackHand: return !yes || (left ? x >= foot.x + 0.25f : x <= foot.x - 0.25f);
    // The minimum is inclusive and the maximum exclusive, so rows that share a boundary do not
    // overlap: a height of 80 passes a minimum of 80 and fails a maximum of 80.
    case Cond::BallHeightMin: return info.Height >= fp;
    case Cond::BallHeightMax: return info.Height < fp;
    case Cond::IsEndMotionSituation: return info.IsToEndMotion == yes;
    case Cond::IsEndMotionSituationOrInfielder:
        return (Utility::IsInFielder(player->DefenseRole()) || info.IsToEndMotion) == yes;
    case Cond::MinRemainTime: return info.RemainTimeWithBestSpeed * 1000.0f >= fp;
    case Cond::MaxRemainTime: return info.RemainTimeWithBestSpeed * 1000.0f < fp;
    // The roll is shared by the whole table, so rising parameters in successive rows split the
    // chance. A roll of 45 fails a row with 29 and passes a later one with 59.
    case Cond::Random: return r <= p;
    case Cond::MinAngle: return info.CatchAngle > fp;
    case Cond::MaxAngle: return info.CatchAngle <= fp;
    case Cond::IsLeftHand: return left == yes;
    case Cond::DistMin: return dist > fp;
    case Cond::DistMax: return dist <= fp;
    case Cond::IsOneBoundStopCatch: return info.IsOneBoundStopCatch == yes;
    // Kinds not handled above do not restrict a row; this includes SimpleType and SimpleHeight,
    // which CheckCondition_Simple evaluates.
    default: return true;
    }
}

} // namespace

// Returns the first row whose conditions all hold, or a random one of them when randomise is set,
// and null when none fits. Table order is therefore priority in the plain case.
const DHitCatchMotionInfo* DHitCatchFunc::CheckCondition(const std::vector<DHitCatchCondition>& rows,
                                                         const DHitCatchInfo* info, bool randomise, bool flyCheck) {
    if (!info || !info->Player || rows.empty()) return nullptr;
    // Drawn once before the loop so that every row is tested against the same roll.
    const int r = engine::Random::Range(0, 100);
    const DPlayer* player = info->Player.Get();
    const Vector3 foot = player->GetFootStepPos();
    std::vector<const DHitCatchMotionInfo*> found;
    for (const DHitCatchCondition& row : rows) {
        bool pass = true;
        // The shorter list sets the count, so a condition without a parameter, or the reverse, is
        // ignored.
        const size_t n = std::min(row.ConditionType.size(), row.ConditionParam.size());
        for (size_t i = 0; i < n && pass; ++i) pass = Passes(row.ConditionType[i], row.ConditionParam[i], *info, r);
        if (!pass) continue;
        const DHitCatchMotionInfo* motion = DHitCatchMotionInfoTBL::GetData(row.Result);
        if (!motion) continue;
        if (flyCheck) {
            // The start offsets are stored for a right-hander and mirrored sideways for a
            // left-hander.
            const float adjustX = player->isLeftHand() ? -motion->ActStartPosAdjustX : motion->ActStartPosAdjustX;
            const Vector3 actStart =
                CalculateUtility::CalcAdjustXZPosition(info->Position, adjustX, motion->ActStartPosAdjustZ);
            // Rejects a motion whose start lies more than 2 m farther from him than the catch
            // itself. For a catch 10 m away, a start at 12.5 m is dropped and one at 11.8 m is
            // kept.
            if (Vector3::Distance(actStart, foot) > Vector3::Distance(info->Position, foot) + 2.0f) continue;
        }
        found.push_back(motion);
    }
    if (found.empty()) return nullptr;
    if (!randomise) return found.front();
    return found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}

// Chooses by the two simple keys without a catch record. Other conditions in a row are ignored, so
// a row with neither key matches at once and hides the rows after it.
const DHitCatchMotionInfo* DHitCatchFunc::CheckCondition_Simple(const std::vector<DHitCatchCondition>& rows,
                                                                int simpleType, int simpleHeight) {
    for (const DHitCatchCondition& row : rows) {
        bool pass = true;
        const size_t n = std::min(row.ConditionType.size(), row.ConditionParam.size());
        for (size_t i = 0; i < n && pass; ++i) {
            if (row.ConditionType[i] == Cond::SimpleType) pass = row.ConditionParam[i] == simpleType;
            else if (row.ConditionType[i] == Cond::SimpleHeight) pass = row.ConditionParam[i] == simpleHeight;
        }
        if (pass) return DHitCatchMotionInfoTBL::GetData(row.Result);
    }
    return nullptr;
}

// Both ranges include their ends: 2104 and 2201 qualify, 2150 does not. A diving motion numbered
// outside them has to be added here to be recognised.
bool DHitCatchFunc::IsDivingCatchMotion(int parameterValue) {
    return (parameterValue >= 2101 && parameterValue <= 2104) || (parameterValue >= 2201 && parameterValue <= 2206);
}

} // namespace Vark::Mechanism
