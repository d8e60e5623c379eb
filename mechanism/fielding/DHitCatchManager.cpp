/*
 * Decides who fields a batted ball and holds that one catch for the rest of the play. OnHit cuts
 * the ball's path into catchable stretches, asks for one candidate record per fielder, lets
 * Decide_Catch pick among them and completes the winner. Setup_By_Network fills the same record
 * from received values instead, without any choice of fielder. Both start with Reset and raise
 * SetupDone only when the record is complete, and the queries at the end answer with neutral
 * defaults while there is no record.
 */
#include "mechanism/fielding/DHitCatchManager.h"

#include "app/Log.h"
#include "ball/BallPhysics.h"
#include "engine/physics/Physics.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DHitCatchFunc.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/HIT_CATCH_RUN_MOTION_TYPE.h"
#include "mechanism/fielding/defender/HUSTLE_CATCH_PARAMETER.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "tables/DHitCatchMotionInfoTBL.h"

#include <cmath>
#include <limits>

namespace Vark::Mechanism {

using engine::Vector3;
using Role = E_PLAYER_POSITION;

namespace {

// Without an Option instance each flag reads as off.
bool Flag(Option::Flag flag) {
    const Option* option = Instance::OPTION;
    return option && option->GetFlag(flag);
}

const InfoContainer* State() { return Instance::INFO_CONTAINER; }

// Returns the first record for that role, or null when that fielder has no candidate. The pointer
// is borrowed from the list's owner.
DHitCatchInfo* CandidateOf(const std::vector<DHitCatchInfo*>& candidates, Role role) {
    for (DHitCatchInfo* info : candidates)
        if (info && info->Player && info->Player->DefenseRole() == role) return info;
    return nullptr;
}

// An infielder's ground point so deep that an outfielder must take the ball.
bool IsFarInfieldPoint(const DHitCatchInfo& info) {
    // Magnitude is the distance from the world origin, not from the fielder. Decide_Catch applies
    // the same test to its fly choice. The player is read unchecked, so callers must pass a record
    // that has one.
    return Utility::IsInFielder(info.Player->DefenseRole()) &&
           info.Position.Magnitude() > DDefine::Infielder_Catch_Max_Dist;
}

// Same rule as in DHitCatchInfo::SetupDetail, needed here because the network path does not run
// that method; keep the two in step. A fly qualifies with no runner counted or with two outs
// already made.
bool IsToEndMotionNow(bool isFly) {
    if (!isFly) return false;
    const InfoContainer* info = State();
    return AIFunc::GetRunnerCount(RunnerCountType::normal) < 1 || (info && info->outCount > 1);
}

} // namespace

// Drops the previous catch, so pointers obtained from MotionData's record or the record itself
// must not be kept across a new hit. MoveEndTime and the stretch list are not cleared here.
void DHitCatchManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info.reset();
}

// The player's own chance is rolled first and the options then override it, so the order of the
// lines is the priority. For one kind of catch, Always beats Disable. Always_Safe_Catch comes last
// and therefore cancels whatever was forced above it.
HIT_CATCH_SPEED_TYPE DHitCatchManager::SpeedTypeOf(DPlayer* player) {
    player->SetToughDynamicCatchChance();
    if (Flag(Option::Flag::Always_Dynamic_Catch)) player->SetDynamicCatch(true);
    else if (Flag(Option::Flag::Disable_Dynamic_Catch)) player->SetDynamicCatch(false);
    if (Flag(Option::Flag::Always_Tough_Catch)) player->SetToughCatch(true);
    else if (Flag(Option::Flag::Disable_Tough_Catch)) player->SetToughCatch(false);
    // With safe and one other kind disabled, the remaining kind is forced, since otherwise a
    // failed roll would fall through to SafeSpeed.
    if (Flag(Option::Flag::Disable_Safe_Catch) && Flag(Option::Flag::Disable_Dynamic_Catch)) player->SetToughCatch(true);
    if (Flag(Option::Flag::Disable_Safe_Catch) && Flag(Option::Flag::Disable_Tough_Catch)) player->SetDynamicCatch(true);
    if (Flag(Option::Flag::Always_Safe_Catch)) {
        player->SetToughCatch(false);
        player->SetDynamicCatch(false);
    }
    // Dynamic is tested before tough, so a player flagged as both fields the ball at DynamicSpeed.
    if (player->IsDynamicCatch()) return HIT_CATCH_SPEED_TYPE::DynamicSpeed;
    if (player->IsToughCatch()) return HIT_CATCH_SPEED_TYPE::ToughSpeed;
    return HIT_CATCH_SPEED_TYPE::SafeSpeed;
}

