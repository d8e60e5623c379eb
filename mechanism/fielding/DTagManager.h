#pragma once
// Vark::Mechanism::DTagManager: the current tag play: the fielder with the ball goes to a base and
// tags a runner who is not forced there.
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/BASE_TAG_TYPE.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

class DTagCastMotionInfo;

namespace Vark::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DefenseManager;
class RunnerAI;

ENGINE_ENUM(TAG_TYPE, (NONE, 0), (ForeHandTag, 100), (FrontTag, 200), (BackHandTag, 300))
ENGINE_ENUM(TAG_END_ACT, (Defense, 100), (TurnEnd, 200), (InningEnd, 300))

class DTagInfo {
public:
    float StartTime = -1.0f;
    float Time = -1.0f;
    engine::Ref<DPlayer> Player;
    engine::Vector3 Start_Pos;
    engine::Vector3 End_Pos;
    engine::Vector3 tagLookPos;
    MBaseType Base = MBaseType::None;
    TAG_TYPE Dir = TAG_TYPE::NONE;
    // Centimetres.
    float Height = 0.0f;
    // Not owned: the runner's actor owns his runner logic.
    RunnerAI* TargetRunner = nullptr;
    // A row of the tag motion table, which owns it.
    const DTagCastMotionInfo* motionInfo = nullptr;
    bool NeedRotate = false;
    bool TagOut = false;
    // Degrees.
    float TagAngle = 0.0f;
};

class DTagFunc {
public:
    DTagFunc() = delete;
    static const DTagCastMotionInfo* SelectMotion(const DTagInfo* tagInfo);
};

class DTagManager {
public:
    explicit DTagManager(DefenseManager* cm) : dManager(cm) {}

    // Clears the flags and the tag made this play; the record keeps its values.
    void Reset() {
        SetupDone = false;
        PlayDone = false;
        Info.TagOut = false;
        taggedRunner = nullptr;
        taggedBase = MBaseType::None;
    }
    // The tag reached its runner: he is not tagged at that base again this play.
    void MarkTagMade() {
        taggedRunner = Info.TargetRunner;
        taggedBase = Info.Base;
    }
    bool Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime);
    void Setup_By_Network(DPlayer* player, MBaseType targetBase, E_PLAYER_POSITION tagTargetPlayer, float StartTime,
                          float endTime, int motionParameter);
    void SetDetail();
    void SetTagType(float fAngle, bool& needRotate);
    void SelectMotion();
    // False once the runner heading for the tag base is no longer the tag's target.
    bool CheckTag(float CurTime = 0.0f) const;

    bool TagOut() const { return Info.TagOut; }
    float Time() const { return Info.Time; }
    DPlayer* Player() const;
    MBaseType Base() const { return Info.Base; }
    RunnerAI* TargetRunner() const { return Info.TargetRunner; }

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    DTagInfo Info;

private:
    // Not owned: the runner's actor owns his runner logic.
    const RunnerAI* taggedRunner = nullptr;
    MBaseType taggedBase = MBaseType::None;
};

} // namespace Vark::Mechanism
