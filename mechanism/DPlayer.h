#pragma once
// Vark::Mechanism::DPlayer: the defender component of one fielder: role, hand and place from his
// actor, running speeds, catch chances, throwing ability and error chances from his attributes,
// the play state the fielding rules write, rewind records, and the queue of timed acts it runs
// on the defence clock. Positions are in the field frame.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/defender/DAct.h"
#include "mechanism/defender/DEFENSE_STATE_TYPE.h"
#include "mechanism/defender/D_ACT_TYPE.h"
#include "mechanism/fielding/HIT_CATCH_SPEED_TYPE.h"
#include "mechanism/defender/ROUNDING_TYPE.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DEFENSE_REWIND_TIMING.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BallPhysics;

namespace Vark::Mechanism {

class Actor;
class ActorObject;

class DPlayer : public engine::Component {
public:
    DPlayer() = default;

    // Stores the actor and copies his speeds, throwing, error and catcher attributes; a table
    // not filled yet (no safe-zone speed) leaves the creation defaults.
    void SetPlayer(Actor* owner);
    // Copies the attributes again when the actor's table says they changed.
    void CheckStatRefresh();
    void SetupDefenseSpeed();
    void SetupDefenseThrow();
    void SetupDefenseError();
    void SetupCatcherStat();

    // Per rendered frame: the attribute refresh.
    void Update() override;
    // Per physics step of a play, with the defence clock: the state timers, the out-of-field and
    // mound checks and the act queue. A defender without scene object, which gets no frame
    // callback, takes changed attributes over here.
    void Update(float fTime, const BallPhysics* Ball);
    // Clears the play; a full reset also the mound, out-of-field, mishap and dugout state.
    void Reset(bool fullReset);

    // Identity; role 0 and false without an actor.
    Actor* GetActor() const { return actor; }
    ActorObject* model() const;
    engine::Ref<engine::Animator> animator() const;
    E_PLAYER_POSITION DefenseRole() const;
    bool isLeftHand() const;
    // Roles 1 to 6.
    bool isInfielder() const;
    bool isHomeTeam() const;
    // The pitcher and the catcher start every play late by Pitcher_Delay.
    bool OnDelay() const;

    // The model's foot-step point at height 0; the component's own position without a model.
    engine::Vector3 FootStepPos() const;
    engine::Vector3 GetFootStepPos() const { return FootStepPos(); }
    engine::Vector3 FootStepPosY() const;
    engine::Vector3 GetPlayerPosNoY() const;
    engine::Vector3 ThrowHandPos() const;
    engine::Vector3 GlovePos() const;

    // Speeds in m/s ramping from the zone's start speed to its top speed.
    float Safe_Speed_By_Dist(float fDist) const;
    float Tough_Speed_By_Dist(float fDist) const;
    float Dynamic_Speed_By_Dist(float fDist) const;
    float Safe_Speed_By_Time(float fTime) const;
    float Tough_Speed_By_Time(float fTime) const;
    float Hustle_Speed_By_Dist(float fDist) const;
    // Seconds to run from the foot-step point to TargetPos at the speed type.
    float Catch_Reach_Time(engine::Vector3 TargetPos, HIT_CATCH_SPEED_TYPE speedType) const;
    // The time at which the fielder can have a ball coming off the fence.
    float FencePlay_Reach_Time(float FenceHitTime, float FenceHitForce, engine::Vector3 FenceImpactPos,
                               engine::Vector3 TargetPos, engine::Vector3& fencePlay1Pos, float& fencePlay1StopTime,
                               float& fencePlayDelay) const;

