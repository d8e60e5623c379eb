// Frames of a watched match (both sides automatic) through the match scene and its HUD, drawn by
// the window backend at a 1280x720 device resolution in a hidden window: the real time of a frame
// (the engine's frame with its drawing, then glFinish), the processor time of all threads and of
// the main thread, its draw calls and triangles, the uploads and the operator new calls of the
// main thread. Each figure is printed with its goal.
// Goals: median <= 16.7 ms, p95 <= 33 ms; in a steady frame no mesh, texture or glyph upload
// and no allocation. A steady frame is one in which no text shows a character at a size for the
// first time (that frame renders the glyph and puts it into the atlas).
//
// scripts/xvfb-run-test.sh build/release/WindowBench [benchmark flags]
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/window/WindowBackend.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "testing/MatchTestPlayer.h"

#ifdef ORV3_HAS_SCENERENDERER
#include "engine/window/SceneRenderer.h"
#endif
#ifdef ORV3_HAS_UIRENDERER
#include "engine/window/UiRenderer.h"
#endif

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Only the main thread's calls count: the GL driver's threads are not the game's.
thread_local bool t_counting = false;
long g_allocations = 0;

} // namespace

// Not inlined: gcc 12 otherwise warns that free is given operator new's pointer.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (t_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kDeviceWidth = 1280;
constexpr int kDeviceHeight = 720;
constexpr int kWarmFrames = 120;
constexpr int kMeasuredFrames = 600;

// The renderers' running totals.
struct Totals {
    uint64_t meshUploads = 0;
    uint64_t textureUploads = 0;
    uint64_t glyphUploads = 0;
    uint64_t glyphsRendered = 0;
};

// What the measured frames showed.
struct Figures {
    bool ran = false;
    int frames = 0;
    double medianMs = 0;
    double p95Ms = 0;
    double maxMs = 0;
    // Processor time a frame, mean: of all threads (the driver's too), and of the main thread.
    double processCpuMs = 0;
    double mainCpuMs = 0;
    double drawCalls = 0;  // a frame, mean
    double triangles = 0;
    double uiDrawCalls = 0;
    Totals uploads;  // over the measured frames
    long allocations = 0;
    int framesAllocating = 0;
    // Frames with a character new at its size, and what the others (the steady ones) did.
    int framesWithNewGlyphs = 0;
    Totals steadyUploads;
    long steadyAllocations = 0;
};

// The engine with the match scene's scenes, the window backend installed, a watched match
// loaded and run headless to its first delivery.
class WatchedMatch {
public:
    bool Start() {
        engine::window::BackendOptions options;
        options.window.hidden = true;
        options.window.vsync = false;
        options.window.width = kDeviceWidth;
        options.window.height = kDeviceHeight;
        options.realClock = false;
        options.audio = false;
        std::string error;
        window_ = engine::window::WindowBackend::Open(options, &error);
        if (!window_) {
            std::fprintf(stderr, "WindowBench: no window: %s\n", error.c_str());
            return false;
        }
        window_->Install();
        dataDir_ = "/tmp/orv3_windowbench_" + std::to_string(::getpid());
        if (engine::Fs::DirectoryExists(dataDir_)) engine::Fs::DeleteDirectory(dataDir_, true);
        engine::Fs::CreateDirectory(dataDir_);
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        engine::Scenes::ClearBuildList();
        scene_play::RegisterScenes();
        engine::EngineConfig config;
        config.screenWidth = config.displayWidth = kDeviceWidth;
        config.screenHeight = config.displayHeight = kDeviceHeight;
        config.persistentDataPath = dataDir_;
        engine::Engine::Start(config);
        running_ = true;
        if (!scene_play::StartApplication()) {
            std::fprintf(stderr, "WindowBench: the application did not start\n");
            return false;
        }
        scene_play::HandOverBasicMatch(1, 2, false, Match::PlayModuleType::Basic_AI);
        engine::Ref<GamePlayScene> scene = scene_play::LoadMatchScene();
        if (!scene || !scene_play::RunUntilLoaded(scene)) {
            std::fprintf(stderr, "WindowBench: the match scene did not load\n");
            return false;
        }
        // To the first delivery without drawing.
        window_->Uninstall();
        const bool delivering = engine::Engine::RunUntil(
            [&] {
                prompts_.Answer();
                Match::GameManager* gm = Match::Instance::gameMgr;
                return gm && gm->GetGameState() == Match::GameStateType::ThrowStart;
            },
            60 * 60);
        window_->Install();
        if (!delivering) {
            std::fprintf(stderr, "WindowBench: the match did not reach its first delivery\n");
            return false;
        }
        return true;
    }

