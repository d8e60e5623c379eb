// The frame loop under load: 1,000 objects, each with a per-frame and a fixed-step callback.
// Prints frames per second of the headless loop (target: 20,000 or more).
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Cloneable<Spinner> {
public:
    float angle = 0;
    int fixedSteps = 0;
    void Update() override { angle += 1.5f; }
    void FixedUpdate() override { ++fixedSteps; }
};

void BM_LoopThousandObjects(benchmark::State& state) {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {
        for (int i = 0; i < 1000; ++i) engine::Object::Create("spinner")->AddComponent<Spinner>();
    });
    engine::Engine::Start(engine::EngineConfig{});
    engine::Engine::RunFrames(10);
    for (auto _ : state) engine::Engine::Frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_LoopThousandObjects)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
