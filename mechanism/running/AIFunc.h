#pragma once
// Vark::Mechanism::AIFunc: the base-running queries the match rules ask of the runners.
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/HITBALL_CATCH_TYPE.h"
#include "mechanism/batter_swing.h"
#include "mechanism/running/BaseRunnerState.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/RunnerCountType.h"
#include "mechanism/running/batter_hitstep.h"
#include "mechanism/running/runner_runstep.h"
#include "mechanism/strikezoneArea.h"

namespace Vark::Mechanism {

class RunnerAI;

class AIFunc {
public:
    AIFunc() = delete;

    // The occupied bases of the runners on first to third.
    static BaseRunnerState GetBaseRunnerState();
    // Counts over the runner slots of the mechanics: normal, the runners on first to third; alive,
    // those of them neither out nor scored; alive_include_batter, the same with the batter-runner;
    // dead, the batter-runner and runners out on the play; score, the batter-runner and runners
    // who scored on the play; running, the runners on first to third who are under way.
    static int GetRunnerCount(RunnerCountType type);
    // The lead runner heading to the base who is not out; none when nobody is.
    static RunnerAI* GetBaseAheadRunner(MBaseType targetBase, bool bAlive);
    // Seconds the runner needs from one point to the other at his speed; -1 without a runner.
    static float CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3 from, engine::Vector3 to);
    // A roll of the catcher's block chance; always true with the option Disable_WildPitch.
    static bool CalcWildPitchCatcherBlock();
    // The batter's swing animation and zone for an aim point; none and 5 without a batter.
    static void GetSwingMotion(bool isBunt, engine::Vector3 aim, batter_swing& swingType, strikezoneArea& zoneType);
    // Whether the run of the runner in the role counts: he reached home and is not out.
    static bool IsValidScore(E_PLAYER_POSITION role);
    // With bAdvance the runner heading for the base before the target runs on to it when he may;
    // without it he returns.
    static void IsEnableRunManual(int targetBase, bool bAdvance);
    // 0 to 3 for roles 10 to 13, -2 for none, -1 for any other role.
    static int ConvertPositionToRunnerIndex(E_PLAYER_POSITION role);
    // True after a foul or a bunt out, or when no runner who is not out is still under way.
    static bool IsRunnerTurnEnd();
    // The classification the runners decide on first; unchanged without a decided catch.
    static HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type);
    // With fewer than three outs: runners out or heading home leave the field and their role;
    // every other runner takes the runner role of his target base.
    static void OnTurnEnd();
    // Every runner and the batter score.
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
