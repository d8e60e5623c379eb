#include "mechanism/Actor.h"
#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

#include <vector>

namespace Vark::Mechanism {

namespace {

template <class F>
void ForEachRunner(F&& f) {
    for (int role = 10; role <= 13; ++role)
        if (RunnerAI* runner = Instance::GetRunner(static_cast<E_PLAYER_POSITION>(role))) f(*runner);
}

} // namespace

RunnerAI* AIFunc::GetBaseAheadRunner(MBaseType targetBase, bool) {
    // The runner farthest along wins: third before second before first before the batter.
    for (int role = 13; role >= 10; --role) {
        RunnerAI* runner = Instance::GetRunner(static_cast<E_PLAYER_POSITION>(role));
        if (runner && !runner->isOut && runner->targetBase == targetBase) return runner;
    }
    if (targetBase != MBaseType::Base1) return nullptr;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (info && info->StealOrHoldOrWildPitch) return nullptr;
    RunnerAI* batter = Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    if (!batter || batter->isOut) return nullptr;
    return batter->runState == runDirection::OnBatterBox || batter->runState == runDirection::RunTo1B ? batter : nullptr;
}

int AIFunc::ConvertPositionToRunnerIndex(E_PLAYER_POSITION role) {
    const int value = static_cast<int>(role);
    if (value == 0) return -2;
    return value >= 10 && value <= 13 ? value - 10 : -1;
}

bool AIFunc::IsRunnerTurnEnd() {
    if (const InfoContainer* info = Instance::INFO_CONTAINER) {
        if (info->isFoul || info->hitResult == Match::HitResult::BuntOut) return true;
    }
    bool running = false;
    ForEachRunner([&](const RunnerAI& runner) { running = running || (!runner.isOut && runner.isRunning); });
    return !running;
}

HITBALL_CATCH_TYPE AIFunc::Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type) { return type; }

void AIFunc::OnTurnEnd() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!info || !offense || info->outCount >= 3) return;
    std::vector<RunnerAI*> staying;
    ForEachRunner([&](RunnerAI& runner) {
        if (runner.isOut || runner.isScore || runner.targetBase == MBaseType::BaseH) {
            offense->DestroyRunner(runner.playerRole);
            return;
        }
        staying.push_back(&runner);
    });
    // Every slot is emptied first so that a runner moving up never lands on one not yet moved.
    for (RunnerAI* runner : staying) offense->EmptySlot(runner->playerRole);
    for (RunnerAI* runner : staying) {
        const int base = static_cast<int>(runner->targetBase);
        if (base < 1 || base > 3) continue;
        const auto role = static_cast<E_PLAYER_POSITION>(base + 10);
        runner->playerRole = role;
        if (runner->actor) {
            runner->actor->SetPlayerPosition(role);
            runner->actor->SwitchPartsRole();
        }
        offense->SetRunner(runner);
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
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->CurTime = 0.0f;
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
