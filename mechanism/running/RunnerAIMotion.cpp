/*
 * Picks animations for a runner or batter and hands them to the actor's animator as named
 * parameters followed by a trigger. For an arrival, the target base, steal, hit result and defence
 * timing decide a runner_reach; SetReachMotion writes it to nEndType and keeps its start distance
 * in reachmotionDist, and a forced call or PlayReachMotion plays it. The animator is the only
 * store of the chosen type, so later steps read it back from there. onEndMotion keeps a later
 * throw from replacing an end motion already playing. On the batting side the same class sends the
 * hit steps and sorts a swing into a swing type and a strike zone area.
 */
#include "mechanism/running/RunnerAIMotion.h"

#include "app/GameGlobal.h"
#include "ball/BallManager.h"
#include "engine/core/Random.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "mechanism/running/runner_blend.h"
#include "mechanism/types/atk_batter.h"
#include "mechanism/types/atk_common.h"
#include "mechanism/types/atk_runner.h"
#include "tables/GameConfigTBL.h"
#include "tables/RunnerMotionConstTBL.h"

#include <algorithm>
#include <cmath>

namespace Vark::Mechanism {

namespace {

using Sound = CallBackManager::SoundPlayAction::Mechanism_Effect_Sound;

float Const(RunnerMotionConstType type) { return RunnerMotionConstTBL::GetData(type); }

// The enumerator's own name is the animator parameter name, so renaming an enumerator passed here
// changes which parameter is written or read.
template <class E>
std::string Param(E member) {
    return std::string(engine::EnumName(member));
}

// The start distance of an arrival motion; negative for the markers and none (no distance).
float ReachDistance(runner_reach type) {
    // base4_normal is not listed and so gives -1; its distance comes from SetHomeInDetail, which
    // SetReachMotion calls for that type.
    switch (type) {
    case runner_reach::base1_normal:
    case runner_reach::base1_out:
    case runner_reach::base1_break:
    case runner_reach::base23_break: return 0.3f;
    case runner_reach::base1_compete_1:
    case runner_reach::base1_compete_2: return Const(RunnerMotionConstType::finish_safeDist);
    case runner_reach::base1_over_return_1:
    case runner_reach::base23_over_return: return Const(RunnerMotionConstType::overrun_return1Dist);
    case runner_reach::base1_over_return_2: return Const(RunnerMotionConstType::breakRunDist);
    case runner_reach::base23_normal: return Const(RunnerMotionConstType::overrun_return2Dist);
    case runner_reach::base23_head_first: return Const(RunnerMotionConstType::sld_head_firstDist);
    case runner_reach::base23_leg: return Const(RunnerMotionConstType::sld_bent_legDist);
    case runner_reach::base4_touch: return Const(RunnerMotionConstType::sld_base_touchHBDist);
    case runner_reach::base4_leg: return Const(RunnerMotionConstType::sld_bent_legHB_1BDist);
    case runner_reach::base4_head_first: return Const(RunnerMotionConstType::sld_head_firstHBDist);
    default: return -1.0f;
    }
}

float CeremonyTime(HomeIn_Ceremony ceremony) {
    switch (ceremony) {
    case HomeIn_Ceremony::Hammering: return Const(RunnerMotionConstType::HomeIn_Hammering_Ceremony_Time);
    case HomeIn_Ceremony::Clap: return Const(RunnerMotionConstType::HomeIn_Clap_Ceremony_Time);
    case HomeIn_Ceremony::Pointing: return Const(RunnerMotionConstType::HomeIn_Pointing_Ceremony_Time);
    case HomeIn_Ceremony::Uppercut: return Const(RunnerMotionConstType::HomeIn_Uppercut_Ceremony_Time);
    default: return 0.0f;
    }
}

// A uniform roll in [0, 100] above 50.
bool RollAboveHalf() { return engine::Random::Range(0.0f, 100.0f) > 50.0f; }

// Signed share of a half extent: clamped to [-1, 1], 0 at the centre.
float Blend(float value, float centre, float extent) {
    // An extent of zero or less gives 0 instead of a division by zero. With centre 0.5 and extent
    // 1.0 the half is 0.5, so a value of 0.9 gives 0.8 and a value of -0.2 is cut to -1.
    const float half = extent / 2.0f;
    if (half <= 0.0f) return 0.0f;
    if (value > centre) return std::clamp((value - centre) / half, 0.0f, 1.0f);
    if (value < centre) return -std::min((centre - value) / half, 1.0f);
    return 0.0f;
}

} // namespace

// Looked up on each call and possibly null, so the callers here test the result and fall back to
// defaults.
InfoContainer* runner_ref::mInfo() const { return Instance::INFO_CONTAINER; }

void RunnerAIMotion::SetInt(const std::string& name, int value) const {
    AniParamFunc::SetInt(runner ? runner->GetActor() : nullptr, name, value);
}

void RunnerAIMotion::SetBool(const std::string& name, bool value) const {
    AniParamFunc::SetBool(runner ? runner->GetActor() : nullptr, name, value);
}

void RunnerAIMotion::SetFloat(const std::string& name, float value) const {
    AniParamFunc::SetFloat(runner ? runner->GetActor() : nullptr, name, value);
}

int RunnerAIMotion::GetInt(const std::string& name) const {
    return AniParamFunc::GetInt(runner ? runner->GetActor() : nullptr, name);
}

// Pending triggers are cleared before the new one is set, so two quick calls do not leave both
// waiting. The callers write their ints, bools and floats first, because the trigger starts the
// motion that reads them.
void RunnerAIMotion::Fire(const std::string& name) const {
    Actor* actor = runner ? runner->GetActor() : nullptr;
    AniParamFunc::ClearTriggers(actor);
    AniParamFunc::SetTrigger(actor, name);
}

// The type none has no distance, so the last call leaves reachmotionDist at 0 and writes none to
// nEndType. Clearing onEndMotion lets SetReachMotion_ThrowBase choose again.
void RunnerAIMotion::Reset() {
    reachmotionDist = 0.0f;
    onEndMotion = false;
    SetReachMotion(runner_reach::none, false, false);
}

// Unforced, this only prepares the arrival: type and start distance are stored and nothing is
// played. Forced, it plays at once and leaves the distance at 0 unless isIncludeDist asks for it.
// A forced base4_normal without the distance also skips the ceremony choice, so RunEndDetail keeps
// its earlier value.
void RunnerAIMotion::SetReachMotion(runner_reach type, bool isForce, bool isIncludeDist) {
    SetInt(Param(atk_runner::nEndType), static_cast<int>(type));
    reachmotionDist = 0.0f;
    if (!isForce || isIncludeDist) {
        float distance = ReachDistance(type);
        // ReachDistance gave -1 for this type; SetHomeInDetail overwrites distance through its
        // reference, with 0.3 or with the length of the ceremony run.
        if (type == runner_reach::base4_normal) {
            const HomeIn_Ceremony ceremony = SetHomeInDetail(distance);
            SetInt(Param(atk_runner::RunEndDetail), static_cast<int>(ceremony));
        }
        if (distance >= 0.0f) reachmotionDist = distance;
    }
    if (isForce) {
        // nEndType must already be written at this point, since SetRunStepMotion reads it back to
        // pick the sliding sound.
        onEndMotion = true;
        SetRunStepMotion(runner_runstep::end, true);
    }
}

// Plays whatever type nEndType already holds. The argument replaces onEndMotion, so passing false
// lets a later throw change the arrival again.
void RunnerAIMotion::PlayReachMotion(bool applyEndMotion) {
    onEndMotion = applyEndMotion;
    SetRunStepMotion(runner_runstep::end, true);
}

// Unlike SetReachMotion, this leaves reachmotionDist and onEndMotion as they are, so a distance
// from an earlier choice stays in force.
void RunnerAIMotion::SetRunEndMotion(runner_reach reach, bool forcePlay) {
    SetInt(Param(atk_runner::nEndType), static_cast<int>(reach));
    if (forcePlay) SetRunStepMotion(runner_runstep::end, true);
}

// Each call puts the run blend back to 1 and 0.5, so a caller that wants other values must call
// SetRunBlend afterwards. Without forcePlay the parameters change but no trigger fires; the end
// step still plays its sound.
void RunnerAIMotion::SetRunStepMotion(runner_runstep runstep, bool forcePlay) {
    SetRunBlend(1.0f, 0.5f);
    SetBool(Param(atk_common::Advance), runner && runner->isAdvance());
    SetInt(Param(atk_runner::nRunStep), static_cast<int>(runstep));
    if (forcePlay) Fire(Param(atk_common::tRun));
    if (runstep != runner_runstep::end) return;
    CallBackManager* callbacks = Instance::CALLBACK_MANAGER;
    if (!callbacks) return;
    // The type comes from the animator, not from an argument, so it is the last one written by
    // SetReachMotion or SetRunEndMotion. Types not listed make no sound.
    switch (static_cast<runner_reach>(GetInt(Param(atk_runner::nEndType)))) {
    case runner_reach::base23_head_first:
    case runner_reach::base4_touch:
    case runner_reach::base4_head_first: callbacks->PlayEffectSound(Sound::RunnerSliding); break;
    case runner_reach::base23_leg:
    case runner_reach::base4_leg: callbacks->PlayEffectSound(Sound::DefenderSliding); break;
    default: break;
    }
}

// Home runs and walks are tried first. If they give none, the default arrivals serve only an
// advancing runner with isDefault set; a returning runner gets the common ones either way. The
// result is stored, not played.
void RunnerAIMotion::SetReachMotion_Distance(bool isDefault) {
    runner_reach motion = SetReachMotion_HR_BB();
    if (motion == runner_reach::none)
        motion = isDefault && runner && runner->isAdvance() ? SetReachMotion_Default() : SetReachMotion_Common();
    SetReachMotion(motion, false, false);
}

// A result of none means that no home run or walk arrival applies, and the caller goes on to its
// other choices. That includes a runner whose target is first base.
runner_reach RunnerAIMotion::SetReachMotion_HR_BB() {
    const InfoContainer* info = mInfo();
    if (!runner || !info) return runner_reach::none;
    const Match::HitResult result = info->hitResult;
    if (result != Match::HitResult::Balls && result != Match::HitResult::Homerun) return runner_reach::none;
    if (result == Match::HitResult::Balls) {
        const int role = static_cast<int>(runner->playerRole());
        // A walk moves these runners without a play only if each runner behind them is present.
        // Role minus 10 is the start base, so role 13 needs roles 11 and 12: with first base empty
        // he gets none and the ordinary choice follows. Role 11 and the batter need no such check.
        if (role == 12 || role == 13)
            for (int behind = 11; behind < role; ++behind)
                if (!Instance::GetRunner(static_cast<E_PLAYER_POSITION>(behind))) return runner_reach::none;
    }
    switch (runner->targetBase()) {
    case MBaseType::Base2:
    case MBaseType::Base3: return runner_reach::base23_normal;
    case MBaseType::BaseH: return runner_reach::base4_normal;
    default: return runner_reach::none;
    }
}

// Second, third and home are settled by the steal flag alone. Only first base goes on to the hit
// type, and any other target gives base1_normal.
runner_reach RunnerAIMotion::SetReachMotion_Default() {
    if (!runner) return runner_reach::none;
    const bool steal = runner->isSteal();
    switch (runner->targetBase()) {
    case MBaseType::Base2:
    case MBaseType::Base3: return steal ? runner_reach::base23_head_first : runner_reach::base23_normal;
    case MBaseType::BaseH: return steal ? runner_reach::base4_head_first : runner_reach::base4_normal;
    case MBaseType::Base1: break;
    default: return runner_reach::base1_normal;
    }
    if (steal) return runner_reach::base1_normal;
    const InfoContainer* info = mInfo();
    const HITBALL_CATCH_TYPE catchType = info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
    const float lr = info ? info->LRValue : 0.0f;
    const bool curve = runner->curvedMove();
    switch (catchType) {
    case HITBALL_CATCH_TYPE::EasyOutfieldFly_Long:
    case HITBALL_CATCH_TYPE::HardOutfieldFly:
    case HITBALL_CATCH_TYPE::OutfieldHit_Short:
    case HITBALL_CATCH_TYPE::OutfieldHit_Long: {
        if (lr > 0.0f) return runner_reach::base1_break;
        const engine::Vector3 base = Utility::GetBasePos(MBaseType::Base1);
        const float runTime = AIFunc::CalcExpectedRunTime(runner, runner->FootPos(), base, false, false);
        // The over-return motions need a curved run and more than two seconds in hand over the
        // defence. With an expected run of 1.5 s, a defence time of 4.0 s passes the limit of 3.5
        // s and a random roll picks one of the two; at 3.0 s the result is base1_break.
        if (Utility::GetDefenseExpectTimeFromNow(MBaseType::Base1, runner->isForce()) > runTime + 2.0f && curve)
            return RollAboveHalf() ? runner_reach::base1_over_return_2 : runner_reach::base1_over_return_1;
        return runner_reach::base1_break;
    }
    default:
        if (!curve) return runner_reach::base1_normal;
        if (lr > 0.0f) return runner_reach::base1_break;
        return RollAboveHalf() ? runner_reach::base1_over_return_1 : runner_reach::base1_over_return_2;
    }
}

// The closer arrivals: sliding by leg into second, third and home, but a run to first ends in
// base1_compete_2 when advancing and base1_break when returning. An unset target falls into the
// base23_leg case.
runner_reach RunnerAIMotion::SetReachMotion_Common() {
    if (!runner) return runner_reach::none;
    switch (runner->targetBase()) {
    case MBaseType::Base1: return runner->isAdvance() ? runner_reach::base1_compete_2 : runner_reach::base1_break;
    case MBaseType::BaseH: return runner_reach::base4_leg;
    default: return runner_reach::base23_leg;
    }
}

// Swaps the prepared arrival for a head-first or touching one when a throw goes to the base.
// Stealing runners, runners already in their end motion and the batter advancing to first keep
// what they have. A runner returning to first is not excluded and takes base23_head_first, like
// those at second and third.
void RunnerAIMotion::SetReachMotion_ThrowBase() {
    if (!runner || runner->isSteal() || onEndMotion) return;
    if (runner->playerRole() == E_PLAYER_POSITION::ePP_BATTER && runner->isAdvance() &&
        runner->targetBase() == MBaseType::Base1)
        return;
    SetReachMotion(runner->targetBase() == MBaseType::BaseH ? runner_reach::base4_touch : runner_reach::base23_head_first,
                   false, false);
}

// A fallback for a runner who arrives with nothing chosen: it plays the plain arrival at once. A
// positive event value or end type means that another motion has been set, and then it does
// nothing.
void RunnerAIMotion::SetReachmotion_BaseReach() {
    if (!runner || runner->targetBase() != runner->reserveBase() || runner->isOut()) return;
    if (GetInt(Param(atk_runner::nRunnerEventValue)) > 0 || GetInt(Param(atk_runner::nEndType)) > 0) return;
    int base = static_cast<int>(runner->targetBase());
    // With no start distance prepared, an advancing runner is judged by the base after his current
    // one, not by his target. At first with third as target, the number is 2 and the motion is the
    // one for second.
    if (runner->isAdvance() && reachmotionDist == 0.0f) base = static_cast<int>(runner->currentBase()) + 1;
    runner_reach motion = runner_reach::none;
    switch (base) {
    case 1: motion = runner_reach::base1_normal; break;
    case 2:
    case 3: motion = runner_reach::base23_normal; break;
    case 4: motion = runner_reach::base4_normal; break;
    default: return;
    }
    // Forced and without distance, so reachmotionDist ends at 0 and onEndMotion becomes true,
    // which shuts out a later throw motion.
    SetReachMotion(motion, true, false);
}

// Picks a home-in ceremony that fits into the time before the defence can reach home, and returns
// the distance at which it must start. The distance is 0.3 when no ceremony is chosen.
HomeIn_Ceremony RunnerAIMotion::SetHomeInDetail(float& motionActDist) {
    motionActDist = 0.3f;
    if (!runner || !runner->runnerMove()) return HomeIn_Ceremony::none;
    // Seconds left over after he arrives, plus a fixed allowance: with 6.0 s for the defence and
    // 2.5 s still to run, 3.5 s plus the constant. The mover test above matters because
    // moveRemainTime gives -1 without a mover, which would add a second here.
    const float spare = Utility::GetDefenseExpectTimeFromNow(MBaseType::BaseH, false) - runner->moveRemainTime() +
                        ODefine::HomeIn_Ceremony_Extra_Time;
    const InfoContainer* info = mInfo();
    const int catchType = info ? static_cast<int>(info->hitBallCatchType) : 0;
    const int outs = info ? info->outCount : 0;
    auto fits = [spare](HomeIn_Ceremony c) { return spare > CeremonyTime(c); };
    HomeIn_Ceremony chosen = HomeIn_Ceremony::none;
    // The groups compare the raw numbers of HITBALL_CATCH_TYPE, so reordering that enum changes
    // the ceremonies. Missing info counts as type 0 with no outs and lands in this first group,
    // where two outs rule out any ceremony.
    if (catchType <= 6) {
        if (outs < 2) {
            if (fits(HomeIn_Ceremony::Hammering))
                chosen = HomeIn_Ceremony::Hammering;
            else if (fits(HomeIn_Ceremony::Uppercut))
                chosen = HomeIn_Ceremony::Uppercut;
        }
    } else if (catchType <= 9) {
        // In the middle group only Uppercut is possible: with no outs, or with one out and nobody
        // in the first-base runner's role.
        const bool noFirst = !Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B);
        if (fits(HomeIn_Ceremony::Uppercut) && (outs == 0 || (outs == 1 && noFirst))) chosen = HomeIn_Ceremony::Uppercut;
    } else {
        // The order of this list is the priority; the first ceremony that fits wins, even if a
        // later one would fit too.
        for (HomeIn_Ceremony c : {HomeIn_Ceremony::Pointing, HomeIn_Ceremony::Clap, HomeIn_Ceremony::Uppercut}) {
            if (fits(c)) {
                chosen = c;
                break;
            }
        }
    }
    // The ceremony starts as far from home as he runs during it: at speed 7 and a time of 1.2 s,
    // 8.4. Without a run path the ceremony is still returned, but the distance stays 0.3.
    if (chosen != HomeIn_Ceremony::none && runner->runPath()) motionActDist = runner->runPath()->runSpeed * CeremonyTime(chosen);
    return chosen;
}

