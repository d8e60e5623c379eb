/*
 * Computes how fast, how long and how high a fielder throws, and which motion he throws with.
 * CalcThrowTime builds on the others: it finds the direction from the thrower's facing, gets a
 * launch speed from CalcSpeed, and solves for the flight time under ThrowDeceleration. Motions
 * come from one condition table read in two ways: SelectMotion matches a full DThrowInfo and falls
 * back to a default row, while SelectSpecialThrowMotion matches only a few conditions and may find
 * nothing. The three Possible tests rest on that second reading. Nothing is stored between calls,
 * but speeds and motions involve random draws, so repeated calls can differ.
 */
#include "mechanism/fielding/DThrowFunc.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/MotionConditionTypes.h"

#include <cmath>
#include <limits>

namespace Vark::Mechanism {

namespace {

using engine::Vector3;
constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr float kRad2Deg = 57.29578f;

// Without a scene object the thrower is taken to look from his foot position toward the world
// origin.
Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (Vector3() - player->GetFootStepPos()).Normalized();
}

// Accepts null and answers false, which lets callers test it first and then dereference the
// player.
bool IsInfielderRole(const DPlayer* player) { return player && player->isInfielder(); }

bool IsPitcherOrCatcher(const DPlayer* player) {
    const E_PLAYER_POSITION role = player->DefenseRole();
    return role == E_PLAYER_POSITION::ePP_P || role == E_PLAYER_POSITION::ePP_C;
}

// With no Option instance the flag counts as off.
bool OptionFlag(Option::Flag flag) {
    const Option* option = Instance::OPTION;
    return option && option->GetFlag(flag);
}

// The types overlap, so table order decides between them: a throw with CancelDelay and
// AfterDivingCatch but no Toss passes both 1 and 6. A toss after a diving catch without
// CancelDelay passes neither 2 nor 7. Numbers outside the list pass.
bool ThrowTypePasses(const DThrowInfo& info, const DPlayer* thrower, int p) {
    switch (p) {
    case 0: return !info.Toss && !info.CancelDelay && !info.Hold && !info.CatcherStealThrow;
    case 1: return !info.Toss && info.CancelDelay;
    case 2: return info.Toss && !info.AfterDivingCatch;
    case 3: return info.Hold && !thrower->isLeftHand();
    case 4: return info.Hold && thrower->isLeftHand();
    case 5: return info.CatcherStealThrow;
    case 6: return !info.Toss && info.AfterDivingCatch && info.CancelDelay;
    case 7: return info.Toss && info.AfterDivingCatch && info.CancelDelay;
    case 8: return info.easyTo1B_SS_3B;
    case 9: return info.easyTo1B_Common;
    case 10: return info.easyTo1B_P;
    default: return true;
    }
}

// The parameter counts only while its state is active, since one number serves both the
// throw-catch and the hit-catch state. For a thrown ball DThrowCatchManager::SetupMotion sets it
// from the catch motion, which lets a throw motion follow on from a particular catch.
bool StateParameterIs(const DPlayer* p, bool state, int value) { return state && p->GetStateParameter() == value; }

// Only p = 1 demands the base. A 0 does not mean "any base but this one"; it passes like other
// values.
bool BaseConditionPasses(int p, MBaseType target, MBaseType base) { return p != 1 || target == base; }

} // namespace

float DThrowFunc::ThrowDeceleration() {
    return BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
}

// A fielder whose throwing attributes were never filled (no card stats yet) throws with the
// fielders' table defaults.
float DThrowFunc::CalcSpeed(const DPlayer* thrower, DEFENSE_DIRECTION dir, float) {
    if (!thrower) return 0.0f;
    // One test on the base speed decides for the whole set, so a fielder's own attributes are
    // never mixed with table defaults.
    const bool own = thrower->GetBase_Throw_Speed() > 1.0f;
    const auto stat = [own](float value, DefaultDefenderData row) {
        return own ? value : DefaultDefenderTBL::GetData(row);
    };
    const float deviation = stat(thrower->GetThrow_Speed_Deviation(), DefaultDefenderData::ThrowSpeedDeviationRate);
    // Drawn on each call, in percent and evenly to both sides of zero. Code that needs one
    // consistent speed for a throw should keep the result instead of asking again.
    const float e = engine::Random::Range(-deviation, deviation);
    // The table default is divided by 3.6, turning km/h into m/s, while the fielder's own speed is
    // used as it stands. A default of 108 would give 30.
    const float v = own ? thrower->GetBase_Throw_Speed() : DefaultDefenderTBL::GetData(DefaultDefenderData::ThrowSpeed) / 3.6f;
    // Rates are percentages: at a base of 30, a rate of 90 gives 27. In the default branch a
    // deviation of 5 gives 30 * 105 / 100 = 31.5.
    switch (dir) {
    case DEFENSE_DIRECTION::Front:
        return v * stat(thrower->GetThrow_Front_Speed_Rate(), DefaultDefenderData::ThrowSpeedFrontRate) / 100.0f;
    case DEFENSE_DIRECTION::Back:
        return v * stat(thrower->GetThrow_Back_Speed_Rate(), DefaultDefenderData::ThrowSpeedBackRate) / 100.0f;
    case DEFENSE_DIRECTION::ForeHand:
        return v * stat(thrower->GetThrow_ForeHand_Speed_Rate(), DefaultDefenderData::ThrowSpeedForehandRate) / 100.0f;
    case DEFENSE_DIRECTION::BackHand:
        return v * stat(thrower->GetThrow_BackHand_Speed_Rate(), DefaultDefenderData::ThrowSpeedBackhandRate) / 100.0f;
    default: return v * (100.0f + e) / 100.0f;
    }
}

