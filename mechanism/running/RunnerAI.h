#pragma once
// Vark::Mechanism::RunnerAI: the running logic of one batter-runner or base runner.
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/runDirection.h"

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

    // Stores the out flag.
    void SetOut(bool out) { isOut = out; }

    runDirection runState = runDirection::None;
    MBaseType targetBase = MBaseType::None;
    // Forced to advance; under way toward the target base.
    bool isForce = false;
    bool isRunning = false;
    // Standing on the target base.
    bool isBaseReach = false;
};

} // namespace Vark::Mechanism