// The details of the pitch are written before SetHitStepParameter, which fires the trigger. A step
// outside the switch updates nHitStep and the pitch parameters but fires nothing.
void RunnerAIMotion::OnBatterHitStepMotion(batter_hitstep hitstep) {
    const InfoContainer* info = mInfo();
    SetInt(Param(atk_batter::nHitStep), static_cast<int>(hitstep));
    if (info) {
        SetInt(Param(atk_batter::nStrikeZone), static_cast<int>(info->strikezoneType));
        SetInt(Param(atk_batter::nSwing), static_cast<int>(info->swingType));
        SetBool(Param(atk_batter::bBunt), info->isBuntReady);
    }
    const bool isHit = info && info->isHit;
    switch (hitstep) {
    case batter_hitstep::wait: SetHitStepParameter(false, false, false); break;
    case batter_hitstep::ready: SetHitStepParameter(true, false, false); break;
    case batter_hitstep::hit:
    case batter_hitstep::swing: SetHitStepParameter(true, isHit, false); break;
    case batter_hitstep::cancel: {
        bool outside = false;
        if (info && Instance::BALL_MANAGER) {
            const float x = Instance::BALL_MANAGER->splineZeroPos.x;
            const float centre = info->StrikeZoneCenter().x;
            const float half = info->StrikeZoneSize().width / 2.0f;
            // Only one edge of the zone counts, chosen by the batter's hand. With centre 0 and
            // width 0.5, a ball at x = 0.3 sets the flag for a left-hander but not for a
            // right-hander, who needs x below -0.25.
            outside = runner && runner->isLeftHand() ? x > centre + half : x < centre - half;
        }
        SetInt(Param(atk_batter::nBatterValue), outside ? 1 : 0);
        SetHitStepParameter(true, false, false);
        break;
    }
    default: break;
    }
}