bool DThrowFunc::CalcThrowTime(const DPlayer* thrower, Vector3 start, Vector3 target, MBaseType targetBase,
                               float& time, bool directionCheckOff) {
    // Written before any check, so every false return leaves the largest float in time and a
    // caller comparing times sees this throw as the slowest.
    time = kMaxFloat;
    if (!thrower) return false;
    const float d = Vector3::Distance(start, target);
    // With the direction check off it stays None, and CalcSpeed then takes its default branch with
    // the random deviation.
    DEFENSE_DIRECTION dir = DEFENSE_DIRECTION::None;
    if (!directionCheckOff)
        dir = DPlayerFunc::CalcDirection_WideForeHand(Facing(thrower), thrower->isLeftHand(),
                                                      target - thrower->GetFootStepPos());
    const float v = CalcSpeed(thrower, dir);
    const float k = ThrowDeceleration();
    // The earlier root of d = v*t - k*t*t/2. With v = 30, k = 4 and d = 100 the root is sqrt(900 -
    // 800) = 10, so t = (10 - 30) / -4 = 5 s. Beyond v*v / (2*k), here 112.5, the square root is
    // NaN, which the finite check below catches. Without deceleration it is plain distance over
    // speed.
    float t = k > 0.0f ? (std::sqrt(v * v - 2.0f * k * d) - v) / -k : (v > 0.0f ? d / v : NAN);
    const bool infielder = IsInfielderRole(thrower);
    if (!std::isfinite(t) || t < 0.0f) {
        if (!infielder) return false;
        // The decelerating ball cannot complete the throw: the infielder's throw takes the time
        // it would take at its launch speed, never less.
        if (v <= 0.0f) return false;
        t = d / v;
    }
    // Estimates the launch angle from flight time and speed. With t = 5 and v = 30 the tangent is
    // about 0.41, or 22.2 degrees, so an outfielder's throw to a base is refused, while the same
    // throw to a relay man is accepted.
    const float elevation = std::atan(2.4525f * t / v) * kRad2Deg;
    if (targetBase != MBaseType::Relay && elevation > 20.0f && !infielder) return false;
    time = t;
    return true;
}

float DThrowFunc::CalcThrowMotionTime() { return DDefine::General_Throw_Time; }

// The arguments have no influence; both overloads return the same constant.
float DThrowFunc::CalcThrowMotionTime(const DPlayer*, Vector3, Vector3) { return DDefine::General_Throw_Time; }

float DThrowFunc::CalcToTargetYSpeed(float xSpeed, Vector3 start, Vector3 target, float startHeight,
                                     float targetHeight, float catchDist) {
    // Height is left out of the distance, so y differences between start and target do not count;
    // the heights come in as separate arguments.
    const Vector3 d(target.x - start.x, 0.0f, target.z - start.z);
    if (xSpeed <= 0.0f) return 0.0f;
    const float t = (d.Magnitude() - catchDist) / xSpeed;
    if (t <= 0.0f) return 0.0f;
    return (targetHeight - startHeight + 2.4525f * t * t) / t;
}

float DThrowFunc::CalcOneBoundYSpeed(float xSpeed, Vector3 start, Vector3 target, float startHeight) {
    const Vector3 d(target.x - start.x, 0.0f, target.z - start.z);
    const float dist = d.Magnitude();
    if (xSpeed <= 0.0f) return 0.0f;
    // The share of the distance left between the bounce and the target, drawn anew on each call.
    // With distance 40, share 0.25 and speed 30 the ball comes down after 30 m, so t = 1 s; from a
    // height of 1.8 the result is 2.4525 - 1.8 = 0.6525.
    const float share = engine::Random::Range(DDefine::Throw_OneBound_BoundPos, DDefine::Throw_OneBound_BoundPos2);
    const float t = (dist - dist * share) / xSpeed;
    if (t <= 0.0f) return 0.0f;
    return (2.4525f * t * t - startHeight) / t;
}

