#pragma once
// Vark::Mechanism::AIFunc: the base-running library: stateless functions over the runners, the
// offence and the shared play state, called by the offence, the runners, the match engine and
// fielding.
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/HITBALL_CATCH_TYPE.h"
#include "mechanism/batter_swing.h"
#include "mechanism/running/BaseRunnerState.h"
#include "mechanism/running/EnableRunCheck.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/RunnerCountType.h"
#include "mechanism/running/batter_hitstep.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/running/runner_runstep.h"
#include "mechanism/strikezoneArea.h"

namespace Vark::Mechanism {

class RunnerAI;

class AIFunc {
public:
    AIFunc() = delete;

    // Queries.
    // The occupied bases of slots 1 to 3 (a runner out but in his slot still occupies).
    static BaseRunnerState GetBaseRunnerState();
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
    static bool CheckNextBase(const RunnerAI* runner);
    // Whether the runner should go on, by the check of the type.
    static bool IsEnableRunAI(EnableRunCheck type, const RunnerAI* runner, bool isNextRunner, bool isHitBall);
    // Stealing runners stop (and with isReturnBase go back); true when the runner may be stopped.
    static bool IsStealStopState(RunnerAI* runner, bool isReturnBase);
    static void OnHitRunnerState(bool bFoul);
    static void OnLoseBallRunnerState();
    static void OnExpectRunnerState();
    static void OnCatchRunnerState(bool bSuccess);
    static void SetBatterSafeSign_WildPitch();

    // With bAdvance the runner heading for the base before the target runs on to it when he may;
    // without it he returns.
    static void IsEnableRunManual(int targetBase, bool bAdvance);
    // A roll of the catcher's block chance; always true with the option Disable_WildPitch.
    static bool CalcWildPitchCatcherBlock();
    // The batter's swing animation and zone for an aim point; none and 5 without a batter.
    static void GetSwingMotion(bool isBunt, engine::Vector3 aim, batter_swing& swingType, strikezoneArea& zoneType);
    // The classification the runners decide on first; unchanged without a decided catch.
    static HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type);

    // Pitch-time and play-end orders.
    // With fewer than three outs: out and scored runners leave the field and their role; every
    // other runner takes the runner role of the base he reached.
    static void OnTurnEnd();
    static void OnHomerun();
    static void SwitchBatterToRunnerParts();
    static void OnEnterPitchAndSteal();
    static void SetAILeadPosition(int nBase);
    static void OnPitcherThrowMotionStart(bool bHold);
    static void SetBatterHitStep(batter_hitstep hitstep, bool rewind);
    static void FakeStealAction();
    static void SetRunnerRunStep(RunnerAI* runner, runner_runstep step);
    static void SetBatterOnWildPitch();
    static void OnBaseOnBalls(bool bHBP);
    static void SetBatterOnHomeSteal();
    static void SetRunnerLeadReturn();
    static void OnHitHomerun();
    static void OnGroundDouble();
    static void OnChangeInning();
    static void OnStrikeOut();
    // The classification of the decided batted-ball catch; HomeRun without one.
    static HITBALL_CATCH_TYPE Decide_Hit_Catch_Type();
    // The delay before a fielder's run-start turn, and that turn's length, by run type.
    static float GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType);
    static float GetRunStartRotateDuration(int runType);
};

} // namespace Vark::Mechanism
