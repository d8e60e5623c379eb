#include "mechanism/running/AIFunc.h"

#include "mechanism/Instance.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

BaseRunnerState AIFunc::GetBaseRunnerState() { return BaseRunnerState::None; }

int AIFunc::GetRunnerCount(RunnerCountType type) {
    int count = 0;
    for (int role = 10; role <= 13; ++role) {
        const RunnerAI* runner = Instance::GetRunner(static_cast<E_PLAYER_POSITION>(role));
        if (!runner) continue;
        const bool batter = role == 10;
        const bool alive = !runner->isOut && !runner->isScore;
        switch (type) {
        case RunnerCountType::normal: count += batter ? 0 : 1; break;
        case RunnerCountType::alive: count += !batter && alive ? 1 : 0; break;
        case RunnerCountType::alive_include_batter: count += alive ? 1 : 0; break;
        case RunnerCountType::dead: count += runner->isOut ? 1 : 0; break;
        case RunnerCountType::score: count += runner->isScore ? 1 : 0; break;
        case RunnerCountType::running: count += !batter && runner->isRunning ? 1 : 0; break;
        }
    }
    return count;
}

RunnerAI* AIFunc::GetBaseAheadRunner(MBaseType, bool) { return nullptr; }
float AIFunc::CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3, engine::Vector3) {
    return runner ? 0.0f : -1.0f;
}
bool AIFunc::CalcWildPitchCatcherBlock() { return true; }
void AIFunc::GetSwingMotion(bool, engine::Vector3, batter_swing& swingType, strikezoneArea& zoneType) {
    swingType = batter_swing::none;
    zoneType = strikezoneArea::mid_right;
}
bool AIFunc::IsValidScore(E_PLAYER_POSITION) { return false; }
void AIFunc::IsEnableRunManual(int, bool) {}

} // namespace Vark::Mechanism
