// Whole matches through the match scene, each on a fresh engine: a single-play match whose user
// bats and pitches by touch through the local-match container (the test player reading the UI
// tree before every frame), and an all-automatic basic-mode match. Prints for each the simulated
// match time over the wall time, the wall time a frame and the test player's share of it, the
// container's build time and the objects alive at the start, the peak and the end; then one state
// change's fan-out through the UI root to every panel, and a match without the scene for the
// frame cost the scene adds.
// The bench keeps to the core it starts on. Targets: 1,000 times real time by touch and 5,000 all
// automatic (the best of the matches), at most 10 us a frame on top of the match, a fan-out of at
// most 20 us, a container built in 5 ms, no objects left over.
//
// MatchSceneBench [matches of each kind, 2 by default] [touch | auto | alone] [touch|auto|alone: that part alone, for profiles]
#include "app/AssetManager.h"
#include "bench/KeepToCore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "figure/PlayerManager.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "tables/TableManager.h"
#include "testing/HeadlessMatch.h"
#include "testing/MatchTestPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Every object and component in every loaded scene.
struct Alive {
    long objects = 0;
    long components = 0;
};

Alive CountAlive() {
    Alive alive;
    auto walk = [&alive](auto&& self, const engine::Object* object) -> void {
        ++alive.objects;
        alive.components += object->ComponentCount();
        for (int i = 0; i < object->ChildCount(); ++i) self(self, object->ChildRaw(i));
    };
    for (engine::SceneData* scene : engine::World::Get().FindOrder())
        for (const auto& root : scene->roots) walk(walk, root.get());
    return alive;
}

struct SceneRun {
    bool ended = false;
    long frames = 0;
    double wallSeconds = 0;
    double gameSeconds = 0;
    double playerSeconds = 0;  // the test player's reads and touches
    double templateMs = 0;     // its template built at the first load
    double containerMs = 0;    // the local-match container made from it, initialised and entered
    Alive atStart, peak, atEnd;
    int touches = 0;
};

void StartEngine() {
    engine::Scenes::ClearBuildList();
    scene_play::RegisterScenes();
    SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
    engine::Engine::Start(engine::EngineConfig{});
}

void StopEngine() {
    scene_play::StopApplication();
    engine::Engine::Shutdown();
    engine::Scenes::ClearBuildList();
    SetBuiltInResourceRoot("");
}

// A frame of the match loop, apart from the loading frames (a profile collects it alone).
[[gnu::noinline]] void LoopFrame() { engine::Engine::Frame(); }

// One match through the scene, from the hand-over to the route to the mode's scene.
SceneRun PlayThroughScene(bool byTouch) {
    SceneRun run;
    StartEngine();
    if (!scene_play::StartApplication()) {
        std::fprintf(stderr, "the application did not start\n");
        StopEngine();
        return run;
    }
    run.atStart = CountAlive();
    const Match::PlayModuleType module = byTouch ? Match::PlayModuleType::SinglePlay : Match::PlayModuleType::Basic_AI;
    // All automatic: the user at home leaves each batting half to the automatic play.
    scene_play::HandOverBasicMatch(1, 2, !byTouch, module);
    engine::Ref<GamePlayScene> scene = scene_play::LoadMatchScene();
    if (!scene || !scene_play::RunUntilLoaded(scene)) {
        std::fprintf(stderr, "the match scene did not load\n");
        StopEngine();
        return run;
    }
    if (byTouch) {
        // The template is built from code once, at its first load.
        const Clock::time_point loaded = Clock::now();
        engine::Resources::Load<engine::Template>(Vark::Orv3::GamePlay::BasicPlayUI::kTemplatePath);
        run.templateMs = Seconds(loaded) * 1000;
        const Clock::time_point built = Clock::now();
        if (!scene_play::InstallLocalMatchContainer(scene->sceneUI())) std::fprintf(stderr, "no container\n");
        run.containerMs = Seconds(built) * 1000;
    }
    Match::GameManager* gm = Match::Instance::gameMgr;
    scene_play::MatchTestPlayer player(scene->sceneUI());
    scene_play::PromptRule prompts(byTouch);
    const double gameStart = engine::TimeControl::GameTimeDouble();
    const Clock::time_point start = Clock::now();
    bool atEnd = false;
    for (; run.frames < 4L * 3600 * 60; ++run.frames) {
        if (Match::Instance::gameMgr != gm) break;
        const Match::GameStateType state = gm->GetGameState();
        if (!atEnd && (state == Match::GameStateType::GameEnd || state == Match::GameStateType::GameExit)) {
            atEnd = true;
            run.gameSeconds = engine::TimeControl::GameTimeDouble() - gameStart;
        }
        if (byTouch) {
            const Clock::time_point acted = Clock::now();
            player.Act();
            run.playerSeconds += Seconds(acted);
        }
        prompts.Answer();
        LoopFrame();
        if (run.frames % 600 == 0) {
            const Alive now = CountAlive();
            run.peak.objects = std::max(run.peak.objects, now.objects);
            run.peak.components = std::max(run.peak.components, now.components);
        }
    }
    run.wallSeconds = Seconds(start);
    run.ended = atEnd && engine::Scenes::ActiveScene().Name() == "BasicModeScene";
    run.atEnd = CountAlive();
    run.touches = player.readies + player.swings + player.pitchStarts + player.releases;
    StopEngine();
    return run;
}

