#pragma once
// Vark::Mechanism::AIFunc: the base-running queries the match rules ask of the runners.
#include "engine/core/Enum.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/HITBALL_CATCH_TYPE.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/batter_hitstep.h"
#include "mechanism/running/runner_runstep.h"

namespace Vark::Mechanism {

ENGINE_ENUM(RunnerCountType, (normal, 0), (alive, 1), (alive_include_batter, 2), (dead, 3), (score, 4), (running, 5))

class RunnerAI;

class AIFunc {
public:
    AIFunc() = delete;

    // Counts over the runner slots of the mechanics: normal, the runners on first to third; alive,
    // those of them neither out nor scored; alive_include_batter, the same with the batter-runner;
    // dead, the batter-runner and runners out on the play; score, the batter-runner and runners
    // who scored on the play; running is not tracked here and counts 0.
    static int GetRunnerCount(RunnerCountType type);

    // The lead runner heading to the base who is not out; none when nobody is.
    static RunnerAI* GetBaseAheadRunner(MBaseType targetBase, bool bAlive);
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
};

} // namespace Vark::Mechanism
