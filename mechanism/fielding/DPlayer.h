#pragma once
// Vark::Mechanism::DPlayer: the defender component of one fielder: role, hand and place from his
// actor, running speeds, catch chances, throwing ability and error chances from his attributes,
// the play state the fielding rules write, rewind records, and the queue of timed acts it runs
// on the defence clock. Positions are in the field frame.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DEFENSE_REWIND_TIMING.h"
#include "mechanism/fielding/HIT_CATCH_SPEED_TYPE.h"
#include "mechanism/fielding/defender/DAct.h"
#include "mechanism/fielding/defender/DEFENSE_STATE_TYPE.h"
#include "mechanism/fielding/defender/D_ACT_TYPE.h"
#include "mechanism/fielding/defender/ROUNDING_TYPE.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
    void SetParameter(std::string_view szParameter, int value);
    int GetParameter(std::string_view szParameter) const;
    void SetParameterBool(std::string_view szParameter, bool value);
    bool GetParameterBool(std::string_view szParameter) const;
    void SetParameterFloat(std::string_view szParameter, float value);
    float GetParameterFloat(std::string_view szParameter) const;
    void SetTrigger(std::string_view Trigger);
    void ResetTrigger(std::string_view Trigger);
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

    // Where the feet stood at the defence clock's time t, from the steps of the last half second;
    // none before the first kept step (the clock restarted since, or t is older).
    std::optional<engine::Vector3> FootStepPosAt(float t) const;
    // Where the feet stood after the first step at or past t, as kept; none when no kept step is
    // as old as t.
    std::optional<engine::Vector3> FootStepPosFrom(float t) const;
    // Where the feet stood when the walk off the field began, since the last reset; none before.
    const std::optional<engine::Vector3>& WalkOffFrom() const { return walkOffFrom; }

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

    // The play state the fielding rules read and write.
    const std::function<engine::Vector3()>& GetBallOrCatcherPos() const { return ballOrCatcherPos; }
    void SetBallOrCatcherPos(std::function<engine::Vector3()> pos) { ballOrCatcherPos = std::move(pos); }
    DEFENSE_STATE_TYPE GetState() const { return State; }
    void SetState(DEFENSE_STATE_TYPE state) { State = state; }
    bool InHitCatchState() const { return IsHitCatchState; }
    void SetHitCatchState(bool bFlag) { IsHitCatchState = bFlag; }
    bool InThrowCatchState() const { return IsThrowCatchState; }
    void SetThrowCatchState(bool bFlag) { IsThrowCatchState = bFlag; }
    int GetStateParameter() const { return StateParameter; }
    void SetStateParameter(int value) { StateParameter = value; }
    float GetCatchDelayEndTime() const { return CatchDelayEndTime; }
    void SetCatchDelayEndTime(float time) { CatchDelayEndTime = time; }
    float GetThrowCatchToThrowMotionEndTime() const { return ThrowCatchToThrowMotionEndTime; }
    void SetThrowCatchToThrowMotionEndTime(float time) { ThrowCatchToThrowMotionEndTime = time; }
    float GetEndMotionTime() const { return EndMotionTime; }
    void SetEndMotionTime(float time) { EndMotionTime = time; }
    const std::vector<std::unique_ptr<DAct>>& GetActList() const { return ActList; }
    std::vector<std::unique_ptr<DAct>>& GetActList() { return ActList; }
    const std::map<DEFENSE_REWIND_TIMING, engine::Vector3>& GetRecordedPositions() const { return RecordedPosition; }
    const std::map<DEFENSE_REWIND_TIMING, engine::Quaternion>& GetRecordedRotations() const { return RecordedRotation; }
    float GetPitcherRecoredNormalizedTime() const { return PitcherRecoredNormalizedTime; }
    // The actor goes before his defender: he lets go of it.
    void DetachActor() { actor = nullptr; }
    int GetGoDugoutType() const { return goDugoutType; }
    void SetGoDugoutType(int type) { goDugoutType = type; }
    float GetGoDugoutTime() const { return goDugoutTime; }
    void SetGoDugoutTime(float time) { goDugoutTime = time; }
    float GetRoundingStartTime() const { return roundingStartTime; }
    void SetRoundingStartTime(float time) { roundingStartTime = time; }
    ROUNDING_TYPE GetRoundingType() const { return RoundingType; }
    bool IsOriginalFeetBaseCover() const { return OriginalFeetBaseCover; }
    bool GetNoHustleFlag() const { return NoHustleFlag; }
    bool IsMoundCheckActive() const { return ActivateMoundCheck; }
    void SetActivateMoundCheck(bool bFlag) { ActivateMoundCheck = bFlag; }
    bool GetMoundCheckException() const { return MoundCheckException; }
    // The flag alone; SetMoundCheckException also clears the height and an active check.
    void SetMoundCheckExceptionFlag(bool bFlag) { MoundCheckException = bFlag; }
    float GetMoundCheckTimerTick() const { return MoundCheckTimerTick; }
    float GetMoundCheckYModify() const { return MoundCheckYModify; }
    int GetPlayKey() const { return playKey; }
    void SetPlayKey(int key) { playKey = key; }
    int GetErrorCount() const { return ErrorCount; }
    bool IsFumbled() const { return Fumbled; }
    bool IsJuggled() const { return Juggled; }
    float GetCurTime() const { return CurTime; }
    void SetCurTime(float time) { CurTime = time; }
    float GetBallHaveTime() const { return BallHaveTime; }
    void SetBallHaveTime(float time) { BallHaveTime = time; }
    bool IsToughCatch() const { return ToughCatch; }
    void SetToughCatch(bool bFlag) { ToughCatch = bFlag; }
    bool IsDynamicCatch() const { return DynamicCatch; }
    void SetDynamicCatch(bool bFlag) { DynamicCatch = bFlag; }
    bool IsCheckOutSide() const { return CheckOutSide; }
    void SetCheckOutSide(bool bFlag) { CheckOutSide = bFlag; }
    engine::Vector3 GetCheckOutSideBeforePos() const { return CheckOutSideBeforePos; }
    engine::Vector3 GetScenePosition() const { return scenePosition; }
    void SetScenePosition(engine::Vector3 pos) { scenePosition = pos; }

    // The attribute copies (speeds in m/s, distance in m, chances and probabilities in percent,
    // delays in s).
    float GetSafe_Zone_Start_Speed() const { return Safe_Zone_Start_Speed; }
    void SetSafe_Zone_Start_Speed(float value) { Safe_Zone_Start_Speed = value; }
    float GetSafe_Zone_Speed() const { return Safe_Zone_Speed; }
    void SetSafe_Zone_Speed(float value) { Safe_Zone_Speed = value; }
    float GetTough_Zone_Start_Speed() const { return Tough_Zone_Start_Speed; }
    void SetTough_Zone_Start_Speed(float value) { Tough_Zone_Start_Speed = value; }
    float GetTough_Zone_Speed() const { return Tough_Zone_Speed; }
    void SetTough_Zone_Speed(float value) { Tough_Zone_Speed = value; }
    float GetDynamic_Zone_Start_Speed() const { return Dynamic_Zone_Start_Speed; }
    void SetDynamic_Zone_Start_Speed(float value) { Dynamic_Zone_Start_Speed = value; }
    float GetDynamic_Zone_Speed() const { return Dynamic_Zone_Speed; }
    void SetDynamic_Zone_Speed(float value) { Dynamic_Zone_Speed = value; }
    float GetFull_Speed_Reach_Dist() const { return Full_Speed_Reach_Dist; }
    void SetFull_Speed_Reach_Dist(float value) { Full_Speed_Reach_Dist = value; }
    float GetTough_Zone_Chance() const { return Tough_Zone_Chance; }
    void SetTough_Zone_Chance(float value) { Tough_Zone_Chance = value; }
    float GetDynamic_Zone_Chance() const { return Dynamic_Zone_Chance; }
    void SetDynamic_Zone_Chance(float value) { Dynamic_Zone_Chance = value; }
    float GetLinedrive_Chance() const { return Linedrive_Chance; }
    void SetLinedrive_Chance(float value) { Linedrive_Chance = value; }
    float GetFence_Play_Delay() const { return Fence_Play_Delay; }
    void SetFence_Play_Delay(float value) { Fence_Play_Delay = value; }
    float GetBase_Throw_Speed_KPH() const { return Base_Throw_Speed_KPH; }
    void SetBase_Throw_Speed_KPH(float value) { Base_Throw_Speed_KPH = value; }
    float GetBase_Throw_Speed() const { return Base_Throw_Speed; }
    void SetBase_Throw_Speed(float value) { Base_Throw_Speed = value; }
    float GetThrow_Speed_Deviation() const { return Throw_Speed_Deviation; }
    void SetThrow_Speed_Deviation(float value) { Throw_Speed_Deviation = value; }
    float GetThrow_Front_Speed_Rate() const { return Throw_Front_Speed_Rate; }
    void SetThrow_Front_Speed_Rate(float value) { Throw_Front_Speed_Rate = value; }
    float GetThrow_Back_Speed_Rate() const { return Throw_Back_Speed_Rate; }
    void SetThrow_Back_Speed_Rate(float value) { Throw_Back_Speed_Rate = value; }
    float GetThrow_ForeHand_Speed_Rate() const { return Throw_ForeHand_Speed_Rate; }
    void SetThrow_ForeHand_Speed_Rate(float value) { Throw_ForeHand_Speed_Rate = value; }
    float GetThrow_BackHand_Speed_Rate() const { return Throw_BackHand_Speed_Rate; }
    void SetThrow_BackHand_Speed_Rate(float value) { Throw_BackHand_Speed_Rate = value; }
    float GetThrow_TwoStep_Motion_Probability() const { return Throw_TwoStep_Motion_Probability; }
    void SetThrow_TwoStep_Motion_Probability(float value) { Throw_TwoStep_Motion_Probability = value; }
    float GetThrow_CancelDelay_Probability() const { return Throw_CancelDelay_Probability; }
    void SetThrow_CancelDelay_Probability(float value) { Throw_CancelDelay_Probability = value; }
    float GetOutfielder_Throw_OffTarget_Probability() const { return Outfielder_Throw_OffTarget_Probability; }
    void SetOutfielder_Throw_OffTarget_Probability(float value) { Outfielder_Throw_OffTarget_Probability = value; }
    float GetEasyCatch_Fumble_Probability() const { return EasyCatch_Fumble_Probability; }
    void SetEasyCatch_Fumble_Probability(float value) { EasyCatch_Fumble_Probability = value; }
    float GetOutfielder_Diving_Fail_Probability() const { return Outfielder_Diving_Fail_Probability; }
    void SetOutfielder_Diving_Fail_Probability(float value) { Outfielder_Diving_Fail_Probability = value; }
    float GetThrow_Juggle_Probability() const { return Throw_Juggle_Probability; }
    void SetThrow_Juggle_Probability(float value) { Throw_Juggle_Probability = value; }
    float GetThrow_Wide_Probability() const { return Throw_Wide_Probability; }
    void SetThrow_Wide_Probability(float value) { Throw_Wide_Probability = value; }
    float GetCatcher_Block_Probability() const { return Catcher_Block_Probability; }
    void SetCatcher_Block_Probability(float value) { Catcher_Block_Probability = value; }
    float GetCatcher_Steal_Throw_Delay() const { return Catcher_Steal_Throw_Delay; }
    void SetCatcher_Steal_Throw_Delay(float value) { Catcher_Steal_Throw_Delay = value; }

private:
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
    // The feet after each recent step's acts, by the defence clock.
    static constexpr size_t kFootSteps = 32;
    std::array<std::pair<float, engine::Vector3>, kFootSteps> footSteps{};
    size_t footStepCount = 0;
    size_t footStepNext = 0;
    std::optional<engine::Vector3> walkOffFrom;
    std::map<DEFENSE_REWIND_TIMING, engine::Vector3> RecordedPosition;
    std::map<DEFENSE_REWIND_TIMING, engine::Quaternion> RecordedRotation;
    float PitcherRecoredNormalizedTime = 0.0f;
    // Not owned: the hub keeps the actors (not an engine component).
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

    void UpdateOutSideCheck();
    void UpdateMoundCheck();
    void RunActs(float fTime, const BallPhysics* Ball);
    void RecordFootStep(float fTime);
    // The component's own position: its scene object's, else scenePosition.
    engine::Vector3 OwnPosition() const;
};

} // namespace Vark::Mechanism