    void Stop() {
        if (running_) {
            scene_play::StopApplication();
            engine::Engine::Shutdown();
            running_ = false;
        }
        if (window_) window_->Uninstall();
        window_.reset();
        engine::Scenes::ClearBuildList();
        SetBuiltInResourceRoot("");
        if (!dataDir_.empty() && engine::Fs::DirectoryExists(dataDir_)) engine::Fs::DeleteDirectory(dataDir_, true);
    }

    // One frame: the prompts answered, then the engine's frame and the GL work it queued.
    // Returns its real time in milliseconds; the main thread's operator new calls in it count.
    double Frame() {
        prompts_.Answer();
        t_counting = true;
        const auto begin = std::chrono::steady_clock::now();
        engine::Engine::Frame();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        t_counting = false;
        return std::chrono::duration<double, std::milli>(end - begin).count();
    }

    Totals Uploads() const {
        Totals t;
        t.textureUploads = window_->Textures().counts().uploads;
#ifdef ORV3_HAS_SCENERENDERER
        if (window_->Scene()) t.meshUploads = window_->Scene()->stats().uploads;
#endif
#ifdef ORV3_HAS_UIRENDERER
        if (window_->Ui()) {
            t.glyphUploads = window_->Ui()->stats().glyphUploads;
            t.glyphsRendered = window_->Ui()->stats().glyphsRendered;
        }
#endif
        return t;
    }
    int DrawCalls() const {
#ifdef ORV3_HAS_SCENERENDERER
        if (window_->Scene()) return window_->Scene()->stats().drawCalls;
#endif
        return 0;
    }
    int Triangles() const {
#ifdef ORV3_HAS_SCENERENDERER
        if (window_->Scene()) return window_->Scene()->stats().triangles;
#endif
        return 0;
    }
    int UiDrawCalls() const {
#ifdef ORV3_HAS_UIRENDERER
        if (window_->Ui()) return window_->Ui()->stats().drawCalls;
#endif
        return 0;
    }

private:
    std::unique_ptr<engine::window::WindowBackend> window_;
    std::string dataDir_;
    bool running_ = false;
    scene_play::PromptRule prompts_{false};
};

WatchedMatch* g_match = nullptr;
Figures g_figures;

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Nearest rank.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    size_t rank = static_cast<size_t>(p * static_cast<double>(sorted.size()) + 0.999999);
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