void DHitCatchManager::OnHit(const BallPhysics& ball) {
    Reset();
    if (!dManager) return;
    Parse_Ball_Catchable_Range(ball);

    DHitCatchFunc::Calc_Hustle(ball, dManager->GetDPlayer(Role::ePP_1B), dManager->GetDPlayer(Role::ePP_2B),
                               dManager->GetDPlayer(Role::ePP_3B), dManager->GetDPlayer(Role::ePP_SS));

    // The records live in owned while candidates holds plain pointers to them for Decide_Catch.
    // Moving a unique_ptr does not move the record, so those pointers stay valid as the vector
    // grows.
    std::vector<std::unique_ptr<DHitCatchInfo>> owned;
    std::vector<DHitCatchInfo*> candidates;
    for (int role = 1; role <= 9; ++role) {
        DPlayer* player = dManager->GetDPlayer(static_cast<Role>(role));
        if (!player) continue;
        const HIT_CATCH_SPEED_TYPE speedType = SpeedTypeOf(player);
        std::unique_ptr<DHitCatchInfo> info =
            DHitCatchFunc::Calc_Best_Reach_Time(ball, player, CatchableBoundBallList, speedType);
        if (!info) continue;
        candidates.push_back(info.get());
        owned.push_back(std::move(info));
    }

    DHitCatchInfo* choice = Decide_Catch(candidates);
    std::unique_ptr<DHitCatchInfo> chosen;
    // Ownership of the winner moves out and the losing records die with the vector at the end of
    // the method. With no choice, chosen stays null.
    for (std::unique_ptr<DHitCatchInfo>& info : owned)
        if (info.get() == choice) chosen = std::move(info);
    // The check takes the record over and the result replaces it, so choice must not be used from
    // here on. A null result leaves the manager in its reset state.
    Info = DHitCatchFunc::SafeCatchCheck(std::move(chosen), ball, CatchableBoundBallList);
    if (!Info) return;

    Vark::Log::Output("[DEFENSE]", "{0} 선수의 {1} 캐치 발동", engine::EnumName(Info->Player->DefenseRole()),
                      engine::EnumName(Info->CatchSpeedType));
    Info->SetupDetail(ball);
    SetupDone = true;
    // Must follow SetupDetail, which settles the MoveType that this test reads.
    CheckPlayerFenceHit();
    MoveEndTime = Info->Time;
}