    // Rolls ToughCatch and DynamicCatch for the current batted ball.
    void SetToughDynamicCatchChance();
    bool CheckLineDriveChance(float ratio) const;
    // A new random play key, never the current one.
    void RenewPlayKey();
    void AddErrorCount() { ++ErrorCount; }
    void SetErrorCount(int i) { ErrorCount = i; }
    void SetFumbled(bool bFlag) { Fumbled = bFlag; }
    void SetJuggled(bool bFlag) { Juggled = bFlag; }
    void RenewBestHustle(float fTime) { BestHustleTime = fTime < BestHustleTime ? fTime : BestHustleTime; }
    void RenewBestBackup(float fTime) { BestBackupTime = fTime < BestBackupTime ? fTime : BestBackupTime; }
    float GetBestHustleTime() const { return BestHustleTime; }
    float GetBestBackupTime() const { return BestBackupTime; }
    void SetNoHustle(bool bFlag) { NoHustleFlag = bFlag; }
    void SetupGoDugoutType(int type, float time);
    void SetupRoundingStartTime(float time, ROUNDING_TYPE roundingType);
    void SetRoundingType(ROUNDING_TYPE type) { RoundingType = type; }
    void SetOriginalFeetBaseCover(bool bFlag) { OriginalFeetBaseCover = bFlag; }
    // HaveBall or CatcherCatch.
    bool IsBallHaveState() const;

    // The actor's animator parameters, acting only while the animator is active.
    void SetParameter(const std::string& szParameter, int value);
    int GetParameter(const std::string& szParameter) const;
    void SetParameterBool(const std::string& szParameter, bool value);
    bool GetParameterBool(const std::string& szParameter) const;
    void SetParameterFloat(const std::string& szParameter, float value);
    float GetParameterFloat(const std::string& szParameter) const;
    void SetTrigger(const std::string& Trigger);
    void ResetTrigger(const std::string& Trigger);
    void CrossFadeFixed(const std::string& stateName, float transitionDuration, int layer, float timeOffset);
    // normalizedTime clamped to 0..1.
    void PlayAnimation(const std::string& stateName, int layer, float normalizedTime);
    // The ready stance of the role (or forceID above 0); bForce jumps to its state. The two
    // floats carry no meaning.
    void SetReady(float LRValue, float LHValue, int forceID, bool bForce);

    // Placement with the mound rules.
    void SetPosition(engine::Vector3 vPos);
    void SetPosition_Force(engine::Vector3 vPos);
    void SetRotation(engine::Quaternion rotation);
    void SetMoundCheckException(bool bFlag);
    void SetMoundCheckHeightModify(float fMod) { MoundCheckYModify = fMod; }
    void ActiveMoundCheck();
    void Verify_MoundCheck();
    void ActiveCheckOutSide();
    void DeactiveCheckOutSide();

    // The timed-act queue; every adding operation appends.
    void AddActMove(float StartTime, float EndTime, engine::Vector3 startPos, engine::Vector3 endPos,
                    bool bAtStartTimePos);
    void AddActMoveAccel(float StartTime, float EndTime, engine::Vector3 startPos, engine::Vector3 endPos,
                         bool bAtStartTimePos);
    void AddActRotation(float StartTime, float Durtation, engine::Vector3 origPos, engine::Vector3 targetPos,
                        bool bThrow, bool bForceOrigPos, bool bReverseThrow);
    // Integer parameters with an empty name are not set.
    void AddActAnimation(float StartTime, const std::string& Trigger, const std::string& param1 = "", int value1 = 0,
                         const std::string& param2 = "", int value2 = 0);
    void AddActParameter(float StartTime, const std::string& ParameterName, float ParameterValue, bool Lerp);
    void AddHeadLook(float StartTime, float EndTime, float weight);
    void AddActStandAndTurn(bool bActive, float StartTime);
    void RemoveStandAndTurn();
    void RemoveActAnimation(const std::string& Trigger);
    void ClearNotStartAct(D_ACT_TYPE type, float fTime);
    void ClearMovemet();
    void ClearRotation(bool bStarted);
    void ReCalculateRotate();
    void StopHeadLookAt();
    // Every unfinished act earlier by CurTime (the defence clock restarted).
    void ReCalcCurTime(float CurTime);

    // Rewind records.
    void RecordPosition(DEFENSE_REWIND_TIMING timing);
    engine::Vector3 GetRecordPosition(DEFENSE_REWIND_TIMING timing) const;
    engine::Quaternion GetRecordRotation(DEFENSE_REWIND_TIMING timing) const;
    void RecordThrowNormalizedTime();

    // Follow-ups of a trigger an animation act has just set.
    void CheckAfterAniTrigger(const std::string& Trigger);
    void CheckOutSideTrigger(const std::string& Trigger);
    void CheckRemoveAnimation(const std::string& Trigger);
    void CheckHitCatchSound(const std::string& Trigger);