void RunnerAIMotion::SetHitStepParameter(bool ready, bool hit, bool) {
    SetBool(Param(atk_batter::bReady), ready);
    SetBool(Param(atk_batter::bHit), hit);
    Fire(Param(atk_common::tCurrBatter));
}

// Returns the swing and the zone through the two reference parameters and writes the blend floats
// as a side effect; no trigger is fired here.
void RunnerAIMotion::GetHitSwingMotion(bool isBunt, engine::Vector3 hitPos, batter_swing& swingType,
                                       strikezoneArea& zoneType) {
    const InfoContainer* info = mInfo();
    const engine::Vector3 centre = info ? info->StrikeZoneCenter() : engine::Vector3();
    const engine::Rect size = info ? info->StrikeZoneSize() : engine::Rect();
    const float blendX = Blend(hitPos.x, centre.x, size.width);
    const float blendY = Blend(hitPos.y, centre.y, size.height);
    SetFloat(Param(runner_blend::fHitBlendX), blendX);
    SetFloat(Param(runner_blend::fHitBlendY), blendY);
    zoneType = strikezoneArea::mid_center;
    const float deadX = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_X);
    const float deadY = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_Y);
    // The zone stays mid_center only while both blends are inside their dead zones. One axis
    // outside is enough to look up the grid, where the other axis may still fall in its middle
    // band.
    if (std::fabs(blendX) > deadX || std::fabs(blendY) > deadY)
        zoneType = GetHitBlendXYIndex(blendX, blendY, runner && runner->isLeftHand());
    if (info && info->isHit) {
        if (info->isFoul) {
            swingType = GetHutSwingType(isBunt);
        } else {
            swingType = GetHitSwingType(runner, zoneType, isBunt);
            // Home run swings are returned with the middle zone, whatever the ball's position
            // gave; the blend floats already written keep the real position.
            if (swingType == batter_swing::hit_homerun_1 || swingType == batter_swing::hit_homerun_2)
                zoneType = strikezoneArea::mid_center;
        }
    } else if (info && info->isHitByPitch) {
        swingType = batter_swing::hit_normal;
    } else {
        swingType = GetHutSwingType(isBunt);
    }
}

