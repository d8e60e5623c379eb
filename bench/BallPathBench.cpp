// Building a batted ball's whole path (flight arcs, bounces, rolls, fence and home-run marks)
// against a shipped stadium, over a spread of launches from grounders to home runs. Prints paths
// per second (items/s).
#include "app/AssetManager.h"
#include "app/GameScenes.h"
#include "ball/Attribute.h"
#include "ball/BallPhysics.h"
#include "ball/BallPhysicsUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "presentation/GraphicsReaders.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using engine::Vector3;

struct Launch {
    float force, lh, lr;
};

void StartWithStadium() {
    SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
    RegisterGameScenes();
    engine::Engine::Start(engine::EngineConfig{});
    Attribute::RegisterReader();
    Vark::Models::Graphics::RegisterSceneReaders();
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !BallPhysicsConstantsTBL::Inst().Initialize() ||
        !AIDefenseConstTBL::Inst().Initialize() ||
        !engine::Scenes::LoadNow("stadium_ASH", engine::LoadSceneMode::Additive).IsValid()) {
        std::fprintf(stderr, "the stadium or the ball constants did not load\n");
        std::abort();
    }
}

// Exit speeds 20 to 48 m/s, launch angles from chopped grounders to pop-ups, foul line to foul
// line.
std::vector<Launch> Launches() {
    std::vector<Launch> launches;
    for (float speed = 20; speed <= 48; speed += 7)
        for (float lh = -15; lh <= 60; lh += 15)
            for (float lr = -50; lr <= 50; lr += 20)
                launches.push_back({BallPhysicsUtil::RevertForce(speed * BallPhysicsUtil::cfBallMass), lh, lr});
    return launches;
}

void BM_BattedBallPath(benchmark::State& state) {
    StartWithStadium();
    const std::vector<Launch> launches = Launches();
    engine::Ref<BallPhysics> ball = engine::Object::Create("BaseBall")->AddComponent<BallPhysics>();
    size_t i = 0;
    for (auto _ : state) {
        const Launch& l = launches[i++ % launches.size()];
        ball->NEW_AIR_RESIST = true;
        ball->Initialize();
        ball->SetLRDegree(l.lr);
        ball->SetRotation(engine::Quaternion::AngleAxis(l.lr, Vector3::up));
        ball->SetMass(BallPhysicsUtil::cfBallMass);
        ball->SetLHDegree(l.lh);
        ball->SetStartPos(Vector3(0, 1, 0.5f));
        benchmark::DoNotOptimize(ball->AddForce(l.force, false, false));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    engine::Engine::Shutdown();
}
BENCHMARK(BM_BattedBallPath)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
