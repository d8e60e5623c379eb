#pragma once
// Vark::Mechanism::AIFunc: the base-running queries the match rules ask of the runners.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(RunnerCountType, (normal, 0), (alive, 1), (alive_include_batter, 2), (dead, 3), (score, 4), (running, 5))

class AIFunc {
public:
    AIFunc() = delete;

    // Counts over the runner slots of the mechanics: normal, the runners on first to third; alive,
    // those of them neither out nor scored; alive_include_batter, the same with the batter-runner;
    // dead, the batter-runner and runners out on the play; score, the batter-runner and runners
    // who scored on the play; running is not tracked here and counts 0.
    static int GetRunnerCount(RunnerCountType type);
};

} // namespace Vark::Mechanism
