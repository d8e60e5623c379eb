/*
 * Prepares a fielder to receive a throw: it gathers the facts of the throw into Info, picks a
 * catch motion row and pushes that row's timings to the receiver. The three Setup variants start
 * with Reset, so a setup that returns early leaves a cleared Info and SetupDone false. A planned
 * or rounding throw chooses its row through DThrowCatchFunc::SelectMotion, which matches Info
 * against the condition table, while a networked throw brings the row number with it. The order is
 * fixed: fill Info, choose MotionInfo, then SetupMotion, since each step reads what the one before
 * it wrote.
 */
#include "mechanism/fielding/DThrowCatchManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/THROW_CATCH_NO_TBL_PARAM.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/types/EventDefenderThrow.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/MotionConditionTypes.h"

#include <vector>

namespace Vark::Mechanism {

DPlayer* DThrowCatchManager::Player() const { return Info.Player.Get(); }

namespace {

using engine::Vector3;

// Without a scene object the player is taken to look from his foot position toward the world
// origin.
Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (Vector3() - player->GetFootStepPos()).Normalized();
}

// p = 1: the flag must be set; p = 0: clear; other values pass.
bool FlagCondition(int p, bool flag) { return p == 1 ? flag : (p == 0 ? !flag : true); }

// Unlike FlagCondition, no value of p switches this test off: 1 demands the direction and any
// other value demands a different one. A Dir of None therefore fails with p = 1 and passes with p
// = 0.
bool DirIs(DEFENSE_DIRECTION dir, DEFENSE_DIRECTION want, int p) { return p == 1 ? dir == want : dir != want; }

bool IsWideFront(DEFENSE_DIRECTION d) {
    return d == DEFENSE_DIRECTION::Front || d == DEFENSE_DIRECTION::Front_ForeHand ||
           d == DEFENSE_DIRECTION::Front_BackHand;
}

// Tests one condition of a table row against the catch. The caller must have set c.Player, because
// some cases dereference the receiver unchecked. Unknown condition types pass, so they never
// exclude a row.
bool ConditionPasses(const DThrowCatchInfo& c, THROW_CATCH_CONDITION_TYPE type, int p) {
    using Condition = THROW_CATCH_CONDITION_TYPE;
    const DPlayer* receiver = c.Player.Get();
    switch (type) {
    case Condition::Front: return DirIs(c.Dir, DEFENSE_DIRECTION::Front, p);
    case Condition::Back: return DirIs(c.Dir, DEFENSE_DIRECTION::Back, p);
    case Condition::ForeHand: return DirIs(c.Dir, DEFENSE_DIRECTION::ForeHand, p);
    case Condition::BackHand: return DirIs(c.Dir, DEFENSE_DIRECTION::BackHand, p);
    // The parameter is in milliseconds, the times in seconds. With p = 400, an animation start of
    // 12.0 and an action time of 12.5 leave 0.5 s, which is at least 0.4, so the row passes.
    case Condition::MinCatchTime: return c.ActionTime - c.CatchAnimationStartTime >= static_cast<float>(p) / 1000.0f;
    case Condition::OnBaseCatch: return FlagCondition(p, c.OnBaseCatch);
    case Condition::RunCatch: return FlagCondition(p, c.RunCatch);
    case Condition::TossCatch: return FlagCondition(p, c.tossCatch);
    // TimeDiffWithRunner stays at the largest float when there is no runner to compare with, so
    // rows with this limit then drop out.
    case Condition::RunnerReachRemainTimeMax: return c.TimeDiffWithRunner <= static_cast<float>(p) / 1000.0f;
    case Condition::HeightMin: return c.Height >= static_cast<float>(p);
    case Condition::HeightMax: return c.Height <= static_cast<float>(p);
    case Condition::Relay: return FlagCondition(p, c.TargetBase == MBaseType::Relay);
    case Condition::TagReadyCatch:
        // A running catch fails here whatever p is, even for values that would otherwise switch
        // the test off.
        if (c.RunCatch) return false;
        return p == 1 ? c.tagNeed : (p == 0 ? !c.tagNeed : true);
    case Condition::DoublePlay2B: return p != 1 || c.TargetBase == MBaseType::Base2;
    case Condition::Base1Front:
    case Condition::Base1Back: {
        if (p != 1) return true;
        float angle = 0.0f;
        // Places the line from second to first base relative to where the receiver looks. Front
        // and backhand count as Base1Front, back and forehand as Base1Back.
        const DEFENSE_DIRECTION d = DPlayerFunc::CalcDirection_Narrow_Side(
            Facing(receiver), receiver->isLeftHand(), Utility::GetBasePos(MBaseType::Base1) - Utility::GetBasePos(MBaseType::Base2), angle);
        if (type == Condition::Base1Front) return d == DEFENSE_DIRECTION::Front || d == DEFENSE_DIRECTION::BackHand;
        return d == DEFENSE_DIRECTION::Back || d == DEFENSE_DIRECTION::ForeHand;
    }
    // Only 1 to 4 name a base to compare with; a parameter outside that range accepts any target.
    case Condition::Base: return p < 1 || p > 4 || c.TargetBase == static_cast<MBaseType>(p);
    case Condition::OriginalFeetBackCatch: return FlagCondition(p, receiver->IsOriginalFeetBaseCover());
    // DetailDir is None for a catch that is not on the run, so such a catch fails with p = 1 and
    // passes with any other value.
    case Condition::WideFront: return p == 1 ? IsWideFront(c.DetailDir) : !IsWideFront(c.DetailDir);
    case Condition::BackBackHand:
        return p == 1 ? c.DetailDir == DEFENSE_DIRECTION::Back_BackHand : c.DetailDir != DEFENSE_DIRECTION::Back_BackHand;
    default: return true;
    }
}

} // namespace

