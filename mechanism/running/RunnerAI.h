#pragma once
// Vark::Mechanism::RunnerAI: the running logic of one batter-runner or base runner.
#include "mechanism/E_PLAYER_POSITION.h"

namespace Vark::Mechanism {

class Actor;

class RunnerAI {
public:
    void Initialize(Actor* owner) { actor = owner; }

    Actor* actor = nullptr;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    // Put out, or home safely, on the current play.
    bool isOut = false;
    bool isScore = false;
};

} // namespace Vark::Mechanism