// Numbers a three-by-three grid from 1 to 9, with the high row first, so the strikezoneArea values
// must keep that order. With dead zones of 0.2, blends of 0.6 and -0.4 give column 3 and row 2,
// hence 9. A blend exactly at the positive limit counts as outside, one exactly at the negative
// limit as middle.
strikezoneArea RunnerAIMotion::GetHitBlendXYIndex(float blendX, float blendY, bool) const {
    const float deadX = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_X);
    const float deadY = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_Y);
    const int column = blendX < -deadX ? 1 : (blendX >= deadX ? 3 : 2);
    const int row = blendY < -deadY ? 2 : (blendY >= deadY ? 0 : 1);
    return static_cast<strikezoneArea>(row * 3 + column);
}

// The order decides: a bunt comes before everything, then a big home run with a random choice of
// its two swings, then the distance limit for the power swing. Without info the result is
// hit_normal.
batter_swing RunnerAIMotion::GetHitSwingType(RunnerAI*, strikezoneArea, bool isBunt) {
    if (isBunt) return batter_swing::bunt_swing;
    const InfoContainer* info = mInfo();
    if (info && info->IsBigHomeRun()) return RollAboveHalf() ? batter_swing::hit_homerun_2 : batter_swing::hit_homerun_1;
    if (info && info->impactDistance >= GameGlobal::bigHitDistance) return batter_swing::hit_power;
    return batter_swing::hit_normal;
}