// Returns one of the given pointers or null, and takes no ownership. A fly choice outranks every
// ground choice, so the handovers by first and third baseman below are reached only without one.
// Those handovers also mark the fielder who gives way with SetNoHustle.
DHitCatchInfo* DHitCatchManager::Decide_Catch(const std::vector<DHitCatchInfo*>& candidates) {
    // Ground pass: the earliest catch of every candidate that is not a deep infield grounder.
    DHitCatchInfo* best = nullptr;
    std::vector<DHitCatchInfo*> flies;
    for (DHitCatchInfo* info : candidates) {
        if (!info || !info->Player) continue;
        // A fly skips the depth test here; deep infielders are dealt with in the fly pass.
        if (info->IsFly) flies.push_back(info);
        else if (IsFarInfieldPoint(*info)) continue;
        if (!best || info->Time < best->Time) best = info;
    }

    // Fly pass: the nearest eligible fielder, an outfielder before a deep infielder.
    DHitCatchInfo* flyChoice = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (DHitCatchInfo* info : flies) {
        // The pitcher takes a fly only when he is the sole candidate for it.
        if (flies.size() > 1 && info->Player->DefenseRole() == Role::ePP_P) continue;
        const float dist = Vector3::Distance(info->Player->GetFootStepPos(), info->Position);
        // Distance is overruled in one case: if a shortstop 5 m from a deep fly is the current
        // choice, an outfielder 12 m away still replaces him, and 12 becomes the distance later
        // candidates must beat.
        const bool overDeepInfielder = flyChoice && IsFarInfieldPoint(*flyChoice) &&
                                       !Utility::IsInFielder(info->Player->DefenseRole());
        if (dist < bestDist || overDeepInfielder) {
            flyChoice = info;
            bestDist = dist;
        }
    }
    if (flyChoice) return flyChoice;
    if (!best) return nullptr;

    const InfoContainer* state = State();
    // Without game state the value is 0, which passes both the 30 and the 15 limit below, so the
    // first baseman then yields to any second baseman or pitcher candidate.
    const float lr = state ? state->LRValue : 0.0f;
    const Role role = best->Player->DefenseRole();
    // The first baseman considers yielding with two outs, with no runner alive, or with LRValue
    // within 30 of zero. At 20 the other fielder must also beat his time limit; at 10 being a
    // candidate is enough. At 40, with a runner on and one out, the first baseman keeps the ball.
    if (role == Role::ePP_1B && ((state && state->outCount >= 2) ||
                                 AIFunc::GetRunnerCount(RunnerCountType::alive) == 0 || std::fabs(lr) < 30.0f)) {
        DHitCatchInfo* yield = nullptr;
        DHitCatchInfo* second = CandidateOf(candidates, Role::ePP_2B);
        DHitCatchInfo* pitcher = CandidateOf(candidates, Role::ePP_P);
        if (second && (second->Time < DDefine::Yield1BTo2BTime || lr < 15.0f)) yield = second;
        // If both could take it, the pitcher must be strictly earlier: 1.6 s against the second
        // baseman's 1.8 s wins, equal times leave it to the second baseman.
        if (pitcher && (pitcher->Time < DDefine::Yield1BToPTime || lr < 15.0f) && (!yield || pitcher->Time < yield->Time))
            yield = pitcher;
        if (yield) {
            best->Player->SetNoHustle(true);
            return yield;
        }
    }
    if (role == Role::ePP_3B) {
        const OffenseManager* offense = Instance::OFFENSE_MANAGER;
        const bool runnerAhead =
            offense && (offense->GetRunner(Role::ePP_RUNNER_2B) || offense->GetRunner(Role::ePP_RUNNER_3B));
        DHitCatchInfo* shortstop = CandidateOf(candidates, Role::ePP_SS);
        // With a runner on second or third, the shortstop may be up to half a second later:
        // against 1.4 s for the third baseman, 1.8 s takes the ball and 2.0 s does not.
        if (runnerAhead && shortstop && shortstop->Time < best->Time + 0.5f) {
            best->Player->SetNoHustle(true);
            return shortstop;
        }
    }
    return best;
}

// Looks for a wall along the fielder's run and only ever raises the flag, relying on a fresh
// record to start with false.
void DHitCatchManager::CheckPlayerFenceHit() {
    if (!Info || !Info->Player) return;
    if (Info->MoveType != HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME &&
        Info->MoveType != HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME_2STEP)
        return;
    // Points within 90 of the origin are left out, and the negated comparison also rejects a
    // position that is not a number.
    if (Info->IsFencePlay || !(Info->Position.Magnitude() > 90.0f)) return;
    Vector3 from = Info->Player->GetFootStepPos();
    // Both ends get the same height, so the ray runs level just above the ground.
    from.y = 0.2f;
    const Vector3 to(Info->Position.x, 0.2f, Info->Position.z);
    const Vector3 dir = (to - from).Normalized();
    const uint32_t mask = static_cast<uint32_t>(CalculateUtility::MakeLayer(ObjectLayer::VisCollision));
    // The ray goes 3 m past the catch point, so a 10 m run is tested over 13 m and a wall just
    // behind the catch counts too.
    if (engine::Physics::Raycast(from, dir, Vector3::Distance(from, to) + 3.0f, mask)) Info->IsPlayerFenceHit = true;
}

// Rebuilds the list of path stretches where the ball is low enough to be caught, in order of the
// arcs between bounces. It has to run before the candidates are computed, since they are searched
// in this list.
void DHitCatchManager::Parse_Ball_Catchable_Range(const BallPhysics& ball) {
    CatchableBoundBallList.clear();
    for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
        const BallBounceItem* arc = ball.GetBallBounceItem(i);
        if (!arc || std::isnan(arc->GetStartPos().y) || !arc->IsUsed) continue;
        float s1 = 0.0f, e1 = 0.0f, s2 = 0.0f, e2 = 0.0f;
        if (!arc->GetCatchableRange(DDefine::CatchableBoundBall_Height, s1, e1, s2, e2)) continue;
        const float start = arc->GetStartTime();
        // The arc yields two separate ranges when the ball climbs out of reach and comes down
        // again, otherwise only the second one is used. For an arc starting at 2.0 s, ranges 0.0
        // to 0.3 and 0.9 to 1.2 become an UP stretch from 2.0 to 2.3 and a DOWN stretch from 2.9
        // to 3.2. Positions are computed from arc time, the stored times count from contact.
        const bool rising = s1 < s2;
        if (rising)
            CatchableBoundBallList.emplace_back(s1 + start, e1 + start, arc->CalcPosition(s1), arc->CalcPosition(e1), i,
                                                BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_UP);
        CatchableBoundBallList.emplace_back(s2 + start, e2 + start, arc->CalcPosition(s2), arc->CalcPosition(e2), i,
                                            rising ? BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_DOWN
                                                   : BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_FULL);
    }
}

