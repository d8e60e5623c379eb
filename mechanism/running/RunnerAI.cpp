#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

void RunnerAI::SetTargetBase(MBaseType base, bool bForce) {
    if (bForce) {
        targetBase = base;
    } else if (!isRunning && static_cast<int>(base) >= static_cast<int>(startBase)) {
        targetBase = base;
    }
    if (static_cast<int>(targetBase) <= static_cast<int>(MBaseType::BaseH)) reserveBase = targetBase;
}

void RunnerAI::SetRunnerState(runnerState newState, float, bool) { currState = newState; }

} // namespace Vark::Mechanism