// `first`: the first match of the process, whose container build also builds its panels'
// templates from code (later builds find them made).
void Print(const char* name, const SceneRun& run, double target, bool first) {
    const double perFrameUs = run.frames ? run.wallSeconds / static_cast<double>(run.frames) * 1e6 : 0;
    std::printf("%s: %s, %ld frames, %.1f s of match time in %.3f s\n", name, run.ended ? "ended and routed" : "NOT ended",
                run.frames, run.gameSeconds, run.wallSeconds);
    std::printf("  real-time factor: %.0f (target %.0f)\n", run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0,
                target);
    std::printf("  wall time a frame: %.2f us; test player (UI reads and touches): %.2f us a frame, %d touches\n",
                perFrameUs, run.frames ? run.playerSeconds / static_cast<double>(run.frames) * 1e6 : 0, run.touches);
    if (run.containerMs > 0)
        std::printf("  container built in %.3f ms (target 5)%s, its template first in %.3f ms\n", run.containerMs,
                    first ? " with its panels' templates built on the way" : "", run.templateMs);
    std::printf("  objects alive: %ld at start, %ld at the peak, %ld at the end (components %ld, %ld, %ld)\n",
                run.atStart.objects, run.peak.objects, run.atEnd.objects, run.atStart.components, run.peak.components,
                run.atEnd.components);
}

// One state change (the exit of Ready2Hit, then its entry) through the UI root to every panel of
// the loaded local-match container, at the first pitch of a single-play match.
double FanOutMicroseconds() {
    StartEngine();
    double us = 0;
    if (scene_play::StartApplication()) {
        scene_play::HandOverBasicMatch(1, 2, false, Match::PlayModuleType::SinglePlay);
        engine::Ref<GamePlayScene> scene = scene_play::LoadMatchScene();
        if (scene && scene_play::RunUntilLoaded(scene) && scene_play::InstallLocalMatchContainer(scene->sceneUI())) {
            Match::GameManager* gm = Match::Instance::gameMgr;
            engine::Engine::RunUntil([gm] { return gm->GetGameState() == Match::GameStateType::Ready2Hit; }, 60 * 600);
            GamePlaySceneUI& root = *scene->sceneUI();
            constexpr int kRounds = 2000;
            const Clock::time_point start = Clock::now();
            for (int i = 0; i < kRounds; ++i) {
                root.OnExit(Match::GameStateType::Ready2Hit);
                root.OnEnter(Match::GameStateType::Ready2Hit);
            }
            us = Seconds(start) / kRounds * 1e6;
        }
    }
    StopEngine();
    return us;
}

// The frame cost of a watched match without the scene: the match alone, as MatchBench plays it.
double MatchAloneMicrosecondsAFrame(double& realTimeFactor) {
    using testing_support::HeadlessMatch;
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    double us = 0;
    realTimeFactor = 0;
    if (AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) && AppTables::Initialize()) {
        Vark::Mechanism::RegisterStateBehaviourTypes();
    }
    if (AppTables::isValid() && HeadlessMatch::LoadStadium(scene_play::kStadiumScene)) {
        Match::GameKeeper::UnbindHooks();
        std::unique_ptr<Match::DataManager> data = HeadlessMatch::NewData(1, 2);
        HeadlessMatch::SetTheField(*data);
        std::unique_ptr<Match::GameManager> gm;
        if (HeadlessMatch::Begin(gm, *data, 7000, Match::PlayModuleType::SingleView)) {
            const double gameStart = engine::TimeControl::GameTimeDouble();
            const Clock::time_point start = Clock::now();
            const long frames = HeadlessMatch::Play(*gm, 4L * 3600 * 60);
            const double wall = Seconds(start);
            us = frames ? wall / static_cast<double>(frames) * 1e6 : 0;
            realTimeFactor = (engine::TimeControl::GameTimeDouble() - gameStart) / wall;
            HeadlessMatch::End(gm);
        }
        AppTables::Destroy();
    }
    engine::Engine::Shutdown();
    engine::Scenes::ClearBuildList();
    return us;
}

} // namespace

int main(int argc, char** argv) {
    // Two of each kind by default: the second container build is the one with its templates made.
    const int matches = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 2;
    const std::string only = argc > 2 ? argv[2] : "";
    if (!only.empty() && only != "touch" && only != "auto" && only != "alone") {
        std::fprintf(stderr, "unknown part \"%s\" (touch, auto or alone)\n", only.c_str());
        return 2;
    }
    auto runs = [&only](const char* part) { return only.empty() || only == part; };
    const int core = KeepToCurrentCore();
    engine::Log::SetEnabled(false);
    SceneRun touch, automatic;
    double bestAutomatic = 0;
    for (int n = 0; n < matches; ++n) {
        if (runs("touch")) {
            touch = PlayThroughScene(true);
            Print("single play by touch", touch, 1000, n == 0);
        }
        if (runs("auto")) {
            automatic = PlayThroughScene(false);
            Print("basic mode all automatic", automatic, 5000, n == 0);
            if (automatic.wallSeconds > 0) bestAutomatic = std::max(bestAutomatic, automatic.gameSeconds / automatic.wallSeconds);
        }
    }
    if (runs("auto") && matches > 1)
        std::printf("all automatic, the best of %d matches on core %d: real-time factor %.0f (target 5000)\n", matches, core,
                    bestAutomatic);
    if (only.empty()) std::printf("one state change's fan-out through the root: %.2f us (target 20)\n", FanOutMicroseconds());
    if (!runs("alone")) return 0;
    double aloneFactor = 0;
    const double alone = MatchAloneMicrosecondsAFrame(aloneFactor);
    std::printf("the match alone: %.2f us a frame, real-time factor %.0f\n", alone, aloneFactor);
    if (!only.empty()) return 0;
    auto onTop = [alone](const SceneRun& run) {
        return run.frames ? run.wallSeconds / static_cast<double>(run.frames) * 1e6 - alone : 0;
    };
    std::printf("on top of the match a frame: by touch %.2f us, all automatic %.2f us (target 10)\n", onTop(touch),
                onTop(automatic));
    return 0;
}
