// The whole shipped run of the client, timed phase by phase: the program's run in this process
// on its defaults (the shipped script on its own backend in a fresh folder) with wall and
// simulated time from the start to the login's touch prompt, from the touch to the main menu,
// each scene change (frames after the one that asked for it until the first that ends in the new
// scene, and the milliseconds from the ask), each match, the purchase's round trip and the
// whole run. Then 20 basic matches against the computer back to back in one run (the computer's
// prompts left to its automatic play), each followed by the memory in use, its high-water mark
// and the engine's live objects at the main menu (what a match loads for the first time stays
// cached: the count is held still over the second half); and the built program killed (SIGKILL)
// mid-match and started again on its folder, timed to its main menu. Each figure is printed
// beside its goal.
// Run it on a quiet core: taskset -c 0 ClientRunBench
#include "program/Options.h"
#include "program/Program.h"

#include "app/AppScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Input.h"
#include "engine/core/LiveObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/Crypto.h"
#include "engine/testing/UiProbe.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "scenes/ShopManager.h"
#include "server/backend/EmbeddedBackend.h"
#include "testing/MatchTestPlayer.h"
#include "testing/ProgramRun.h"
#include "testing/RoadPlayer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMatches = 20;
constexpr double kRunGoalSeconds = 30;
constexpr double kPromptGoalSeconds = 0.5;
constexpr int kChangeGoalFrames = 3;
constexpr double kChangeGoalMs = 20;
constexpr double kRestartGoalSeconds = 1;
constexpr double kPeakGoalMiB = 512;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }
const char* Verdict(bool met) { return met ? "PASS" : "MISS"; }
std::string ActiveScene() { return engine::Scenes::ActiveScene().Name(); }
double Simulated() { return engine::TimeControl::UnscaledTimeDouble(); }

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM"); -1 without it.
double StatusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
    return -1;
}
double PeakMiB(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

engine::Ref<engine::Object> Shown(const std::string& path) { return engine::UiProbe::FindShown(path); }

// A point of the run: wall clock, frames run, simulated seconds.
struct Mark {
    Clock::time_point wall;
    long long frames = 0;
    double simulated = 0;
};

// Watches a run of the program after every frame: the scene registry's changes from the ask to
// the new scene, the matches, the purchase's round trip, the touch prompt.
class RunWatch {
public:
    struct Change {
        std::string from, to;
        Mark asked, entered;
        bool done = false;
    };
    struct Span {
        std::string what;
        Mark from, to;
        bool done = false;
    };

    void Frame() {
        ++frames_;
        if (!registry_) {
            // The registry exists from the application's start on and outlives scene loads.
            registry_ = engine::Object::FindFirstOfType<AppScene>();
            if (registry_ && !registry_->onChangeScene)
                registry_->onChangeScene = [this](SceneType type, int) { Asked(engine::EnumName(type)); };
        }
        const std::string scene = ActiveScene();
        if (!prompt_ && scene == "LoginScene" && Shown("LoginSceneUI/loginCompleteUI/button_Touch")) prompt_ = Now();
        for (Change& change : changes_)
            if (!change.done && scene == change.to) {
                change.entered = Now();
                change.done = true;
            }
        const bool playing = Match::Instance::gameMgr != nullptr;
        if (playing && !playing_) matches_.push_back({"match in " + lastMode_, Now(), {}, false});
        if (!playing && playing_ && !matches_.empty()) {
            matches_.back().to = Now();
            matches_.back().done = true;
        }
        playing_ = playing;
        if (scene != "GamePlayScene" && !playing) lastMode_ = scene;
        const bool awaited = ShopManager::Inst().purchasesAwaited > 0;
        if (awaited && !purchasing_) purchases_.push_back({"purchase", last_, {}, false});
        if (!awaited && purchasing_ && !purchases_.empty()) {
            purchases_.back().to = Now();
            purchases_.back().done = true;
        }
        purchasing_ = awaited;
        last_ = Now();
    }

    Mark Now() const { return {Clock::now(), frames_, Simulated()}; }
    const std::optional<Mark>& Prompt() const { return prompt_; }
    const std::vector<Change>& Changes() const { return changes_; }
    const std::vector<Span>& Matches() const { return matches_; }
    const std::vector<Span>& Purchases() const { return purchases_; }

private:
    // Asked inside a frame: the frames are counted from the one running.
    void Asked(const std::string& to) {
        Mark asked = Now();
        asked.frames = frames_ + 1;
        changes_.push_back({ActiveScene(), to, asked, {}, false});
    }

    Mark last_;
    long long frames_ = 0;
    engine::Ref<AppScene> registry_;
    std::optional<Mark> prompt_;
    std::vector<Change> changes_;
    std::vector<Span> matches_, purchases_;
    bool playing_ = false, purchasing_ = false;
    std::string lastMode_ = "none";
};

using testing_support::RoadPlayer;
using testing_support::RoadStep;

// A fresh data folder under the system's temporary one.
std::string FreshFolder(const std::string& name) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("orv3-" + name + "-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    return dir;
}

// The program in this process on `options` with its own backend, `frame` after every frame.
int Run(const ProgramOptions& options, const std::function<void()>& frame, ProgramStop& stop) {
    engine::net::Crypto::SetDeterministic(false);
    Server::EmbeddedBackend backend;
    ProgramCompanion companion;
    companion.start = [&](const std::string& dataDir, std::string& why) {
        return backend.Start(dataDir + "/server", options.seed, why);
    };
    companion.step = [&] {
        backend.Step();
        frame();
    };
    companion.stop = [&] { backend.Stop(); };
    std::string error;
    const int status = RunProgram(options, nullptr, error, &stop, &companion);
    if (status != 0) std::printf("the run failed: %s\n", error.c_str());
    return status;
}

void PrintSpan(const char* what, const Mark& from, const Mark& to) {
    std::printf("%s: %lld frames, %.1f s simulated, %.1f ms wall\n", what, to.frames - from.frames,
                to.simulated - from.simulated, 1000 * Seconds(from.wall, to.wall));
}

// The shipped run: false when it did not play to its end.
bool WholeRun() {
    std::printf("== the shipped run, in this process\n");
    ProgramOptions options;
    options.dataDir = FreshFolder("clientrun");
    options.inputFile = ShippedInputScript();
    if (options.inputFile.empty()) {
        std::printf("no shipped input script\n");
        return false;
    }
    const Clock::time_point start = Clock::now();
    RunWatch watch;
    ProgramStop stop;
    const int status = Run(options, [&] { watch.Frame(); }, stop);
    const Mark end = watch.Now();
    std::filesystem::remove_all(options.dataDir);
    if (status != 0) return false;
    std::printf("%s\n", stop.ToString().c_str());

    if (const std::optional<Mark>& prompt = watch.Prompt()) {
        const double wall = Seconds(start, prompt->wall);
        std::printf("cold start to the touch prompt: %lld frames, %.2f s simulated, %.3f s wall (goal <= %.1f s) %s\n",
                    prompt->frames, prompt->simulated, wall, kPromptGoalSeconds, Verdict(wall <= kPromptGoalSeconds));
    } else {
        std::printf("cold start to the touch prompt: never shown MISS\n");
    }
    // From the touch (the first change asked in the login scene) to the main menu.
    const auto& changes = watch.Changes();
    std::optional<Mark> touched, menu;
    for (const RunWatch::Change& change : changes) {
        if (!touched && change.from == "LoginScene") touched = change.asked;
        if (touched && !menu && change.done && change.to == "MainMenuScene") menu = change.entered;
    }
    if (touched && menu)
        PrintSpan("login's touch to the main menu", *touched, *menu);
    else
        std::printf("login's touch to the main menu: not reached MISS\n");

    int changesMet = 0;
    double worstMs = 0;
    int worstFrames = 0;
    for (const RunWatch::Change& change : changes) {
        if (!change.done) {
            std::printf("scene change %s -> %s: never entered MISS\n", change.from.c_str(), change.to.c_str());
            continue;
        }
        const int frames = static_cast<int>(change.entered.frames - change.asked.frames);
        const double ms = 1000 * Seconds(change.asked.wall, change.entered.wall);
        const bool met = frames <= kChangeGoalFrames && ms <= kChangeGoalMs;
        changesMet += met;
        worstMs = std::max(worstMs, ms);
        worstFrames = std::max(worstFrames, frames);
        std::printf("scene change %s -> %s: %d frames, %.2f ms (goal <= %d frames, <= %.0f ms) %s\n", change.from.c_str(),
                    change.to.c_str(), frames, ms, kChangeGoalFrames, kChangeGoalMs, Verdict(met));
    }
    std::printf("scene changes: %d of %zu within the goal, the slowest %d frames and %.2f ms\n", changesMet,
                changes.size(), worstFrames, worstMs);
    for (const RunWatch::Span& match : watch.Matches())
        if (match.done) PrintSpan(match.what.c_str(), match.from, match.to);
    for (const RunWatch::Span& purchase : watch.Purchases())
        if (purchase.done) PrintSpan("purchase, asked to answered", purchase.from, purchase.to);
    if (watch.Purchases().empty()) std::printf("purchase: none seen MISS\n");

    const double wall = Seconds(start, end.wall);
    std::printf("whole run: %lld frames, %.1f s simulated, %.2f s wall (goal <= %.0f s) %s\n", end.frames, end.simulated,
                wall, kRunGoalSeconds, Verdict(wall <= kRunGoalSeconds));
    const double peak = PeakMiB(RUSAGE_SELF);
    std::printf("peak memory after the run: %.1f MiB (goal <= %.0f MiB) %s\n", peak, kPeakGoalMiB,
                Verdict(peak <= kPeakGoalMiB));
    return stop.inputEnded;
}

// What the main menu holds after a match.
struct AfterMatch {
    long long frames = 0;
    double simulated = 0, wall = 0, rssMiB = 0, peakMiB = 0;
    size_t live = 0;
};

// Basic matches against the computer back to back in one run, a new device's road to the main
// menu first; the live objects are read at the main menu before the first and after each match.
bool BackToBackMatches() {
    std::printf("== %d basic matches against the computer in one run, in this process\n", kMatches);
    ProgramOptions options;
    options.dataDir = FreshFolder("clientmatches");
    options.frames = 60LL * 3600 * 24;
    RoadPlayer road("road", stdout);
    scene_play::PromptRule prompts(false);
    auto tap = [&road](const std::string& path) { return [&road, path] { return road.Tap(path); }; };
    auto shown = [](const std::string& path) { return [path] { return static_cast<bool>(Shown(path)); }; };
    road.Add({"the touch prompt", shown("LoginSceneUI/loginCompleteUI/button_Touch"), tap("LoginSceneUI/loginCompleteUI/button_Touch"), 30});
    road.Add({"the welcome page", shown("TeamCreateSceneUI/WelcomeUI/btn_NextStep"), tap("TeamCreateSceneUI/WelcomeUI/btn_NextStep")});
    road.Add({"the club", shown("TeamCreateSceneUI/TeamSelectUI/btn_NextStep"), tap("TeamCreateSceneUI/TeamSelectUI/btn_NextStep")});
    road.Add({"the confirm", shown("TeamCreateSceneUI/SelectConfirmUI/btn_Confirm"), tap("TeamCreateSceneUI/SelectConfirmUI/btn_Confirm")});

    std::optional<size_t> before;
    std::vector<AfterMatch> after;
    Mark from{Clock::now(), 0, 0};
    long long frames = 0;
    bool seen = false;
    for (int i = 0; i < kMatches; ++i) {
        road.Add({"the main menu", [] { return ActiveScene() == "MainMenuScene" && Shown("BaseModePlayUI/btn_BaseMode"); },
                  [&, i] {
                      // Settled at the main menu: the figures of the match before.
                      const size_t live = engine::LiveObjectCount();
                      if (i == 0) {
                          before = live;
                      } else {
                          const Clock::time_point now = Clock::now();
                          after.push_back({frames - from.frames, Simulated() - from.simulated, Seconds(from.wall, now),
                                           StatusMiB("VmRSS"), StatusMiB("VmHWM"), live});
                      }
                      from = {Clock::now(), frames, Simulated()};
                      return road.Tap("BaseModePlayUI/btn_BaseMode");
                  },
                  60});
        road.Add({"the ready page's start", shown("MatchReadyUI/btn_GameStart"), tap("MatchReadyUI/btn_GameStart"), 30});
        road.Add({"the match", [] { return true; },
                  [&] {
                      if (Match::Instance::gameMgr) {
                          seen = true;
                          prompts.Answer();
                          return false;
                      }
                      if (!seen || ActiveScene() != "BasicModeScene") return false;
                      seen = false;
                      return true;
                  },
                  1, 60 * 3600 * 2});
        road.Add({"the result's next", shown("GameResultUI/btn_Next"), tap("GameResultUI/btn_Next"), 30});
        road.Add({"the reward's exit", shown("GameRewardUI/btn_Exit"), tap("GameRewardUI/btn_Exit"), 30});
    }
    // The last match's figures, at the main menu again.
    road.Add({"the main menu at the end", [] { return ActiveScene() == "MainMenuScene" && Shown("BaseModePlayUI/btn_BaseMode"); },
              [&] {
                  after.push_back({frames - from.frames, Simulated() - from.simulated, Seconds(from.wall, Clock::now()),
                                   StatusMiB("VmRSS"), StatusMiB("VmHWM"), engine::LiveObjectCount()});
                  return true;
              },
              60});

    const Clock::time_point start = Clock::now();
    ProgramStop stop;
    const int status = Run(options, [&] {
        ++frames;
        road.Frame();
    }, stop);
    const double wall = Seconds(start, Clock::now());
    std::filesystem::remove_all(options.dataDir);
    if (status != 0) return false;
    std::printf("%s\n", stop.ToString().c_str());
    if (before) std::printf("at the main menu before the first match: %zu live objects\n", *before);
    for (size_t i = 0; i < after.size(); ++i) {
        const AfterMatch& a = after[i];
        std::printf("after match %2zu: %lld frames, %.1f s simulated, %.2f s wall; memory %.1f MiB, peak %.1f MiB; %zu live objects\n",
                    i + 1, a.frames, a.simulated, a.wall, a.rssMiB, a.peakMiB, a.live);
    }
    std::printf("the %zu matches' run: %.1f s wall\n", after.size(), wall);
    if (after.size() != static_cast<size_t>(kMatches) || !road.Done()) {
        std::printf("only %zu of %d matches played MISS\n", after.size(), kMatches);
        return false;
    }
    // What a match loads for the first time (a club's figures at home or away, a park, a sound)
    // stays in the resource cache; once the first half has met them the count holds still.
    const AfterMatch& first = after.front();
    const AfterMatch& half = after[kMatches / 2 - 1];
    const AfterMatch& last = after.back();
    const long long early = static_cast<long long>(half.live) - static_cast<long long>(first.live);
    const long long late = static_cast<long long>(last.live) - static_cast<long long>(half.live);
    std::printf("live objects: %zu after match 1, %zu after match %d, %zu after match %d: %+lld in the first half "
                "(first loads kept by the resource cache), %+lld in the second (goal: no growth) %s\n",
                first.live, half.live, kMatches / 2, last.live, kMatches, early, late, Verdict(late <= 0));
    std::printf("memory in use: %.1f MiB after match 1, %.1f MiB after match %d, %.1f MiB after match %d\n", first.rssMiB,
                half.rssMiB, kMatches / 2, last.rssMiB, kMatches);
    const double peak = PeakMiB(RUSAGE_SELF);
    std::printf("peak memory after the matches: %.1f MiB (goal <= %.0f MiB) %s\n", peak, kPeakGoalMiB,
                Verdict(peak <= kPeakGoalMiB));
    return true;
}

// The built program killed mid-run and started again on its folder, timed to its main menu.
bool RestartAfterKill() {
    std::printf("== the built program killed mid-match and started again\n");
    const std::string dir = FreshFolder("clientrestart");
    std::filesystem::create_directories(dir);
    const std::string data = dir + "/data";
    {
        testing_support::ProgramRun run({"--data-dir", data}, dir + "/first.txt");
        if (run.Pid() <= 0 || !run.WaitForLine("[SCENE] GamePlayScene enter!") ||
            !run.WaitForLine("[INGAME][INGAME] : turn end : ")) {
            std::printf("the first run never reached its match\n");
            return false;
        }
        run.Signal(SIGKILL);
        if (run.Finish() != 128 + SIGKILL) {
            std::printf("the first run was not killed\n");
            return false;
        }
    }
    // A known device: the touch prompt leads to the main menu; the touch is repeated until it is
    // taken, the run ends well after.
    std::string script;
    for (int tenth = 50; tenth <= 150; tenth += 5) script += std::to_string(tenth / 10) + "." + std::to_string(tenth % 10) + " tap 800 360\n";
    std::ofstream(dir + "/again.input") << script;
    const Clock::time_point start = Clock::now();
    testing_support::ProgramRun again({"--data-dir", data, "--input", dir + "/again.input", "--seconds", "30"},
                                      dir + "/again.txt");
    const bool reached = again.Pid() > 0 && again.WaitForLine("[SCENE] MainMenuScene enter!");
    const double wall = Seconds(start, Clock::now());
    again.Signal(SIGKILL);
    again.Finish();
    const bool fresh = again.Log().find("A_ACCOUNT_CREATE") == std::string::npos;
    std::filesystem::remove_all(dir);
    if (!reached) {
        std::printf("restart after a kill to the main menu: never reached MISS\n");
        return false;
    }
    std::printf("restart after a kill to the main menu: %.3f s wall (goal <= %.1f s) %s%s\n", wall, kRestartGoalSeconds,
                Verdict(wall <= kRestartGoalSeconds), fresh ? "" : " (a new account was made)");
    std::printf("peak memory of the program's runs: %.1f MiB (goal <= %.0f MiB) %s\n", PeakMiB(RUSAGE_CHILDREN),
                kPeakGoalMiB, Verdict(PeakMiB(RUSAGE_CHILDREN) <= kPeakGoalMiB));
    return true;
}

} // namespace

int main() {
    SetDefaultResourceRoot(ORV3_SOURCE_DIR);
    bool ok = WholeRun();
    ok = BackToBackMatches() && ok;
    ok = RestartAfterKill() && ok;
    return ok ? 0 : 1;
}