// DetailDir is cleared too: only a running catch sets it, and a later catch must not be matched
// against an earlier throw's direction.
void DThrowCatchInfo::Init() {
    // Both values are saved across the whole-object assignment, which would otherwise put them
    // back to their defaults. The other fields do return to them, MotionInfo to null included.
    const float height = Height;
    const BallAttachType attach = AttachType;
    *this = DThrowCatchInfo();
    Height = height;
    AttachType = attach;
}

// Picks the row for a catch: fixed rows for rounding and missed catches, otherwise the passing
// condition row with the lowest Priority. Equal priorities are settled by a random draw, so the
// same input can give different motions. Null comes back when there is no receiver.
const DThrowCatchMotionInfo* DThrowCatchFunc::SelectMotion(const DThrowCatchInfo* catchInfo) {
    if (!catchInfo || !catchInfo->Player) return nullptr;
    using Fixed = THROW_CATCH_NO_TBL_PARAM;
    // Rounding is tested before a miss and skips the condition table, so a throw with both flags
    // set gets the rounding motion.
    if (catchInfo->isRounding) return DThrowCatchMotionInfoTBL::GetData(static_cast<int>(Fixed::Rounding));
    if (catchInfo->catchMiss) {
        const Fixed miss = catchInfo->TargetBase == MBaseType::Base1 ? Fixed::CatchMiss_1B : Fixed::CatchMiss;
        return DThrowCatchMotionInfoTBL::GetData(static_cast<int>(miss));
    }
    // Starting bound for Priority: a row above 10000 can never be chosen.
    int best = 10000;
    std::vector<const DThrowCatchMotionCondition*> found;
    for (const DThrowCatchMotionCondition& row : DThrowCatchMotionConditionTBL::GetData()) {
        bool pass = true;
        // Count is clamped to both array sizes and to zero, so a wrong count cannot read past the
        // arrays. A row left with no conditions passes for every catch.
        const size_t n = std::min({static_cast<size_t>(std::max(row.Count, 0)), row.ConditionType.size(),
                                   row.ConditionParam.size()});
        for (size_t i = 0; i < n && pass; ++i) pass = ConditionPasses(*catchInfo, row.ConditionType[i], row.ConditionParam[i]);
        // Lower Priority wins. With passing rows of priority 5, 3, 3 and 7, the 5 opens the list,
        // the first 3 clears it, the second 3 joins, and the 7 is skipped, leaving two candidates
        // for the draw.
        if (!pass || row.Priority > best) continue;
        if (row.Priority < best) {
            best = row.Priority;
            found.clear();
        }
        found.push_back(&row);
    }
    // Row 2 stands in both when no condition row passes and when the chosen row names a motion
    // that does not exist.
    const DThrowCatchMotionInfo* fallback = DThrowCatchMotionInfoTBL::GetData(2);
    if (found.empty()) return fallback;
    const DThrowCatchMotionCondition* chosen =
        found.size() == 1 ? found.front() : found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
    const DThrowCatchMotionInfo* motion = DThrowCatchMotionInfoTBL::GetData(chosen->Result);
    return motion ? motion : fallback;
}