void DHitCatchManager::Setup_By_Network(int8_t hitBallCatchType, int8_t defenseRole, int8_t catchType,
                                        int8_t catchSpeedType, int8_t dir, int8_t moveType, bool isFly, float catchX,
                                        float catchZ, float height, float time, float catchAngle, float ballSpeed,
                                        float averageSpeedOfPlayer, float remainTimeWithBestSpeed, bool isFencePlay,
                                        int motionParameter) {
    // Comes before the checks, so a refused message also removes the previous catch.
    Reset();
    if (!dManager) return;
    // Peer data: a role outside the fielders, or a time or point that is not finite, is refused.
    if (defenseRole < 1 || defenseRole > 9 || !std::isfinite(catchX) || !std::isfinite(catchZ) ||
        !std::isfinite(time) || !std::isfinite(height)) {
        Vark::Log::Warning("[DEFENSE]", "received catch refused: role {0}, time {1}", static_cast<int>(defenseRole),
                           time);
        return;
    }
    DPlayer* player = dManager->GetDPlayer(static_cast<Role>(defenseRole));
    if (!player) return;
    if (InfoContainer* state = Instance::INFO_CONTAINER)
        state->SetHitBallCatchType(static_cast<HITBALL_CATCH_TYPE>(hitBallCatchType), HITBALL_CATCH_TYPE::None);

    Info = std::make_unique<DHitCatchInfo>();
    Info->Init();
    Info->Setup(player, isFly, Vector3(catchX, 0.0f, catchZ), time, height);
    // Types above 99 carry the fumble offset: 103 sets the flag and has plain type 3. Type itself
    // keeps the offset, as it does in SetupDetail.
    if (catchType > 99) Info->IsFumble = true;
    Info->Type = static_cast<DEFENSE_HIT_CATCH_TYPE>(catchType);
    // The sender's line drive (its type, a fumble's one hundred above) is caught without an
    // approach whatever its motion's move, as there.
    const auto plainType = static_cast<DEFENSE_HIT_CATCH_TYPE>(catchType % 100);
    if (plainType == DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive || plainType == DEFENSE_HIT_CATCH_TYPE::Ground_Linedrive)
        Info->IsLinedrive = true;
    Info->CatchSpeedType = static_cast<HIT_CATCH_SPEED_TYPE>(catchSpeedType);
    Info->Dir = static_cast<DEFENSE_DIRECTION>(dir);
    Info->MoveType = static_cast<HIT_CATCH_MOVE_TYPE>(moveType);
    Info->IsFencePlay = isFencePlay;
    Info->CatchAngle = catchAngle;
    Info->BallSpeed = ballSpeed;
    Info->AverageSpeedOfPlayer = averageSpeedOfPlayer;
    Info->RemainTimeWithBestSpeed = remainTimeWithBestSpeed;

    Info->MotionInfo = DHitCatchMotionInfoTBL::GetData(motionParameter);
    // The failed dive is not sent as a flag but recognised by its motion row, which needs the enum
    // values from FRONT to BACKHAND to stay contiguous.
    if (motionParameter >= static_cast<int>(HUSTLE_CATCH_PARAMETER::OUTFIELDER_DIVING_HUSTLE_FRONT) &&
        motionParameter <= static_cast<int>(HUSTLE_CATCH_PARAMETER::OUTFIELDER_DIVING_HUSTLE_BACKHAND))
        Info->IsOutFielderDivingFail = true;
    // An unknown motion number falls back to row 1, and the received move type is replaced along
    // with it.
    if (!Info->MotionInfo) {
        Info->MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
        Info->MotionInfo = DHitCatchMotionInfoTBL::GetData(1);
    }

    player->SetState(DEFENSE_STATE_TYPE::HitCatch);
    if (const DHitCatchMotionInfo* motion = Info->MotionInfo) {
        // The table's delays count from the catch, so a catch at 2.5 s with a delay of 0.4 ends
        // its delay at 2.9 s.
        player->SetCatchDelayEndTime(time + motion->DelayTime);
        player->SetEndMotionTime(time + motion->CommonEndMotionTime);
        const auto motionMove = static_cast<HIT_CATCH_MOVE_TYPE>(motion->MoveType);
        if (motionMove == HIT_CATCH_MOVE_TYPE::LINEDRIVE_MOVE || motionMove == HIT_CATCH_MOVE_TYPE::LINEDRIVE_NO_MOVE)
            Info->IsLinedrive = true;
    }
    // Runs after the motion fallback above, which may have changed the MoveType it depends on.
    CheckPlayerFenceHit();
    MoveEndTime = time;
    Info->IsToEndMotion = IsToEndMotionNow(isFly);
    SetupDone = true;
}