    // Where the ball or its catcher is; the stand turns look there.
    std::function<engine::Vector3()> ballOrCatcherPos;
    DEFENSE_STATE_TYPE State = DEFENSE_STATE_TYPE::None;
    bool IsHitCatchState = false;
    bool IsThrowCatchState = false;
    int StateParameter = 0;
    float CatchDelayEndTime = 0.0f;
    float ThrowCatchToThrowMotionEndTime = 0.0f;
    float EndMotionTime = 0.0f;
    std::vector<std::unique_ptr<DAct>> ActList;
    std::map<DEFENSE_REWIND_TIMING, engine::Vector3> RecordedPosition;
    std::map<DEFENSE_REWIND_TIMING, engine::Quaternion> RecordedRotation;
    float PitcherRecoredNormalizedTime = 0.0f;
    Actor* actor = nullptr;
    // A DEFENSE_GO_DUGOUT_TYPE value; -1 not chosen.
    int goDugoutType = 0;
    float goDugoutTime = 0.0f;
    float roundingStartTime = 0.0f;
    ROUNDING_TYPE RoundingType = ROUNDING_TYPE::None;
    bool OriginalFeetBaseCover = false;
    bool NoHustleFlag = false;
    float BestHustleTime = std::numeric_limits<float>::max();
    float BestBackupTime = std::numeric_limits<float>::max();
    bool ActivateMoundCheck = false;
    bool MoundCheckException = false;
    float MoundCheckTimerTick = 0.0f;
    float MoundCheckYModify = 0.0f;
    int playKey = 0;
    int ErrorCount = 0;
    bool Fumbled = false;
    bool Juggled = false;
    float CurTime = 0.0f;
    float BallHaveTime = 0.0f;
    bool ToughCatch = false;
    bool DynamicCatch = false;
    // Speeds in m/s, distance in m, chances and probabilities in percent, delays in s.
    float Safe_Zone_Start_Speed = 1.0f;
    float Safe_Zone_Speed = 5.0f;
    float Tough_Zone_Start_Speed = 1.5f;
    float Tough_Zone_Speed = 8.0f;
    float Dynamic_Zone_Start_Speed = 1.75f;
    float Dynamic_Zone_Speed = 8.5f;
    float Full_Speed_Reach_Dist = DDefine::Full_Speed_Reach_Dist;
    float Tough_Zone_Chance = 1.0f;
    float Dynamic_Zone_Chance = 1.0f;
    float Linedrive_Chance = 1.0f;
    float Fence_Play_Delay = 0.0f;
    float Base_Throw_Speed_KPH = 0.0f;
    float Base_Throw_Speed = 0.0f;
    float Throw_Speed_Deviation = 0.0f;
    float Throw_Front_Speed_Rate = 0.0f;
    float Throw_Back_Speed_Rate = 0.0f;
    float Throw_ForeHand_Speed_Rate = 0.0f;
    float Throw_BackHand_Speed_Rate = 0.0f;
    float Throw_TwoStep_Motion_Probability = 0.0f;
    float Throw_CancelDelay_Probability = 0.0f;
    float Outfielder_Throw_OffTarget_Probability = 10.0f;
    float EasyCatch_Fumble_Probability = 100.0f;
    float Outfielder_Diving_Fail_Probability = 100.0f;
    float Throw_Juggle_Probability = 100.0f;
    float Throw_Wide_Probability = 13.0f;
    float Catcher_Block_Probability = 0.0f;
    float Catcher_Steal_Throw_Delay = 0.0f;
    bool CheckOutSide = false;
    engine::Vector3 CheckOutSideBeforePos;
    // Stands in for the component's own scene object while it has none (a defender without
    // model): where it is placed.
    engine::Vector3 scenePosition;

private:
    void UpdateOutSideCheck();
    void UpdateMoundCheck();
    void RunActs(float fTime, const BallPhysics* Ball);
    // The component's own position: its scene object's, else scenePosition.
    engine::Vector3 OwnPosition() const;
};

} // namespace Vark::Mechanism
