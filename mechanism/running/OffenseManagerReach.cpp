// OffenseManager: the push-back of a trailing runner when the runner ahead stops on a base.
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

Role Behind(Role position) { return static_cast<Role>(static_cast<int>(position) - 1); }

} // namespace

// The runner behind the pushed-back one, heading to the base below, goes back first, so that
// two runners never end up heading to one base. A runner behind who got to the base first gives
// it up to the runner ahead and goes back to the base below.
bool OffenseManager::ForceBackRun_PrevRunner(Role position, MBaseType targetBase) {
    if (!IsMyClientControl()) return false;
    const RunnerAI* ahead = GetRunner(position);
    RunnerAI* behind = GetRunner(Behind(position));
    if (!ahead || !behind || behind->targetBase() != targetBase || behind->runState() == runDirection::RunTo1B ||
        targetBase == MBaseType::Base1 || behind->isForce())
        return false;
    const auto below = static_cast<MBaseType>(static_cast<int>(targetBase) - 1);
    ForceBackRun_PrevRunner(Behind(position), below);
    SetBaseRun(behind, behind->currentBase() == targetBase ? below : behind->currentBase(), runner_reach::none, false);
    return true;
}

} // namespace Vark::Mechanism