// Infielders fail by fumbling and everyone else by a missed dive, so only the flag that fits the
// fielder is read.
bool DHitCatchManager::IsCatchFail() const {
    if (!SetupDone || !Info || !Info->Player) return false;
    return Info->Player->isInfielder() ? Info->IsFumble : Info->IsOutFielderDivingFail;
}

// Holds from the completed setup, thus also while the ball is still on its way, until the delay
// after the catch has run out.
bool DHitCatchManager::IsOnRunningCatch() const {
    if (!SetupDone || !Info || !Info->MotionInfo || !dManager) return false;
    return Info->MotionInfo->RunMotion == static_cast<int>(HIT_CATCH_RUN_MOTION_TYPE::Running) &&
           dManager->CurTime < Info->Time + DDefine::Running_Catch_Delay;
}

bool DHitCatchManager::IsOnDivingCatch() const {
    if (!SetupDone || !Info || !Info->MotionInfo || !dManager) return false;
    return Info->MotionInfo->RunMotion == static_cast<int>(HIT_CATCH_RUN_MOTION_TYPE::Diving) &&
           dManager->CurTime < Info->Time + DDefine::Diving_Catch_Delay;
}

// Tests the motion's number alone, so unlike IsOnDivingCatch it does not lapse with time.
bool DHitCatchManager::IsDivingCatchMotion() const {
    return SetupDone && Info && Info->MotionInfo && DHitCatchFunc::IsDivingCatchMotion(Info->MotionInfo->ParameterValue);
}

Vector3 DHitCatchManager::GetMoveVector() const {
    if (!SetupDone) return Vector3();
    return (CatchPos() - StartPos()).Normalized();
}

Vector3 DHitCatchManager::CatchPos() const { return Info ? Info->Position : Vector3(); }
Vector3 DHitCatchManager::StartPos() const { return Info ? Info->StartPos : Vector3(); }
// With no catch planned the time is the largest float, so a comparison with the current time reads
// as not yet reached.
float DHitCatchManager::Time() const { return Info ? Info->Time : std::numeric_limits<float>::max(); }
const DHitCatchMotionInfo* DHitCatchManager::MotionData() const { return Info ? Info->MotionInfo : nullptr; }
DPlayer* DHitCatchManager::CatchPlayer() const { return Info ? Info->Player.Get() : nullptr; }

E_PLAYER_POSITION DHitCatchManager::CatchPlayerRole() const {
    return Info && Info->Player ? Info->Player->DefenseRole() : Role::ePP_NONE;
}

DEFENSE_HIT_CATCH_TYPE DHitCatchManager::CatchType() const {
    return Info ? Info->Type : DEFENSE_HIT_CATCH_TYPE::None;
}

HIT_CATCH_MOVE_TYPE DHitCatchManager::MoveType() const {
    return Info ? Info->MoveType : HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
}

bool DHitCatchManager::IsToEndMotion() const { return Info && Info->IsToEndMotion; }

// Everyone but the three outfielders counts, including pitcher and catcher, and so does a record
// without a player.
bool DHitCatchManager::InfieldCatch() const {
    if (!Info) return false;
    const Role role = Info->Player ? Info->Player->DefenseRole() : Role::ePP_NONE;
    return role != Role::ePP_LF && role != Role::ePP_CF && role != Role::ePP_RF;
}

} // namespace Vark::Mechanism
