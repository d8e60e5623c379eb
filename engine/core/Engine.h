#pragma once
// The frame loop. Headless, a frame advances the simulated clock by one frame length; with a
// real clock source the loop sleeps to keep pace.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig {
    double fixedStep = 0.02;
    double frameLength = 1.0 / 60.0;
    double maxDelta = 1.0 / 3.0;
    uint64_t seed = 1;
    int screenWidth = 2400;
    int screenHeight = 1080;
    int displayWidth = 2400;
    int displayHeight = 1080;
    // Empty: a fresh folder per engine instance.
    std::string persistentDataPath;
    std::string dataPath;
    std::string packagedFilesPath;
    std::string deviceId;  // empty: 40 hexadecimal characters derived from the seed
    std::string deviceName = "orv3-headless";
    std::string deviceModel = "Headless";
    std::string productName = "orv3";
    std::string systemLanguage = "English";
    std::string region = "US";
    // Disk folders mounted as built-in resources: {disk folder, resource prefix}.
    std::vector<std::pair<std::string, std::string>> resourceMounts;
    bool realtime = false;
};

// Frame phases other facilities hook into, in frame order.
enum class Phase {
    Begin,        // right after the clocks advance (pending resolution changes)
    Input,        // after input and posts: native messages
    Async,        // after asynchronous operations
    UiEvents,     // after the fixed steps and the start pass, before Update: pointer events
    Tweens,
    Animation,
    Layout,       // UI layout of dirty canvases
    Render,
    EndOfFrame,   // after end-of-frame routines
    Max
};

class Engine {
public:
    // Builds the engine and loads build index 0 as the active scene.
    static void Start(const EngineConfig& config);
    // Ends every scene (with callbacks) and resets the facilities.
    static void Shutdown();
    static bool IsStarted();
    static const EngineConfig& Config();

    static void Frame();
    static void RunFrames(int n);
    // Runs frames until the unscaled clock has gone on by `seconds`, to the nearest frame:
    // headless seconds / frame length frames, rounded; with a clock source as many as its deltas
    // take (one more while half the last delta is left).
    static void RunFor(double seconds);
    // Runs frames until the predicate holds (checked after each frame); false when it never did.
    static bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // A quit request ends the run at the end of the frame.
    static void RequestQuit();
    static bool QuitRequested();
    // Ends the run at the end of the frame without quit callbacks or saving (a killed process).
    static void RequestKill();
    static bool Finished();

    // Facilities register per-phase work (once per process, before Start is fine).
    static void AddPhaseHook(Phase phase, std::function<void()> hook);
    // Called at Start and Shutdown so facilities can reset their state.
    static void AddResetHook(std::function<void()> hook);

    // Fixed steps run in the last frame (tests read it back).
    static int FixedStepsLastFrame();
    // The fixed steps start again from an empty accumulator, as on the first frame: a run begun
    // here steps alike whatever frames ran before it.
    static void ResetStepPhase();
};

} // namespace engine
