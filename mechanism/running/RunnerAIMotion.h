#pragma once
// Vark::Mechanism::RunnerAIMotion: chooses and plays a runner's motions on his animator.
#include "mechanism/running/runner_event.h"

namespace Vark::Mechanism {

class Actor;

class RunnerAIMotion {
public:
    explicit RunnerAIMotion(Actor* owner = nullptr) : actor(owner) {}

    // "nRunnerEventValue" = action, "nRunnerValue" = value, the triggers cleared, then "tRunnerEvent".
    void SetRunEventAction(runner_event action, int value);

    Actor* actor = nullptr;
};

} // namespace Vark::Mechanism