// The constructor calls this too, so the motion table is read as soon as a manager is built. Row 1
// must be set after Init, which clears MotionInfo.
void DThrowCatchManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info.Init();
    Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(1);
}

void DThrowCatchManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime, bool onBaseCatch,
                               bool throwWide, bool toEndMotion, bool tossCatch) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player || !DefenseInfo->Target) return;
    // The naming flips here: the plan's Target is the receiver and becomes Info.Player, while the
    // plan's Player is the thrower.
    DPlayer* receiver = DefenseInfo->Target.Get();
    DPlayer* thrower = DefenseInfo->Player.Get();
    Info.Player = receiver;
    Info.ThrowPlayer = thrower;
    Info.CatchAnimationStartTime = DefenseInfo->ActionStartTime;
    // The two times start out equal, but SetActionTime later moves only ActionTime, while Time()
    // goes on reporting ReachTime.
    Info.ActionTime = Info.ReachTime = DefenseInfo->GetReachTime(CurTime);
    Info.TargetBase = DefenseInfo->Base;
    Info.Dist = Vector3::Distance(receiver->GetFootStepPos(), thrower->GetFootStepPos());
    Info.OnBaseCatch = onBaseCatch;
    Info.throwWide = throwWide;
    Info.RunCatch = DefenseInfo->ThrowTargetRunCatch;
    Info.tagNeed = DefenseInfo->tagNeed;
    Info.tossCatch = tossCatch;
    const RunnerAI* lead = AIFunc::GetBaseAheadRunner(Info.TargetBase, false);
    const bool left = receiver->isLeftHand();
    const Vector3 base = Utility::GetBasePos(Info.TargetBase);
    const Vector3 foot = receiver->GetFootStepPos();
    const Vector3 throwFoot = thrower->GetFootStepPos();
    // Dir has three sources: a running catch also fills DetailDir, an ordinary catch is judged
    // from the base, and a tag on the base is judged toward the runner. In the tag case without a
    // runner model Dir stays None.
    if (Info.RunCatch) {
        Info.Dir = DPlayerFunc::CalcDirection(foot, base, left, throwFoot - base);
        Info.DetailDir = DPlayerFunc::CalcDirection_ThrowCatchWide(foot, base, left, throwFoot - base);
    } else if (!(Info.OnBaseCatch && Info.tagNeed)) {
        Info.Dir = DPlayerFunc::CalcDirection(foot - base, left, throwFoot - base);
    } else if (lead && lead->model()) {
        float angle = 0.0f;
        Info.Dir = DPlayerFunc::CalcDirection_Tag(lead->FootPos() - foot, left, throwFoot - foot, angle);
    }
    // Positive when the ball arrives before the runner. If he needs 1.2 s and the ball is due at
    // 10.9 with the clock at 10.0, the result is 1.2 - 0.9 = 0.3. It must be known before
    // SelectMotion, which filters rows by it.
    if (lead && lead->model())
        Info.TimeDiffWithRunner =
            AIFunc::CalcExpectedRunTime(lead, lead->FootPos(), Utility::GetBaseNearPos(Info.TargetBase), false, false) -
            (Info.ReachTime - CurTime);
    receiver->SetParameterBool("ThrowCatchToEndMotion", toEndMotion);
    SelectMotion();
    SetupMotion();
    SetupDone = true;
}

// Prepares a throw passed around between fielders, with no target base and no runner involved. The
// receiver's motion is applied at once, and PlayDone is set together with SetupDone.
void DThrowCatchManager::Setup_Rounding(DPlayer* player, DPlayer* pThrow, float throwStartTime) {
    Reset();
    if (!player || !pThrow) return;
    Info.Player = player;
    Info.ThrowPlayer = pThrow;
    Info.Dist = Vector3::Distance(player->GetFootStepPos(), pThrow->GetFootStepPos());
    // Flight time grows with distance but never falls below the minimum, so two fielders standing
    // close together still get a usable catch time.
    const float t = std::max(DDefine::Rounding_Speed_Min_Time, Info.Dist / DDefine::Rounding_Speed_Devider);
    Info.ActionTime = Info.ReachTime = throwStartTime + t;
    Info.isRounding = true;
    SelectMotion();
    SetupMotion();
    SetupDone = true;
    PlayDone = true;
}

