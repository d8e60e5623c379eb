/*
 * Holds match-wide statics between Initialize and Destroy; the runner slots are borrowed pointers,
 * so clearing them deletes no runner.
 */
#include "mechanism/Instance.h"

#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

// Slot 0 the batter-runner, 1 to 3 the runners on first to third; -1 for other roles.
int RunnerSlot(E_PLAYER_POSITION role) {
    int value = static_cast<int>(role);
    // Role 12 gives slot 2 and role 14 gives -1, which callers must test before indexing.
    return value >= 10 && value <= 13 ? value - 10 : -1;
}

} // namespace

void Instance::Initialize() {
    INFO_CONTAINER = std::make_unique<InfoContainer>();
    runners.fill(nullptr);
    activeActors.clear();
}

void Instance::Destroy() {
    INFO_CONTAINER.reset();
    runners.fill(nullptr);
    activeActors.clear();
}

RunnerAI* Instance::GetRunner(E_PLAYER_POSITION role) {
    int slot = RunnerSlot(role);
    return slot < 0 ? nullptr : runners[static_cast<size_t>(slot)];
}

// A second runner with the same role replaces the first.
void Instance::SetRunner(RunnerAI* runner) {
    if (!runner) return;
    int slot = RunnerSlot(runner->playerRole);
    if (slot >= 0) runners[static_cast<size_t>(slot)] = runner;
}

// A role that was never set reads as inactive, and asking adds no entry.
bool Instance::IsActorActive(E_PLAYER_POSITION role) {
    auto it = activeActors.find(role);
    return it != activeActors.end() && it->second;
}

void Instance::SetActorActive(E_PLAYER_POSITION role, bool active) { activeActors[role] = active; }

} // namespace Vark::Mechanism