// The same balance as CalcToTargetYSpeed for a flight time already known. With t = 2, from 1.8 to
// 1.0, it gives (9.81 + 1.0 - 1.8) / 2 = 4.505. A time of zero or less gives 0 instead of a
// division by zero.
float DThrowFunc::CalcYSpeed_WithHandHeight(float t, float startHeight, float targetHeight) {
    if (t <= 0.0f) return 0.0f;
    return (2.4525f * t * t + targetHeight - startHeight) / t;
}

// The first row whose conditions pass decides, so table order is the priority, unlike the catch
// selection with its Priority field. The result falls back to row 1 when there is no thrower or no
// match.
const DThrowMotionInfo* DThrowFunc::SelectMotion(const DThrowInfo& info, float, bool waitToThrow) {
    const DPlayer* thrower = info.Player.Get();
    const DThrowMotionInfo* fallback = DThrowMotionInfoTBL::GetData(1);
    if (!thrower) return fallback;
    // One draw serves the whole table, so successive rows with Random limits split the range: with
    // limits 30 and then 100, a draw of 25 takes the first row and 60 the second. A fresh draw per
    // row would change those odds.
    const int r = engine::Random::Range(0, 100);
    const float dist = Vector3::Distance(thrower->GetFootStepPos(), info.TargetPos);
    using Condition = THROW_CONDITION_TYPE;
    for (const DThrowCondition& row : DThrowMotionConditionTBL::GetData()) {
        bool pass = true;
        // The count is limited to both array sizes; a row with a count of 0 matches every throw.
        const int n = std::min<int>(row.Count, static_cast<int>(std::min(row.ConditionType.size(), row.ConditionParam.size())));
        for (int i = 0; i < n && pass; ++i) {
            const int p = row.ConditionParam[static_cast<size_t>(i)];
            switch (row.ConditionType[static_cast<size_t>(i)]) {
            case Condition::Front: pass = (info.Dir == DEFENSE_DIRECTION::Front) == (p == 1); break;
            case Condition::Back: pass = (info.Dir == DEFENSE_DIRECTION::Back) == (p == 1); break;
            case Condition::ForeHand: pass = (info.Dir == DEFENSE_DIRECTION::ForeHand) == (p == 1); break;
            case Condition::BackHand: pass = (info.Dir == DEFENSE_DIRECTION::BackHand) == (p == 1); break;
            case Condition::InFielder: pass = thrower->isInfielder() == (p == 1); break;
            case Condition::DistMin: pass = dist >= static_cast<float>(p); break;
            case Condition::DistMax: pass = dist <= static_cast<float>(p); break;
            case Condition::ThrowType: pass = ThrowTypePasses(info, thrower, p); break;
            case Condition::CatchRun: pass = (p == 1) == info.AfterRunningCatch; break;
            case Condition::Base1: pass = BaseConditionPasses(p, info.TargetBase, MBaseType::Base1); break;
            case Condition::Base2: pass = BaseConditionPasses(p, info.TargetBase, MBaseType::Base2); break;
            case Condition::Base3: pass = BaseConditionPasses(p, info.TargetBase, MBaseType::Base3); break;
            case Condition::BaseH: pass = BaseConditionPasses(p, info.TargetBase, MBaseType::BaseH); break;
            case Condition::Random: pass = r <= p; break;
            case Condition::ThrowCatchType: pass = StateParameterIs(thrower, thrower->InThrowCatchState(), p); break;
            case Condition::HitCatchType: pass = StateParameterIs(thrower, thrower->InHitCatchState(), p); break;
            case Condition::MinAngle: pass = info.LRAngle >= static_cast<float>(p); break;
            case Condition::MaxAngle: pass = info.LRAngle <= static_cast<float>(p); break;
            case Condition::IsLeftHand: pass = (p != 0) == thrower->isLeftHand(); break;
            case Condition::RunnerRemainTime: pass = AIFunc::GetRunnerRemainTime(info.TargetBase) <= static_cast<float>(p); break;
            default: break;
            }
        }
        if (!pass) continue;
        int param = row.Result;
        // A fielder who already holds the ball, or waits to throw, has his step chosen by
        // distance: at 60 he uses DoubleStepID, at 40 the row's Result. Otherwise his two-step
        // probability is weighed against a fresh draw, and a probability of 0 never takes the
        // double step.
        const bool holding = thrower->GetState() == DEFENSE_STATE_TYPE::PitcherHold ||
                             thrower->GetState() == DEFENSE_STATE_TYPE::CatcherCatch || waitToThrow;
        if (holding) {
            if (dist > 50.0f) param = row.DoubleStepID;
        } else if (thrower->GetThrow_TwoStep_Motion_Probability() > static_cast<float>(engine::Random::Range(0, 100))) {
            param = row.DoubleStepID;
        }
        // A missing motion ends the search with the fallback; later rows are not tried.
        const DThrowMotionInfo* motion = DThrowMotionInfoTBL::GetData(param);
        return motion ? motion : fallback;
    }
    return fallback;
}

