/*
 * Runs the main loop: Start resets the subsystems and loads the first scene, and Frame then takes
 * the world through a fixed sequence of phases. Other parts join in through phase hooks and reset
 * hooks, which stay installed across restarts. Quit and kill requests only set flags, which Frame
 * acts on near its end. The Run functions repeat Frame until a count, a time or a condition is
 * reached, and stop early once the engine has finished.
 */
#include "engine/core/Engine.h"

#include "engine/core/AppNotices.h"
#include "engine/core/AsyncOp.h"
#include "engine/core/Backends.h"
#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace engine {

// Facilities of the engine install their phase and reset hooks here (Facilities.cpp).
void InstallFacilities();

namespace {

struct EngineState {
    EngineConfig config;
    bool started = false;
    bool quitRequested = false;
    bool killRequested = false;
    bool finished = false;
    bool installed = false;
    double accumulator = 0;
    int fixedStepsLastFrame = 0;
    std::array<std::vector<std::function<void()>>, static_cast<size_t>(Phase::Max)> hooks;
    std::vector<std::function<void()>> resetHooks;
    std::chrono::steady_clock::time_point nextFrameAt;
};

EngineState& S() {
    static EngineState state;
    return state;
}

// Hooks of a phase run in the order they were added. They must not add a hook to the phase being
// run, since growing the vector would invalidate this loop.
void RunHooks(Phase phase) {
    for (auto& hook : S().hooks[static_cast<size_t>(phase)]) Guarded("engine phase", hook);
}

void ResetFacilities() {
    for (auto& hook : S().resetHooks) hook();
}

// The quit callbacks run before the save, so preferences they write are kept. The started flag
// stays set: later frames return at once because of the finished flag, and the next Start goes
// through Shutdown first.
void Quit() {
    World& world = World::Get();
    world.Broadcast([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
    Prefs::Save();
    ResetFacilities();
    world.Shutdown();
    S().finished = true;
}

} // namespace

void Engine::AddPhaseHook(Phase phase, std::function<void()> hook) {
    S().hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Engine::AddResetHook(std::function<void()> hook) { S().resetHooks.push_back(std::move(hook)); }

void Engine::Start(const EngineConfig& config) {
    EngineState& s = S();
    // A restart shuts down first, which clears the started flag; reset hooks that test it then
    // recognise a start.
    if (s.started) Shutdown();
    if (!s.installed) {
        s.installed = true;
        InstallFacilities();
    }
    // Stored before the reset hooks run, because they read it through Engine::Config.
    s.config = config;
    s.quitRequested = false;
    s.killRequested = false;
    s.finished = false;
    s.accumulator = 0;
    s.fixedStepsLastFrame = 0;
    TimeControl::Reset(config.fixedStep, config.frameLength, config.maxDelta);
    Log::Reset();
    ResetFailures();
    Random::InitState(config.seed);
    InputSystem::Reset();
    AppNotices::Reset();
    Scheduler::Reset();
    AsyncOps::Clear();
    World::Get().Reset();
    ResetFacilities();
    s.started = true;
    s.nextFrameAt = std::chrono::steady_clock::now();
    // Loaded last, so the scene's objects meet subsystems that are already reset. With an empty
    // build list the engine starts without a scene.
    if (Scenes::BuildListCount() > 0) Scenes::LoadNow(0, LoadSceneMode::Single);
}

// Does nothing when not started. Unlike Quit, it sends no quit callback and saves no preferences
// itself, and it leaves the finished flag as it was until the next Start.
void Engine::Shutdown() {
    EngineState& s = S();
    if (!s.started) return;
    World::Get().Shutdown();
    Scheduler::Reset();
    AsyncOps::Clear();
    ResetFacilities();
    s.started = false;
}

bool Engine::IsStarted() { return S().started; }
const EngineConfig& Engine::Config() { return S().config; }
void Engine::RequestQuit() { S().quitRequested = true; }
void Engine::RequestKill() { S().killRequested = true; }
bool Engine::QuitRequested() { return S().quitRequested; }
bool Engine::Finished() { return S().finished; }
int Engine::FixedStepsLastFrame() { return S().fixedStepsLastFrame; }
void Engine::ResetStepPhase() { S().accumulator = 0; }

void Engine::Frame() {
    EngineState& s = S();
    if (!s.started || s.finished) return;
    World& world = World::Get();

    // 1 Begin.
    ClockSource* clock = Backends::Clock();
    // Time left over from earlier frames stays in the accumulator. With 0.05 s gathered and a step
    // of 0.02 s, two fixed steps run and 0.01 s carries over.
    s.accumulator += TimeControl::BeginFrame(clock ? clock->FrameDelta(s.config.frameLength) : -1);
    RunHooks(Phase::Begin);
    // 2 Input and notices.
    if (InputSource* input = Backends::Input()) Guarded("input source", [input] { input->Poll(); });
    InputSystem::BeginFrame();
    AppNotices::Deliver();
    Scheduler::RunPosts();
    RunHooks(Phase::Input);
    // 3 Asynchronous operations.
    AsyncOps::StepAll();
    RunHooks(Phase::Async);
    // 4 Fixed loop.
    const double step = TimeControl::FixedStep();
    s.fixedStepsLastFrame = 0;
    while (TimeControl::Reached(s.accumulator, step)) {
        // Tested before every step, since a fixed update may itself stop time. The gathered time
        // is dropped, so no burst of steps follows when time resumes.
        if (Time::TimeScale() <= 0) {
            s.accumulator = 0;
            break;
        }
        TimeControl::BeginFixedStep();
        world.StartPass();
        world.FixedUpdatePass();
        TimeControl::EndFixedStep();
        s.accumulator -= step;
        ++s.fixedStepsLastFrame;
    }
    // 5 Start, the UI event system's pointer events, then Update.
    world.StartPass();
    RunHooks(Phase::UiEvents);
    world.UpdatePass();
    // 6 Delayed calls; 7 routines.
    Scheduler::RunDelayedCalls();
    Scheduler::ResumeRoutines();
    // 8 Tweens; 9 animation.
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Animation);
    // 10 LateUpdate.
    world.LateUpdatePass();
    // 11 Deferred destructions.
    world.DestroyPending();
    // 12 Layout, render, immediate-mode GUI.
    RunHooks(Phase::Layout);
    RunHooks(Phase::Render);
    if (RenderBackend* render = Backends::Render()) Guarded("render backend", [render] { render->RenderFrame(); });
    world.GuiPass();
    if (RenderBackend* render = Backends::Render()) Guarded("render backend", [render] { render->RenderGui(); });
    // 13 End of frame.
    Scheduler::ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    // A second sweep, for destructions requested since the one after LateUpdate, for example by
    // GUI code or end-of-frame routines.
    world.DestroyPending();
    InputSystem::EndFrame();
    if (AudioBackend* audio = Backends::Audio()) Guarded("audio backend", [audio] { audio->Update(); });
    // A kill wins over a quit and skips Quit altogether: no callbacks, no saved preferences, no
    // world shutdown.
    if (s.killRequested)
        s.finished = true;
    else if (s.quitRequested)
        Quit();

    if (clock) {
        clock->EndFrame();
    } else if (s.config.realtime) {
        // The deadline moves on from the previous deadline, not from the current time, so small
        // delays don't add up. After a slow frame the following sleeps are shorter, or return at
        // once, until the schedule is met again.
        s.nextFrameAt += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(s.config.frameLength));
        std::this_thread::sleep_until(s.nextFrameAt);
    }
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !S().finished; ++i) Frame();
}