void BM_WatchedMatchFrame(benchmark::State& state) {
    WatchedMatch& match = *g_match;
    for (int i = 0; i < kWarmFrames; ++i) match.Frame();
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    Figures f;
    const Totals before = match.Uploads();
    long drawCalls = 0, triangles = 0, uiDrawCalls = 0;
    g_allocations = 0;
    const double processCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID), mainCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        const long allocated = g_allocations;
        const Totals start = match.Uploads();
        times.push_back(match.Frame());
        f.framesAllocating += g_allocations != allocated;
        const Totals end = match.Uploads();
        if (end.glyphsRendered != start.glyphsRendered) {
            ++f.framesWithNewGlyphs;
        } else {
            f.steadyUploads.meshUploads += end.meshUploads - start.meshUploads;
            f.steadyUploads.textureUploads += end.textureUploads - start.textureUploads;
            f.steadyUploads.glyphUploads += end.glyphUploads - start.glyphUploads;
            f.steadyAllocations += g_allocations - allocated;
        }
        drawCalls += match.DrawCalls();
        triangles += match.Triangles();
        uiDrawCalls += match.UiDrawCalls();
    }
    f.allocations = g_allocations;
    f.processCpuMs = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpu;
    f.mainCpuMs = CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpu;
    const Totals after = match.Uploads();
    f.ran = true;
    f.frames = static_cast<int>(times.size());
    f.uploads = {after.meshUploads - before.meshUploads, after.textureUploads - before.textureUploads,
                 after.glyphUploads - before.glyphUploads, after.glyphsRendered - before.glyphsRendered};
    std::sort(times.begin(), times.end());
    f.medianMs = Percentile(times, 0.5);
    f.p95Ms = Percentile(times, 0.95);
    f.maxMs = times.empty() ? 0 : times.back();
    const double n = std::max(1, f.frames);
    f.drawCalls = static_cast<double>(drawCalls) / n;
    f.triangles = static_cast<double>(triangles) / n;
    f.uiDrawCalls = static_cast<double>(uiDrawCalls) / n;
    f.processCpuMs /= n;
    f.mainCpuMs /= n;
    g_figures = f;

    state.counters["median_ms"] = f.medianMs;
    state.counters["p95_ms"] = f.p95Ms;
    state.counters["draw_calls"] = f.drawCalls;
    state.counters["triangles"] = f.triangles;
    state.counters["allocs_per_frame"] = static_cast<double>(f.allocations) / n;
    state.SetLabel("goals: median <= 16.7 ms, p95 <= 33 ms, no upload or allocation in a steady frame");
}
BENCHMARK(BM_WatchedMatchFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void Print(const Figures& f) {
    const double n = std::max(1, f.frames);
    std::printf("\nwatched match, %dx%d device resolution, %d frames after %d warm:\n", kDeviceWidth, kDeviceHeight,
                f.frames, kWarmFrames);
    std::printf("  frame time median: %.2f ms (goal <= 16.7)\n", f.medianMs);
    std::printf("  frame time p95:    %.2f ms (goal <= 33), max %.2f ms\n", f.p95Ms, f.maxMs);
    std::printf("  processor time:    %.2f ms a frame over all threads, %.2f ms of it the main thread's\n",
                f.processCpuMs, f.mainCpuMs);
#ifdef ORV3_HAS_SCENERENDERER
    std::printf("  scene draw calls:  %.1f a frame, %.0f triangles a frame\n", f.drawCalls, f.triangles);
#else
    std::printf("  scene draw calls:  (no scene renderer in this build)\n");
#endif
#ifdef ORV3_HAS_UIRENDERER
    std::printf("  UI draw calls:     %.1f a frame\n", f.uiDrawCalls);
#else
    std::printf("  UI draw calls:     (no UI renderer in this build)\n");
#endif
    const int steady = f.frames - f.framesWithNewGlyphs;
    std::printf("  steady frames:     %d of %d (the other %d show a character new at its size: %llu glyphs rendered)\n",
                steady, f.frames, f.framesWithNewGlyphs, static_cast<unsigned long long>(f.uploads.glyphsRendered));
    std::printf("  mesh uploads:      %llu in %d frames, %llu in steady frames (goal 0)\n",
                static_cast<unsigned long long>(f.uploads.meshUploads), f.frames,
                static_cast<unsigned long long>(f.steadyUploads.meshUploads));
    std::printf("  texture uploads:   %llu in %d frames, %llu in steady frames (goal 0)\n",
                static_cast<unsigned long long>(f.uploads.textureUploads), f.frames,
                static_cast<unsigned long long>(f.steadyUploads.textureUploads));
#ifdef ORV3_HAS_UIRENDERER
    std::printf("  glyph uploads:     %llu in %d frames, %llu in steady frames (goal 0)\n",
                static_cast<unsigned long long>(f.uploads.glyphUploads), f.frames,
                static_cast<unsigned long long>(f.steadyUploads.glyphUploads));
#else
    std::printf("  glyph uploads:     (no UI renderer in this build)\n");
#endif
    std::printf("  allocations:       %.2f a frame, %ld in all, in %d of %d frames; %.2f a steady frame (goal 0)\n",
                static_cast<double>(f.allocations) / n, f.allocations, f.framesAllocating, f.frames,
                static_cast<double>(f.steadyAllocations) / std::max(1, steady));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    WatchedMatch match;
    if (!match.Start()) {
        match.Stop();
        return 1;
    }
    g_match = &match;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_match = nullptr;
    match.Stop();
    if (g_figures.ran) Print(g_figures);
    return 0;
}
