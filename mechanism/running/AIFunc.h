#pragma once
// Vark::Mechanism::AIFunc: the base-running queries the match rules ask of the runners.
#include "engine/core/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/batter_swing.h"
#include "mechanism/running/BaseRunnerState.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/RunnerCountType.h"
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
};

} // namespace Vark::Mechanism
