#pragma once
// Vark::Mechanism::AIFunc: the base-running library: stateless functions over the runners, the
// offence and the shared play state, called by the offence, the runners, the match engine and
// fielding.
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"
#include "mechanism/running/BaseRunnerState.h"
#include "mechanism/running/EnableRunCheck.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/RunnerCountType.h"
#include "mechanism/running/batter_hitstep.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/running/runner_runstep.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "mechanism/types/HITBALL_CATCH_TYPE.h"
#include "mechanism/types/batter_swing.h"
#include "mechanism/types/strikezoneArea.h"

namespace Vark::Mechanism {

class OffenseManager;
class RunnerAI;

class AIFunc {
public:
    AIFunc() = delete;

    // Queries.
    // The occupied bases of slots 1 to 3 (a runner out but in his slot still occupies).
    static BaseRunnerState GetBaseRunnerState();
    // The same over the slots of that offence.
    static BaseRunnerState StateOf(const OffenseManager& offense);
    // Counts over the runner slots: normal, the runners on first to third; alive, those of them
    // neither out nor scored; alive_include_batter, the same with the batter-runner; dead, out
    // runners; score, scored runners; running, runners on first to third under way.
    static int GetRunnerCount(RunnerCountType type);
    static bool IsEmptyRunner();
    // The highest base a runner neither out nor scored is heading to; None when there is none.
    static MBaseType GetFrontRunnerTargetBase();
    // The runner the defence plays against at the base, or none.
    static RunnerAI* GetBaseAheadRunner(MBaseType TargetBase, bool bJudge);
    // True without such a runner.
    static bool IsRunnerOut(E_PLAYER_POSITION pos);
    // More than one runner out and forced.
    static bool IsDoublePlay();
    // True after a foul or a bunt out, or when no runner who is not out is still under way.
    static bool IsRunnerTurnEnd();
    static runDirection GetNextRunState(runDirection eState, bool bReturn);
    // Always true; isTurn when the order reverses the runner.
    static bool IsAdvancedRun(const RunnerAI* runner, MBaseType checkBase, bool& isTurn, bool& isAdvance);
    // 0 to 3 for roles 10 to 13, -2 for none, -1 for any other role.
    static int ConvertPositionToRunnerIndex(E_PLAYER_POSITION role);
    static E_PLAYER_POSITION ConvertRunnerIndexToPosition(int index);

    // Speeds and times.
    // R_Default_Speed + R_AddRun_Normal; 0 without a runner.
    static float CalcRunnerSpeed(const RunnerAI* runner, bool isRun, int index);
    // Seconds from startPos to endPos at his speed, with the acceleration allowance on a straight
    // first leg; on a curve his remaining time, or with isNextBase the next section's time; -1
    // without a runner.
    static float CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3 startPos, engine::Vector3 endPos,
                                     bool isNextBase, bool basereach);
    // Distance from the base to the runner heading to it over his speed; -1 without one.
    static float GetRunnerRemainTime(MBaseType TargetBase);
    static engine::Vector3 CalcHalfwayPosition(const RunnerAI* runner);
    static engine::Vector3 CalcAccelDirection(engine::Vector3 _startPos, engine::Vector3 _targetPos, bool isCurve);
    static engine::Vector3 GetBatterComparePos() { return engine::Vector3(4.3f, 0.0f, 3.5f); }
    static float GetAccelFirstSpeed();
    static float GetAccelMoveDist();
    // False at two outs with a full count.
    static bool IsStealScene();
    static bool IsEnableUseAI();

    // Forced runners.
    static void RefreshForcePlayer();
    static void RefreshForcePlayer_InPlay(E_PLAYER_POSITION targetPosition, bool isOut);
    static void UnForceAllRunner();

