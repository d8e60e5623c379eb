// The frame loop under load: 1,000 objects, each with a per-frame and a fixed-step callback.
// Prints frames per second of the headless loop (target: 20,000 or more).
// Figures at match scale: 20 figures of 30 bones whose roots move every fixed step while every
// bone's world pose is read. Prints fixed steps and bone reads per second.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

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

// A humanoid skeleton: bone name and parent index; the deepest chain (root to fingers) is 9.
constexpr std::array<std::pair<const char*, int>, 30> kBones{{
    {"Root", -1},       {"Hips", 0},       {"Spine", 1},      {"Spine1", 2},     {"Spine2", 3},
    {"Neck", 4},        {"Head", 5},       {"HeadTop", 6},    {"Jaw", 6},        {"LShoulder", 4},
    {"LArm", 9},        {"LForeArm", 10},  {"LHand", 11},     {"LFingers", 12},  {"LThumb", 12},
    {"RShoulder", 4},   {"RArm", 15},      {"RForeArm", 16},  {"RHand", 17},     {"RFingers", 18},
    {"RThumb", 18},     {"BallHold", 18},  {"LUpLeg", 1},     {"LLeg", 22},      {"LFoot", 23},
    {"LToe", 24},       {"RUpLeg", 1},     {"RLeg", 26},      {"RFoot", 27},     {"RToe", 28},
}};

// Moves its figure's root each fixed step, then reads the world pose of every bone.
class FigureReader : public engine::Cloneable<FigureReader> {
public:
    std::vector<engine::Ref<engine::Transform>> bones;
    float checksum = 0;
    static inline long steps = 0;
    void FixedUpdate() override {
        ++steps;
        engine::Transform* root = bones[0].Get();
        root->SetPosition(root->position() + engine::Vector3(0.01f, 0, 0.02f));
        root->Rotate(engine::Vector3(0, 1.5f, 0));
        for (const auto& bone : bones) {
            engine::Transform* t = bone.Get();
            checksum += t->position().y + t->rotation().w;
        }
    }
};

void BuildFigure(int index) {
    std::vector<engine::Ref<engine::Object>> objects;
    for (const auto& [name, parent] : kBones) {
        engine::Ref<engine::Object> bone = engine::Object::Create(name);
        if (parent >= 0) {
            bone->SetParent(objects[static_cast<size_t>(parent)], false);
            bone->transform()->SetLocalPosition(engine::Vector3(0.02f * static_cast<float>(parent % 3), 0.1f, 0.01f));
            bone->transform()->SetLocalEulerAngles(engine::Vector3(5, 10.0f * static_cast<float>(parent % 4), 0));
        }
        objects.push_back(bone);
    }
    objects[0]->transform()->SetPosition(engine::Vector3(static_cast<float>(index), 0, 0));
    auto reader = objects[0]->AddComponent<FigureReader>();
    for (const auto& bone : objects) reader->bones.push_back(bone->transform());
}

void BM_FigureBoneReads(benchmark::State& state) {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {
        for (int i = 0; i < 20; ++i) BuildFigure(i);
    });
    engine::Engine::Start(engine::EngineConfig{});
    engine::Engine::RunFrames(10);
    const long before = FigureReader::steps;
    for (auto _ : state) engine::Engine::Frame();
    const auto fixedSteps = static_cast<double>(FigureReader::steps - before) / 20.0;
    state.counters["fixed steps/s"] = benchmark::Counter(fixedSteps, benchmark::Counter::kIsRate);
    state.counters["bone reads/s"] = benchmark::Counter(fixedSteps * 20 * 30, benchmark::Counter::kIsRate);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FigureBoneReads)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
