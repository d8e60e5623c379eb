#pragma once
// SimulationRunnerInfo: which bases are taken when a simulated turn begins.
#include "engine/core/Enum.h"

ENGINE_ENUM(SimulationRunnerInfo, (_NB_RUNNER, 0), (_1B_RUNNER, 1), (_2B_RUNNER, 2), (_3B_RUNNER, 3),
            (_12B_RUNNER, 4), (_23B_RUNNER, 5), (_13B_RUNNER, 6), (_AB_RUNNER, 7))
