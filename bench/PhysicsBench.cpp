// Physics queries against a shipped stadium, in the ball flight's patterns: short segment sweeps
// of the ball (radius 0.077 m) and rays along flight arcs against VisCollision, downward rays
// against Floor and Floor_Mound, fence-distance rays. Prints queries per second (items/s).
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using engine::Vector3;

// Times single physics queries against a loaded stadium, one per iteration. Each benchmark starts
// the engine with the stadium, fetches its layer mask before the timed loop so that the name
// lookup is not measured, and shuts the engine down at the end. FlightSegments feeds both ball
// sweeps and the ray benchmark, so their figures rest on the same paths; the floor and fence
// benchmarks make their own rays. Lists of queries are walked with an index that wraps around,
// however many iterations the library asks for.
constexpr float kBall = 0.077f;

// One cast's arguments: direction has unit length and length carries the distance.
struct Segment {
    Vector3 from, direction;
    float length;
};

void StartWithStadium() {
    SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
    RegisterGameScenes();
    engine::Engine::Start(engine::EngineConfig{});
    // Without the stadium the casts would run against a world lacking its colliders and still
    // print a figure, so a failed load aborts the program.
    if (!engine::Scenes::LoadNow("stadium_ASH", engine::LoadSceneMode::Additive).IsValid()) {
        std::fprintf(stderr, "the stadium scene did not load\n");
        std::abort();
    }
}

// Fly balls over the whole field: 20 segments per arc, as the flight arc's sweep cuts them.
std::vector<Segment> FlightSegments() {
    std::vector<Segment> segments;
    // 21 directions from -50 to 50 degrees, 3 speeds and 20 segments make 21 * 3 * 20 = 1260
    // segments. Direction 0 is straight along +z.
    for (int lr = -50; lr <= 50; lr += 5) {
        for (float speed : {25.0f, 32.0f, 40.0f}) {
            const float a = static_cast<float>(lr) * engine::Math::Deg2Rad, up = 30 * engine::Math::Deg2Rad;
            const Vector3 horizontal(std::sin(a), 0, std::cos(a));
            const float vh = speed * std::cos(up), vy = speed * std::sin(up);
            // 2 * vy / g is the time until the ball is back at its launch height of 1 m; the extra
            // 0.3 s carries the arc on below y = 0. At speed 40, vy is 20, the duration about 4.38
            // s and the last height about -5.4 m.
            const float duration = 2 * vy / 9.81f + 0.3f;
            auto at = [&](float t) { return horizontal * (vh * t) + Vector3(0, 1 + vy * t - 4.905f * t * t, 0); };
            for (int i = 0; i < 20; ++i) {
                // Each segment starts where the one before it ended, so an arc has no gaps. The
                // horizontal speed is above zero, so p and q differ and the direction can be
                // normalized.
                const Vector3 p = at(duration * static_cast<float>(i) / 20), q = at(duration * static_cast<float>(i + 1) / 20);
                segments.push_back({p, (q - p).Normalized(), (q - p).Magnitude()});
            }
        }
    }
    return segments;
}

void BM_BallSweepVisCollision(benchmark::State& state) {
    StartWithStadium();
    const std::vector<Segment> segments = FlightSegments();
    const uint32_t mask = engine::LayerMask::GetMask({"VisCollision"});
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Segment& s = segments[i++ % segments.size()];
        auto hit = engine::Physics::SphereCast(s.from, kBall, s.direction, s.length, mask);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    // The share of sweeps that met a collider, from 0 to 1; it shows how far the time stands for
    // hits or for misses.
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_BallSweepVisCollision)->MinTime(1.0);

// The same segments and mask as the sweep above, cast without a radius, so the gap between the two
// figures is the cost of the ball's thickness.
void BM_BallRayVisCollision(benchmark::State& state) {
    StartWithStadium();
    const std::vector<Segment> segments = FlightSegments();
    const uint32_t mask = engine::LayerMask::GetMask({"VisCollision"});
    size_t i = 0;
    for (auto _ : state) {
        const Segment& s = segments[i++ % segments.size()];
        benchmark::DoNotOptimize(engine::Physics::Raycast(s.from, s.direction, s.length, mask));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    engine::Engine::Shutdown();
}
BENCHMARK(BM_BallRayVisCollision)->MinTime(1.0);

// Feet and mound checks: straight down from 20 m over at most 200 m.
void BM_DownwardRayFloor(benchmark::State& state) {
    StartWithStadium();
    std::vector<Vector3> points;
    // A coarse grid of 21 * 21 = 441 points over the field.
    for (int x = -40; x <= 40; x += 4)
        for (int z = 0; z <= 100; z += 5) points.emplace_back(static_cast<float>(x), 20, static_cast<float>(z));
    // Adds 64 close points, 8 by 8, around z = 18.8: k % 8 picks the column and the integer k / 8
    // the row. x runs from -0.36 to 0.27 and z from 17.2 to 20.0, so 64 of the 505 rays fall in
    // this small patch.
    for (int k = 0; k < 64; ++k) points.emplace_back(0.09f * static_cast<float>(k % 8 - 4), 20, 18.8f + 0.4f * static_cast<float>(k / 8 - 4));
    const uint32_t mask = engine::LayerMask::GetMask({"Floor", "Floor_Mound"});
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Physics::Raycast(points[i++ % points.size()], Vector3(0, -1, 0), 200, mask));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    engine::Engine::Shutdown();
}
BENCHMARK(BM_DownwardRayFloor)->MinTime(1.0);

// The fence distance: from (0, 1, 0) out to 150 m.
void BM_FenceDistanceRay(benchmark::State& state) {
    StartWithStadium();
    const uint32_t mask = engine::LayerMask::GetMask({"VisCollision"});
    int lr = -45;
    for (auto _ : state) {
        // The sine and cosine are worked out inside the timed loop, so the figure includes them.
        const float a = static_cast<float>(lr) * engine::Math::Deg2Rad;
        benchmark::DoNotOptimize(engine::Physics::Raycast(Vector3(0, 1, 0), Vector3(std::sin(a), 0, std::cos(a)), 150, mask));
        // Steps one degree per ray and returns to -45 after 45, a cycle of 91 directions.
        lr = lr >= 45 ? -45 : lr + 1;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FenceDistanceRay)->MinTime(1.0);

// One sweep right after some transform in the world moved (a figure, the ball): the colliders'
// poses are looked at again first.
void BM_BallSweepAfterATransformMoved(benchmark::State& state) {
    StartWithStadium();
    const std::vector<Segment> segments = FlightSegments();
    const uint32_t mask = engine::LayerMask::GetMask({"VisCollision"});
    engine::Ref<engine::Transform> mover = engine::Object::Create("Mover")->transform();
    size_t i = 0;
    for (auto _ : state) {
        const Segment& s = segments[i++ % segments.size()];
        // Neighbouring segments start at different points, so the position really changes before
        // every cast. The move is timed along with the sweep; set against
        // BM_BallSweepVisCollision, the difference is the cost of the move and of what it makes
        // the query look at again.
        mover->SetPosition(s.from);
        benchmark::DoNotOptimize(engine::Physics::SphereCast(s.from, kBall, s.direction, s.length, mask));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    engine::Engine::Shutdown();
}
BENCHMARK(BM_BallSweepAfterATransformMoved)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
