#pragma once
// Vark::Mechanism::RunnerAI: the running logic of one batter-runner or base runner: where he
// started, stands and heads, and how the play went for him.
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/runnerState.h"

#include <memory>

namespace Vark::Mechanism {

class Actor;

class RunnerAI {
public:
    void Initialize(Actor* owner) { actor = owner; }

    void SetCurrentBase(MBaseType base) { currentBase = base; }
    // With bForce the target becomes the base. Without it the target never falls behind the start
    // base and stays while the runner advances. A target up to home is also the reserve base.
    void SetTargetBase(MBaseType base, bool bForce);
    // Stores the out flag.
    void SetOut(bool out) { isOut = out; }

    Actor* actor = nullptr;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    MBaseType startBase = MBaseType::None;
    MBaseType currentBase = MBaseType::None;
    MBaseType targetBase = MBaseType::None;
    MBaseType reserveBase = MBaseType::None;
    runDirection runState = runDirection::None;
    // Put out, or home safely, on the current play.
    bool isOut = false;
    bool isScore = false;
    // The out or the advance was forced.
    bool isForce = false;
    // Under way toward the target base.
    bool isRunning = false;
    // Standing on the target base.
    bool isBaseReach = false;
    // A catch at the target base can still put him out.
    bool isBaseCatchOutState = false;

    void SetRunnerState(runnerState newState, float remainTime, bool isForceState);

    runnerState currState = runnerState::none;
    // Length of his lead from his base along the base path, metres.
    float leadEndPosition = 0.0f;
    std::unique_ptr<RunnerAIMotion> motion;
};

} // namespace Vark::Mechanism
