#pragma once
// Vark::Mechanism::PlayerRunnerStateSteal ("ATTACKER.EVENT.R_STEAL"): the steal start. Entering
// the machine puts a runner on second or third base facing his way, fires StealBase and draws
// the start ceremony into "nEventDetailType".
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerRunnerStateSteal : public PlayerStateMachineBase {
public:
    PlayerRunnerStateSteal();

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;

    // "STEAL_1" .. "STEAL_3", hashed without recording.
    std::array<int, 3> stealCeremony{};
};

} // namespace Vark::Mechanism