    // Base reach and scoring.
    static void IsValidBaseReach(RunnerAI* runner);
    static bool IsValidBaseReach_HitResult(RunnerAI* runner, bool isBallDead);
    static bool IsValidScore(const RunnerAI* targetRunner);
    static bool IsValidScore(E_PLAYER_POSITION role);
    static void Verify_CompleteRunner();
    static void Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION position, bool isForce);
    static void SetRunnerReachMotion(MBaseType TargetBase);

    // Decisions.
    // The defence's time from now at base targetBase + 1, no force play.
    static float GetNextBaseDefenseExpectTime(MBaseType targetBase);
    static bool CheckNextBase(const RunnerAI* runner);
    // Whether the runner should go on, by the check of the type: his run time less his bonus
    // strictly below the defence's time at the target base.
    static bool IsEnableRunAI(EnableRunCheck type, const RunnerAI* runner, bool isNextRunner, bool isHitBall);
    // The verify rules of the checks: true when the check applies, with its target base, time
    // bonus and run time (check 0 also the time from the target on to the next base).
    static bool Verify_not_reach_base_default(const RunnerAI* runner, MBaseType& targetBase, float& statAttribute,
                                              float& runTime, float& runTimeToNextBase);
    static bool Verify_on_reach_base(const RunnerAI* runner, MBaseType& targetBase, float& statAttribute, float& runTime);
    static bool Verify_on_groundball(const RunnerAI* runner, bool isHitBall, MBaseType& targetBase, float& statAttribute,
                                     float& runTime);
    static bool Verify_On_WildPitch(const RunnerAI* runner, bool isNextRunner, MBaseType& targetBase,
                                    float& statAttribute, float& runTime);
    static bool Verify_on_flyball(const RunnerAI* runner, bool isNextRunner, bool isHitBall, MBaseType& targetBase,
                                  float& statAttribute, float& runTime);
    static bool IsTagUpScene(const RunnerAI* runner, bool isFoul, bool nextRunnerCheck, HITBALL_CATCH_TYPE defType);
    // Whether the batted ball allows an extra base.
    static bool IsEnableOverrun_HitBallType();
    // Whether the runner of the slot may run to the base (advancing, or returning to it).
    static bool IsEnableRun2TargetBase(int index, MBaseType targetBase, bool bAdvance, bool bOverrunCheck = false);
    // Stealing runners stop (and with isReturnBase go back); true when the runner may be stopped.
    static bool IsStealStopState(RunnerAI* runner, bool isReturnBase);

    // The user's run orders: with isAdvance the runner bound for the base before targetBase is
    // sent on to it, without it the runner bound for the base after it is sent back.
    static void IsEnableRunManual(int targetBase, bool isAdvance);
    static void Verify_Advance(MBaseType targetBase);
    static void Verify_Return(MBaseType targetBase);
    // An advance order is near enough to the next base, a return order far enough from it.
    static bool IsEnableRunCheckDistance(const RunnerAI* runner, bool isAdvance);

    // Play events.
    static void OnHitRunnerState(bool bFoul);
    static void OnLoseBallRunnerState();
    static void OnExpectRunnerState();
    static void OnCatchRunnerState(bool bSuccess);
    // Group orders, the runner from third first.
    static void SetAllRunnerRun();
    static void SetAllRunnerReturnRun();
    static void SetAllRunnerAdvance();
    static void CheckState_Tagup(HITBALL_CATCH_TYPE defType);

    // The batter at the plate and his swing.
    static void SetBatterSafeSign_WildPitch();
    // A roll of the catcher's block chance; always true with the option Disable_WildPitch.
    static bool CalcWildPitchCatcherBlock();
    // The batter's swing animation and zone for an aim point; none and 5 without a batter.
    static void GetSwingMotion(bool isBunt, engine::Vector3 aim, batter_swing& swingType, strikezoneArea& zoneType);
    static float GetHitStepTime(batter_hitstep step, batter_swing swingType, bool bBunt, bool isLeft);
    static float GetSwingTime(batter_swing swingType, bool isLeft);
    // The classification the runners decide on first; unchanged without a decided catch.
    static HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type);

    // The catcher's catch motions (1 to 17) and zone rates for a point at the plate.
    static void GetCatcherCatchMotion(engine::Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate, float& yRate);
    // x from -1 (left of the zone) to 3 (right of it), y from -1 (below) to 3 (above); 1 outside.
    static int GetCatcherMotionNo(int xIndex, int yIndex);
    static int GetCatchPos(int nMotion);
    static float GetCatcherCatchMotionTime(int nMotionEX);
    static void GetFramingRate(float rateX, float rateY, float& framingX, float& framingY);

    // Pitch-time and play-end orders.
    // With fewer than three outs: out and scored runners leave the field and their role; every
    // other runner takes the runner role of the base he reached.
    static void OnTurnEnd();
    static void OnHomerun();
    static void SwitchBatterToRunnerParts();
    static void OnEnterPitchAndSteal();
    static void SetAILeadPosition(int nBase);
    static void OnPitcherThrowMotionStart(bool bHold);
    // A runner steals only when the runner ahead of him (if any) steals too.
    static bool CheckFrontRunnerSteal(E_PLAYER_POSITION role);
    static void SetStealState(E_PLAYER_POSITION role, bool isSteal, float delayTime);
    static void SetBatterHitStep(batter_hitstep hitstep, bool rewind);
    static void FakeStealAction();
    static void SetRunnerRunStep(RunnerAI* runner, runner_runstep step);
    static void SetBatterOnWildPitch();
    static void OnBaseOnBalls(bool bHBP);
    static void SetBatterOnHomeSteal();
    static void SetRunnerLeadReturn();
    // The pick-off throw: runners lead at its set-up, react when it leaves the hand.
    static void OnHold_RunnerSet();
    static void OnHold_RunnerRun();
    static void OnHold(MBaseType targetBase);
    static void OnHitHomerun();
    // Awards the ground-rule double: two bases to every runner, the batter-runner to second.
    static void OnGroundDouble();
    // The current play's ground-rule double has been awarded (the ball was ruled dead).
    static bool IsGroundDoubleAwarded();
    static void OnChangeInning();
    static void OnStrikeOut();
    // The classification of the decided batted-ball catch; HomeRun without one.
    static HITBALL_CATCH_TYPE Decide_Hit_Catch_Type();
    // The delay before a fielder's run-start turn, and that turn's length, by run type.
    static float GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType);
    static float GetRunStartRotateDuration(int runType);
};

} // namespace Vark::Mechanism