// Separates swings below two strikes from those at two or more, where the _out variants become
// possible. Missing info is treated as fewer than two strikes and no foul, giving bunt_miss or
// miss.
batter_swing RunnerAIMotion::GetHutSwingType(bool isBunt) const {
    const InfoContainer* info = mInfo();
    const bool foul = info && info->isFoul;
    if (!info || info->strikeCount < 2) {
        if (isBunt) return foul ? batter_swing::bunt_foul : batter_swing::bunt_miss;
        return batter_swing::miss;
    }
    if (isBunt) return info->isHit ? batter_swing::bunt_foul : batter_swing::bunt_out;
    return foul ? batter_swing::miss : batter_swing::miss_out;
}

void RunnerAIMotion::SetRunBlend(float accel, float direction) {
    SetFloat(Param(atk_runner::fAccelBlend), accel);
    SetFloat(Param(atk_runner::fDirectionBlend), direction);
}

void RunnerAIMotion::SetRunCastType(RunCastType castType, bool isAdvance) {
    SetInt(Param(atk_runner::nCastType), static_cast<int>(castType));
    SetBool(Param(atk_common::Advance), isAdvance);
}

// While the event value is positive, SetReachmotion_BaseReach plays no fallback arrival, so an
// event blocks it until the parameter is set back.
void RunnerAIMotion::SetRunEventAction(runner_event action, int value) {
    SetInt(Param(atk_runner::nRunnerEventValue), static_cast<int>(action));
    SetInt(Param(atk_runner::nRunnerValue), value);
    Fire(Param(atk_runner::tRunnerEvent));
}