// Finds the first row for one special throw type, reading the same table more narrowly than
// SelectMotion. No default row is substituted, because callers take null to mean that the throw is
// impossible. A Random condition in a row can make the answer vary between calls.
const DThrowMotionInfo* DThrowFunc::SelectSpecialThrowMotion(const DPlayer* thrower, float angle, int specialType) {
    if (!thrower) return nullptr;
    const int r = engine::Random::Range(0, 100);
    using Condition = THROW_CONDITION_TYPE;
    for (const DThrowCondition& row : DThrowMotionConditionTBL::GetData()) {
        bool pass = true;
        const int n = std::min<int>(row.Count, static_cast<int>(std::min(row.ConditionType.size(), row.ConditionParam.size())));
        for (int i = 0; i < n && pass; ++i) {
            const int p = row.ConditionParam[static_cast<size_t>(i)];
            switch (row.ConditionType[static_cast<size_t>(i)]) {
            // The type must equal the requested one exactly; ThrowTypePasses and its flags play no
            // part.
            case Condition::ThrowType: pass = p == specialType; break;
            // The throw is taken to follow a running catch, so rows asking for anything but 1 are
            // excluded.
            case Condition::CatchRun: pass = p == 1; break;
            case Condition::Random: pass = r <= p; break;
            case Condition::ThrowCatchType: pass = StateParameterIs(thrower, thrower->InThrowCatchState(), p); break;
            case Condition::MinAngle: pass = angle >= static_cast<float>(p); break;
            case Condition::MaxAngle: pass = angle <= static_cast<float>(p); break;
            case Condition::IsLeftHand: pass = (p != 0) == thrower->isLeftHand(); break;
            // Other conditions, such as distance, base or direction, are ignored here and do not
            // exclude a row.
            default: break;
            }
        }
        if (pass) return DThrowMotionInfoTBL::GetData(row.Result);
    }
    return nullptr;
}

// Only the angle is of interest: CalcDirection writes it through its last argument and the
// direction it returns is dropped. Without a thrower the angle is 0.
void DThrowFunc::ThrowAngle(const DPlayer* thrower, Vector3 moveVector, Vector3 target, float& angle) {
    angle = 0.0f;
    if (!thrower) return;
    DPlayerFunc::CalcDirection(moveVector, thrower->isLeftHand(), target - thrower->GetFootStepPos(), angle);
}

// Possible when the option does not forbid it, the thrower is an infielder other than pitcher or
// catcher, and a motion exists for the angle. An early refusal leaves angle at 0, but when only
// the motion is missing, angle keeps the computed value.
bool DThrowFunc::RunningThrowPossible(const DPlayer* thrower, Vector3 moveVector, Vector3, Vector3 target,
                                      float& angle) {
    angle = 0.0f;
    if (OptionFlag(Option::Flag::Disable_Running_Throw)) return false;
    // The infielder test must come first: it rejects null before IsPitcherOrCatcher dereferences
    // the thrower.
    if (!IsInfielderRole(thrower) || IsPitcherOrCatcher(thrower)) return false;
    ThrowAngle(thrower, moveVector, target, angle);
    return SelectSpecialThrowMotion(thrower, angle, static_cast<int>(THROW_CONDITION_THROW_TYPE::Run_Throw)) != nullptr;
}

// Follows the running throw's test with the diving throw type, but the option that disables
// running throws has no effect here.
bool DThrowFunc::DivingThrowPossible(const DPlayer* thrower, Vector3 moveVector, Vector3, Vector3 target,
                                     float& angle) {
    angle = 0.0f;
    if (!IsInfielderRole(thrower) || IsPitcherOrCatcher(thrower)) return false;
    ThrowAngle(thrower, moveVector, target, angle);
    return SelectSpecialThrowMotion(thrower, angle, static_cast<int>(THROW_CONDITION_THROW_TYPE::Diving_Throw)) !=
           nullptr;
}

// Differs from DivingThrowPossible only in the type it looks up, so a dive at a given angle may
// allow a toss and no throw, or the reverse, depending on the table's rows.
bool DThrowFunc::DivingTossPossible(const DPlayer* thrower, Vector3 moveVector, Vector3, Vector3 target,
                                    float& angle) {
    angle = 0.0f;
    if (!IsInfielderRole(thrower) || IsPitcherOrCatcher(thrower)) return false;
    ThrowAngle(thrower, moveVector, target, angle);
    return SelectSpecialThrowMotion(thrower, angle, static_cast<int>(THROW_CONDITION_THROW_TYPE::Diving_Toss)) !=
           nullptr;
}

} // namespace Vark::Mechanism
