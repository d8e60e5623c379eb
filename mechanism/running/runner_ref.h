#pragma once
// Vark::Mechanism::runner_ref: a part of one runner that reads the shared play state.
namespace Vark::Mechanism {

class InfoContainer;
class RunnerAI;

class runner_ref {
public:
    explicit runner_ref(RunnerAI* run) : runner(run) {}

    // The shared play state of the mechanics hub; none without a hub.
    InfoContainer* mInfo() const;

    // The runner this refers to; owned by his actor.
    RunnerAI* runner = nullptr;
};

} // namespace Vark::Mechanism