void RunnerAIMotion::SetLeadAction(int typeNum) {
    SetInt("LeadType", typeNum);
    Fire("tLead");
}

void RunnerAIMotion::SetClearBatterBoxMotion(Batter_ClearBox clearType) {
    if (!runner || runner->playerRole() != E_PLAYER_POSITION::ePP_BATTER) return;
    SetInt(Param(atk_common::nEventType), 9);
    SetInt(Param(atk_common::nEventDetailType), static_cast<int>(clearType));
    Fire(Param(atk_common::tEvent));
}

// Turns the signed angle between the catch point and his target base, seen from his feet, into a
// mirror flag and a share of a half turn: -90 degrees gives mirrored and 0.5. Without a catch
// manager the origin stands in for the catch point.
void RunnerAIMotion::SetHalfWayLookBlend() {
    if (!runner) return;
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const DHitCatchManager* catches = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
    const engine::Vector3 self = runner->FootPos();
    const engine::Vector3 toCatch = (catches ? catches->CatchPos() : engine::Vector3()) - self;
    const engine::Vector3 toBase = Utility::GetBasePos(runner->targetBase()) - self;
    const float angle = CalculateUtility::GetAngleXZ(toCatch, toBase);
    SetBool(Param(atk_common::bMirror), angle < 0.0f);
    SetFloat(Param(runner_blend::LookDirBlend), std::fabs(angle) / 180.0f);
}

} // namespace Vark::Mechanism
