#pragma once
// Vark::Mechanism::Instance: the play mechanics of one match: the shared play state, the runner
// slots and the shown actors.
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/InfoContainer.h"

#include <array>
#include <map>
#include <memory>

namespace Vark::Mechanism {

class RunnerAI;

class Instance {
public:
    Instance() = delete;

    static void Initialize();
    static void Destroy();

    // The batter-runner (10) or the runner on first to third (11 to 13); none otherwise.
    static RunnerAI* GetRunner(E_PLAYER_POSITION role);
    // Registers the runner in the slot of his role.
    static void SetRunner(RunnerAI* runner);
    static bool IsActorActive(E_PLAYER_POSITION role);
    static void SetActorActive(E_PLAYER_POSITION role, bool active);

    static inline std::unique_ptr<InfoContainer> INFO_CONTAINER;

private:
    static inline std::array<RunnerAI*, 4> runners{};
    static inline std::map<E_PLAYER_POSITION, bool> activeActors;
};

} // namespace Vark::Mechanism
