#include "mechanism/running/OffenseManager.h"

#include "engine/core/Time.h"
#include "mechanism/Actor.h"
#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

// The slot of a runner role 10 to 13, -1 for other roles.
int SlotOf(E_PLAYER_POSITION role) {
    const int value = static_cast<int>(role);
    return value >= 10 && value <= 13 ? value - 10 : -1;
}

} // namespace

void OffenseManager::Initialize() {
    runners.fill(nullptr);
    Reset(true);
}

void OffenseManager::Reset(bool bTurnEnd) {
    CurTime = 0.0f;
    isStealScene = false;
    if (!bTurnEnd) runners.fill(nullptr);
}

void OffenseManager::SetRunner(RunnerAI* runner) {
    if (!runner) return;
    const int slot = SlotOf(runner->actor ? runner->actor->playerRole : runner->playerRole);
    if (slot >= 0) runners[static_cast<size_t>(slot)] = runner;
}

RunnerAI* OffenseManager::GetRunner(int index) const {
    return index >= 0 && index < static_cast<int>(runners.size()) ? runners[static_cast<size_t>(index)] : nullptr;
}

RunnerAI* OffenseManager::GetRunner(E_PLAYER_POSITION role) const {
    const int value = static_cast<int>(role);
    return value >= 11 && value <= 13 ? GetRunner(value - 10) : nullptr;
}

void OffenseManager::DestroyRunner(E_PLAYER_POSITION role) {
    const int slot = SlotOf(role);
    if (slot < 0) return;
    RunnerAI* runner = runners[static_cast<size_t>(slot)];
    if (!runner) return;
    if (runner->actor) {
        runner->actor->SetPlayerPosition(E_PLAYER_POSITION::ePP_NONE);
        runner->actor->SetActive(false);
    }
    runners[static_cast<size_t>(slot)] = nullptr;
}

void OffenseManager::EmptySlot(E_PLAYER_POSITION role) {
    const int slot = SlotOf(role);
    if (slot >= 0) runners[static_cast<size_t>(slot)] = nullptr;
}

void OffenseManager::ClearRunner(bool includeBatter) {
    if (includeBatter) DestroyRunner(E_PLAYER_POSITION::ePP_BATTER);
    DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_1B);
    DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_2B);
    DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_3B);
}

bool OffenseManager::IsMyClientControl() const {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return false;
    const MControlType type = info->OffenseControlType;
    return type == MControlType::Player || type == MControlType::AI || type == MControlType::Replay_Recording;
}

void OffenseManager::OnBunt(bool bBunt) {
    if (RunnerAI* batter = GetRunner(0))
        if (batter->actor) Instance::SetParameterBool(E_PLAYER_POSITION::ePP_BATTER, "bBunt", bBunt);
}

void OffenseManager::OnHitRunnerState(bool) { isStealScene = false; }

void OffenseManager::RunnerRecord() {}

void OffenseManager::OnRewind() {
    if (const InfoContainer* info = Instance::INFO_CONTAINER) CurTime = info->hitTime;
}

void OffenseManager::OnOut(RunnerAI* runner, bool) {
    if (runner) runner->SetOut(true);
}

void OffenseManager::OnWildPitchRunnerState() {
    for (RunnerAI* runner : runners)
        if (runner) runner->isForce = false;
}

void OffenseManager::OUpdate(bool bFixed) { CurTime += bFixed ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime(); }

} // namespace Vark::Mechanism