// Rebuilds the catch from a received event. Positions and handedness come from the local players,
// while times, flags and the motion row come from the event.
void DThrowCatchManager::Setup_By_Network(const EventDefenderThrow& eThrow) {
    Reset();
    if (!dManager) return;
    const auto roleOk = [](E_PLAYER_POSITION r) {
        return r >= E_PLAYER_POSITION::ePP_P && r <= E_PLAYER_POSITION::ePP_RF;
    };
    // The roles arrive as data, so they are range-checked before they are used to look up players.
    if (!roleOk(eThrow.throwPlayerRole) || !roleOk(eThrow.throwTargetRole)) return;
    DPlayer* thrower = dManager->GetDPlayer(eThrow.throwPlayerRole);
    DPlayer* receiver = dManager->GetDPlayer(eThrow.throwTargetRole);
    if (!thrower || !receiver) return;
    Info.Player = receiver;
    Info.ThrowPlayer = thrower;
    Info.ActionTime = Info.ReachTime = eThrow.fBallStartTime + eThrow.fBallReachTime;
    Info.TargetBase = eThrow.targetBase;
    Info.Dist = Vector3::Distance(receiver->GetFootStepPos(), thrower->GetFootStepPos());
    Info.OnBaseCatch = eThrow.bOnBaseCatch;
    Info.throwWide = eThrow.bThrowWide;
    Info.RunCatch = eThrow.bTargetRunCatch;
    // Not on the wire: the receiver tags the runner coming to the base unless he is forced there,
    // as the sender's plan of the throw has it from the same runners.
    const RunnerAI* lead = AIFunc::GetBaseAheadRunner(Info.TargetBase, false);
    Info.tagNeed = lead && !lead->isForce() && !lead->isOut() && !lead->isScore() && !lead->isBaseReach();
    if (Info.RunCatch) {
        const Vector3 base = Utility::GetBasePos(Info.TargetBase);
        const Vector3 foot = receiver->GetFootStepPos();
        const Vector3 throwFoot = thrower->GetFootStepPos();
        float angle = 0.0f;
        Info.Dir = DPlayerFunc::CalcDirection(foot - base, receiver->isLeftHand(), throwFoot - base);
        Info.DetailDir =
            DPlayerFunc::CalcDirection_ThrowCatchWide(foot - base, receiver->isLeftHand(), throwFoot - base, angle);
    }
    // The sender's row is taken as it is instead of calling SelectMotion, whose random draw could
    // pick another motion here. An unknown number falls back to row 1.
    Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(eThrow.catchMotionParameter);
    if (!Info.MotionInfo) Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(1);
    SetupMotion();
    SetupDone = true;
}

void DThrowCatchManager::SelectMotion() { Info.MotionInfo = DThrowCatchFunc::SelectMotion(&Info); }

// Applies MotionInfo to the receiver. With no row, only the ThrowCatchType parameter is written,
// as 0, and his state and timers stay as they were.
void DThrowCatchManager::SetupMotion() {
    DPlayer* receiver = Info.Player.Get();
    if (!receiver) return;
    int v = 0;
    if (const DThrowCatchMotionInfo* m = Info.MotionInfo) {
        v = m->ParameterValue;
        receiver->SetThrowCatchState(true);
        receiver->SetStateParameter(v);
        // These end times are computed from ActionTime now, so a later SetActionTime does not move
        // them; SetupMotion has to run again for that.
        receiver->SetCatchDelayEndTime(Info.ActionTime + m->DelayTime);
        receiver->SetEndMotionTime(Info.ActionTime + m->EndMotionTime);
        receiver->SetThrowCatchToThrowMotionEndTime(Info.ActionTime + DDefine::Throw_Catch_Delay);
        Info.AttachType = m->AttachToHand ? BallAttachType::Hand : BallAttachType::Glove;
    }
    receiver->SetParameter("ThrowCatchType", v);
}

} // namespace Vark::Mechanism
