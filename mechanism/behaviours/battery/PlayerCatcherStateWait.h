#pragma once
// Vark::Mechanism::PlayerCatcherStateWait ("DEFENDER.CATCHER.C_WAIT"): the catcher is reset each
// time he settles back into his wait machine.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

namespace Vark::Mechanism {

class PlayerCatcherStateWait : public PlayerStateMachineBase {
public:
    PlayerCatcherStateWait();

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
};

} // namespace Vark::Mechanism
