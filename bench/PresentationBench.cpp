// Per-frame costs of the match presentation, each figure printed with its goal. One function per
// figure; figures of other presentation parts are added after the last.
//
// PresentationBench [iterations]
#include "app/AssetManager.h"
#include "ball/Attribute.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "figure/ResourceCacheManager.h"
#include "presentation/GameCamera.h"
#include "presentation/RenderTextureBuilder.h"
#include "presentation/Resource.h"
#include "tables/PartsItemTBL.h"
#include "tables/TeamGroupTBL.h"
#include "presentation/Graphics.h"
#include "presentation/GraphicsEnv.h"
#include "presentation/GraphicsReaders.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Gate for the count: operator new adds to g_allocations only while this is true, which keeps
// set-up and warm-up out of the figures. Both are atomic because the replaced operator serves
// every thread; an allocation made by another thread while the gate is open is counted too.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

} // namespace

// Replaces the allocator of the whole program. The default array form forwards here, so new[] is
// counted as well; direct calls to malloc are not.
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so an empty request asks for one byte and null is left to mean
    // failure alone.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms must free with std::free, since the memory came from malloc; the compiler may pick
// either one.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

// Reads the clock when called, so call it straight after the measured loop. The count must not be
// zero: 0.1 s over 200000 steps gives 0.5 us.
double MicrosecondsPer(Clock::time_point start, int count) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

// A camera following a moving ball with a shot of the table, the four timed tweens running.
struct CameraScene {
    // A reference to the one shared camera, which the destructor destroys; two of these scenes
    // must not be alive together.
    Match::GameCamera& camera = Match::GameCamera::Inst();
    engine::Ref<engine::Object> ball;

    CameraScene() {
        Match::GameCamera::CreateCameraObject();
        ball = engine::Object::Create("BaseBall");
        camera.Initialize();
        camera.ActiveCamera(CameraType::TraceCamera_01, false, ball);
        camera.SetSmoothLookAt(ball);
        camera.Shake();
    }
    ~CameraScene() { camera.Destroy(); }

    // Sets all four tweens together, which lets Step ask camMove alone whether they need starting
    // again.
    void Restart() {
        camera.camMove()->Set(engine::Vector3(3, 4, -8), 0, 2);
        camera.camPosLook()->Set(engine::Vector3(0, 1, 3), engine::Vector3(20, 5, 60), 0, 2);
        camera.camSmoothFov()->Set(-1, 30, 0, 2);
        camera.camSmoothNear()->Set(5, 7, 0, 2);
    }
    // One fixed step of the camera and its tweens, then the look-at's frame step.
    void Step(int i) {
        // The ball's path repeats every 500 steps: i = 499 puts it at (4.99, 1, 49.9), and i = 500
        // jumps back to (0, 1, 0).
        ball->transform()->SetPosition(engine::Vector3(0.01f * static_cast<float>(i % 500), 1, 0.1f * static_cast<float>(i % 500)));
        if (!camera.camMove()->IsRunning()) Restart();
        camera.FixedUpdate();
        camera.camMove()->FixedUpdate();
        camera.camPosLook()->FixedUpdate();
        camera.camSmoothFov()->FixedUpdate();
        camera.camSmoothNear()->FixedUpdate();
        camera.camLookAt()->LateUpdate();
    }
};

void CameraStepWithTweens(int iterations) {
    CameraScene scene;
    scene.Restart();
    // Untimed warm-up, so first-use costs stay out of the mean.
    for (int i = 0; i < 1000; ++i) scene.Step(i);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < iterations; ++i) scene.Step(i);
    std::printf("camera step with tweens: %.3f us (goal < 2)\n", MicrosecondsPer(start, iterations));
}

void CameraAllocationsPerSteadyFrame(int iterations) {
    CameraScene scene;
    scene.Restart();
    for (int i = 0; i < 1000; ++i) scene.Step(i);
    // The count is cleared before the gate opens, and the gate closes before printf, whose own
    // allocations would otherwise be counted. Restarts inside Step are part of the figure.
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < iterations; ++i) scene.Step(i);
    g_counting = false;
    std::printf("camera allocations per steady frame: %.3f (goal 0)\n",
                static_cast<double>(g_allocations.load()) / iterations);
}

