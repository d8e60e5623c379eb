// AIFunc: the pitch-time and play-end orders of the runners.
#include "mechanism/Actor.h"
#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

template <class F>
void ForEachRunner(F&& f) {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense) return;
    for (int slot = 0; slot <= 3; ++slot)
        if (RunnerAI* runner = offense->GetRunner(slot)) f(*runner);
}

} // namespace

// From the lead runner back, so that a runner has left his slot before the one behind moves in.
void AIFunc::OnTurnEnd() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!info || !offense) return;
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = offense->GetRunner(slot);
        if (!runner) continue;
        if (info->outCount >= 3) {
            if (runner->actor) runner->actor->SwitchPartsRole();
            continue;
        }
        const E_PLAYER_POSITION role = runner->playerRole;
        if (runner->isOut || runner->targetBase == MBaseType::BaseH) {
            offense->RefreshRunnerRole(role, E_PLAYER_POSITION::ePP_NONE, true);
            continue;
        }
        offense->RefreshRunnerRole(role, static_cast<E_PLAYER_POSITION>(static_cast<int>(runner->targetBase) + 10),
                                   false);
        if (runner->actor) runner->actor->SwitchPartsRole();
    }
}

void AIFunc::OnHomerun() {
    ForEachRunner([](RunnerAI& runner) {
        if (!runner.isOut) runner.isScore = true;
    });
}

void AIFunc::SwitchBatterToRunnerParts() {
    if (RunnerAI* batter = Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER))
        if (batter->actor) batter->actor->SwitchBatter2RunnerParts();
}

void AIFunc::OnEnterPitchAndSteal() {}
void AIFunc::SetAILeadPosition(int) {}
void AIFunc::OnPitcherThrowMotionStart(bool) {
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->StartTimer();
}
void AIFunc::SetBatterHitStep(batter_hitstep, bool) {}
void AIFunc::FakeStealAction() {}
void AIFunc::SetRunnerRunStep(RunnerAI*, runner_runstep) {}
void AIFunc::SetBatterOnWildPitch() {}
void AIFunc::OnBaseOnBalls(bool) {}
void AIFunc::SetBatterOnHomeSteal() {}
void AIFunc::SetRunnerLeadReturn() {}
void AIFunc::OnHitHomerun() {}
void AIFunc::OnGroundDouble() {}
void AIFunc::OnChangeInning() {}
void AIFunc::OnStrikeOut() {}

} // namespace Vark::Mechanism
