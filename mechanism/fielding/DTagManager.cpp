/*
 * Prepares a tag play: picks the runner to tag, works out on which side of the fielder the tag
 * falls and chooses the motion for it. Setup finds the runner itself, while Setup_By_Network is
 * told which one and may be given the motion. SetDetail then runs angle, tag side and motion in
 * that order, each step reading what the previous one stored in Info. CheckTag tells later whether
 * the chosen runner is still the right one.
 */
#include "mechanism/fielding/DTagManager.h"

#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/MotionConditionTypes.h"

#include <cmath>

namespace Vark::Mechanism {

DPlayer* DTagManager::Player() const { return Info.Player.Get(); }

namespace {

using engine::Vector3;

Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    // Without a scene model the fielder is taken to face the world origin.
    return (Vector3() - player->GetFootStepPos()).Normalized();
}

// A parameter of 1 demands the wanted side; any other value demands that it is not that side.
bool DirCondition(TAG_TYPE dir, TAG_TYPE want, int p) { return p == 1 ? dir == want : dir != want; }

} // namespace

const DTagCastMotionInfo* DTagFunc::SelectMotion(const DTagInfo* tagInfo) {
    if (!tagInfo || !tagInfo->Player) return nullptr;
    using Condition = TAG_CAST_CONDITION_TYPE;
    // Rows are tried in table order and the first one whose conditions all hold wins, so specific
    // rows must stand before general ones. A row with no conditions matches any tag.
    for (const DTagCastMotionCondition& row : DTagCastMotionConditionTBL::GetData()) {
        bool pass = true;
        // The count is limited to what both lists really hold, and a negative one becomes 0, so
        // the loop cannot read past either list.
        const size_t n = std::min({static_cast<size_t>(std::max(row.Count, 0)), row.ConditionType.size(),
                                   row.ConditionParam.size()});
        for (size_t i = 0; i < n && pass; ++i) {
            const int p = row.ConditionParam[i];
            switch (row.ConditionType[i]) {
            case Condition::ForeHand: pass = DirCondition(tagInfo->Dir, TAG_TYPE::ForeHandTag, p); break;
            case Condition::Front: pass = DirCondition(tagInfo->Dir, TAG_TYPE::FrontTag, p); break;
            case Condition::BackHand: pass = DirCondition(tagInfo->Dir, TAG_TYPE::BackHandTag, p); break;
            // Both height limits are inclusive: a height of 50 passes a minimum of 50 and a
            // maximum of 50.
            case Condition::HeightMin: pass = !(tagInfo->Height < static_cast<float>(p)); break;
            case Condition::HeightMax: pass = !(tagInfo->Height > static_cast<float>(p)); break;
            default: break;
            }
        }
        if (pass) return DTagCastMotionInfoTBL::GetData(row.Result);
    }
    return DTagCastMotionInfoTBL::GetData(1);
}

bool DTagManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime) {
    // The flags are cleared one by one because Reset would also forget the tag already made, which
    // the check below needs.
    SetupDone = false;
    PlayDone = false;
    Info.TagOut = false;
    if (!DefenseInfo || !DefenseInfo->Player) return false;
    // These fields are written before a runner is found, so after a false result Info mixes new
    // values with an old TargetRunner. On success the tag side and motion still need SetDetail.
    Info.Player = DefenseInfo->Player;
    Info.Start_Pos = Info.Player->GetFootStepPos();
    Info.StartTime = CurTime;
    Info.Base = DefenseInfo->Base;
    Info.Time = DefenseInfo->StartTime + DefenseInfo->ReachTime;
    RunnerAI* runner = AIFunc::GetBaseAheadRunner(Info.Base, false);
    // A runner already tagged at the base is left to the call on that tag.
    const bool tagged = runner && runner == taggedRunner && Info.Base == taggedBase;
    if (runner && !runner->isForce() && !tagged) {
        Info.TargetRunner = runner;
        Info.End_Pos = Utility::GetBasePos(Info.Base);
        SetupDone = true;
        return true;
    }
    SetupDone = false;
    PlayDone = false;
    Info.TagOut = false;
    return false;
}

void DTagManager::Setup_By_Network(DPlayer* player, MBaseType targetBase, E_PLAYER_POSITION tagTargetPlayer,
                                   float StartTime, float endTime, int motionParameter) {
    SetupDone = false;
    PlayDone = false;
    Info.TagOut = false;
    RunnerAI* runner = Instance::GetRunner(tagTargetPlayer);
    if (!player || !runner) return;
    Info.Player = player;
    Info.Start_Pos = player->GetFootStepPos();
    Info.StartTime = StartTime;
    Info.Time = endTime;
    Info.Base = targetBase;
    Info.TargetRunner = runner;
    Info.End_Pos = Utility::GetBasePos(targetBase);
    Info.motionInfo = DTagCastMotionInfoTBL::GetData(motionParameter);
    // A motion found in the table is taken as it is, and Dir, TagAngle and NeedRotate then keep
    // their earlier values. They are worked out here only when the table has no such row.
    if (!Info.motionInfo) SetDetail();
    SetupDone = true;
}

void DTagManager::SetDetail() {
    if (!Info.Player || !Info.TargetRunner) return;
    Vector3 f = Facing(Info.Player.Get());
    f.y = 0.0f;
    // The runner's direction is taken from the base, where the tag run ends, and not from where
    // the fielder stands now. Height is dropped from both vectors, leaving a ground angle.
    Vector3 r = Info.TargetRunner->FootPos() - Utility::GetBasePos(Info.Base);
    r.y = 0.0f;
    Info.TagAngle = CalculateUtility::GetAngleXZ(r.Normalized(), f.Normalized());
    bool needRotate = false;
    SetTagType(Info.TagAngle, needRotate);
    SelectMotion();
}

void DTagManager::SetTagType(float fAngle, bool& needRotate) {
    TAG_TYPE type = TAG_TYPE::FrontTag;
    if (std::fabs(fAngle) >= DDefine::Tag_Front_Catch_Angle) {
        const bool left = Info.Player && Info.Player->isLeftHand();
        const bool positive = fAngle >= 0.0f;
        // The two flags differ for a forehand tag: a positive angle is ForeHandTag for a
        // right-handed fielder and BackHandTag for a left-handed one.
        type = (positive != left) ? TAG_TYPE::ForeHandTag : TAG_TYPE::BackHandTag;
    }
    needRotate = fAngle > DDefine::Tag_Player_Angle || type == TAG_TYPE::FrontTag;
    Info.NeedRotate = needRotate;
    Info.Dir = type;
}

void DTagManager::SelectMotion() { Info.motionInfo = DTagFunc::SelectMotion(&Info); }

bool DTagManager::CheckTag(float) const {
    const RunnerAI* runner = AIFunc::GetBaseAheadRunner(Info.Base, true);
    // With no runner heading for the base the answer is false, even if TargetRunner is null as
    // well.
    return runner && runner == Info.TargetRunner;
}

} // namespace Vark::Mechanism