// A match's textures, cold: the part textures of two clubs' kits and the common parts as the
// match loading reads them, then a line-up's jersey names and numbers for each side.
void MatchTextureAndNameTextureLoad() {
    // The first two distinct names in table order, chosen before the clock starts: A, Common, A,
    // B, C gives A and B.
    std::vector<std::string> clubs;
    for (const auto& [id, item] : PartsItemTBL::GetDicData())
        if (item.resource != "Common" && std::find(clubs.begin(), clubs.end(), item.resource) == clubs.end() && clubs.size() < 2)
            clubs.push_back(item.resource);
    const auto start = Clock::now();
    int textures = 0;
    {
        // The inner scope ends the cache's life before the clock is read, so its teardown is in
        // the time.
        ResourceCacheManager cache;
        // Sides 0 and 1 read rows 1 and 2; a row not found leaves that side's entry as it was.
        for (int side = 0; side < 2; ++side)
            if (const TeamGroupData* group = TeamGroupTBL::GetData().Find(side + 1))
                cache.useTeamStringTID[static_cast<size_t>(side)] = group->teamNameShortNo;
        for (const auto& [id, item] : PartsItemTBL::GetDicData())
            if (item.resource == "Common" || std::find(clubs.begin(), clubs.end(), item.resource) != clubs.end())
                cache.LoadItem(id);
        cache.Initialize_RenderTexture();
        cache.Initialize_NumberTexture();
        for (int side = 0; side < 2; ++side)
            for (int player = 0; player < 26; ++player) {
                // Side 0 gets 0 to 25 and side 1 gets 50 to 75, so no name or number is a key
                // twice.
                const std::string number = std::to_string(side * 50 + player);
                const std::string name = "PLAYER" + number;
                if (cache.renderTexMgr)
                    cache.AddTexture(name, cache.renderTexMgr->Build(name, engine::Vector3(0.8f, 0.8f, 0.8f), {}));
                if (cache.numberTexMgr) cache.AddTexture(number, cache.numberTexMgr->Build(number, {}));
            }
        // Read while the cache is still alive.
        textures = Vark::Models::Resource::TextureTable().Count();
    }
    std::printf("match texture and name-texture load, cold: %.1f ms for %d textures (goal < 200 ms)\n",
                std::chrono::duration<double, std::milli>(Clock::now() - start).count(), textures);
}

// A stadium's lighting: a step over all its setters, a frame of the transition it starts, and
// the allocations of such frames.
void LightingStepAndTransition(int iterations) {
    namespace Graphics = Vark::Models::Graphics;
    Attribute::RegisterReader();
    Graphics::RegisterSceneReaders();
    engine::ObjectData::RegisterScene("stadium_ASH", "Scenes/stadium_ASH");
    if (!engine::Scenes::LoadNow("stadium_ASH", engine::LoadSceneMode::Additive).IsValid()) {
        std::fprintf(stderr, "cannot load the stadium\n");
        return;
    }
    Graphics::Search();
    Graphics::EnvSetting* setting = Graphics::setting();
    if (!setting || !setting->setters) {
        std::fprintf(stderr, "the stadium has no lighting\n");
        return;
    }
    // Each step writes its log line; the lines are not what is timed.
    engine::Log::SetEnabled(false);
    // A twentieth of the iterations, 10000 for 200000; the floor of 1 keeps a small argument from
    // dividing by zero.
    const int steps = std::max(iterations / 20, 1);
    Clock::time_point start = Clock::now();
    // i % 18 differs from one call to the next, so no step repeats the one before it.
    for (int i = 0; i < steps; ++i) Graphics::Change(i % 18, 0, true);
    std::printf("lighting step over %zu setters: %.2f us (goal < 20)\n", setting->setters->size(), MicrosecondsPer(start, steps));

    // A change that outlasts the frames measured.
    Graphics::Change(0, 0, true);
    // With 200000 iterations the three loops below make 401000 updates of 1/60 s, about 6683 s in
    // all, far below 1e9.
    Graphics::Change(17, 1e9f, true);
    for (int i = 0; i < 1000; ++i) setting->Update(1.0f / 60);
    start = Clock::now();
    for (int i = 0; i < iterations; ++i) setting->Update(1.0f / 60);
    std::printf("lighting transition frame: %.3f us (goal < 10)\n", MicrosecondsPer(start, iterations));
    // Counted in a loop of its own, so the timed one above doesn't pay for the counter.
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < iterations; ++i) setting->Update(1.0f / 60);
    g_counting = false;
    std::printf("lighting allocations per steady frame: %.3f (goal 0)\n", static_cast<double>(g_allocations.load()) / iterations);
    engine::Log::SetEnabled(true);
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number; raising it to 1 keeps the per-iteration divisions
    // valid.
    const int iterations = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 200000;
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    // The tables are initialized only once the resources are mounted.
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !AppTables::Initialize()) {
        std::fprintf(stderr, "cannot load the shipped tables\n");
        return 1;
    }
    CameraStepWithTweens(iterations);
    CameraAllocationsPerSteadyFrame(iterations);
    // Takes no iteration count: the figure is a single cold pass.
    MatchTextureAndNameTextureLoad();
    LightingStepAndTransition(iterations);
    AppTables::Destroy();
    engine::Engine::Shutdown();
    return 0;
}