void Engine::RunFor(double seconds) {
    if (!std::isfinite(seconds)) {
        Log::Error(Format("Engine::RunFor: {0} seconds is no time to run for; no frame runs", seconds));
        return;
    }
    EngineState& s = S();
    if (!Backends::Clock()) {
        // Headless every frame is one frame length: the count is known before the run.
        const double frames = std::max(0.0, seconds) / s.config.frameLength + 0.5;
        // The added 0.5 and the cast round to the nearest count: 1 s at 0.02 s a frame gives 50.5,
        // so 50 frames. The cap comes before the cast, because converting a double beyond the int
        // range is undefined.
        RunFrames(static_cast<int>(std::min(frames, static_cast<double>(std::numeric_limits<int>::max()))));
        return;
    }
    // A clock source tells a frame's length only once it has begun: one more runs while half the
    // last one is left. A clock that stands still this many frames would never get there.
    constexpr int kStillFrames = 600;
    const double start = TimeControl::UnscaledTimeDouble();
    const double last = TimeControl::UnscaledDeltaDouble();
    double expected = last > 0 ? last : s.config.frameLength;
    int still = 0;
    // With frames of 0.04 s, a run of 0.09 s stops after two, as the 0.01 s left is under half a
    // frame; a run of 0.11 s has 0.03 s left and takes a third.
    while (s.started && !s.finished && seconds - (TimeControl::UnscaledTimeDouble() - start) >= expected * 0.5) {
        const double before = TimeControl::UnscaledTimeDouble();
        Frame();
        const double delta = TimeControl::UnscaledTimeDouble() - before;
        if (delta > 0) {
            expected = delta;
            still = 0;
        } else if (++still >= kStillFrames) {
            Log::Error(Format("Engine::RunFor: the clock stood still for {0} frames; the run ends {1:0.###} s short",
                              kStillFrames, seconds - (TimeControl::UnscaledTimeDouble() - start)));
            return;
        }
    }
}

// The predicate is asked only after a frame, including the one that finishes the engine. With
// maxFrames at zero, or an engine already finished, the result is false without asking it.
bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames && !S().finished; ++i) {
        Frame();
        if (predicate()) return true;
    }
    return false;
}

} // namespace engine
