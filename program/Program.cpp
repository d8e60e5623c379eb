/*
 * Runs the whole program once for a set of options: it prepares the data folder, log, optional
 * window and engine, steps frames until something ends the run, and takes everything down again.
 * Inside a frame, script input goes in first, then the engine runs, then the companion, the
 * platform notices and the summary follow. The run ends on an application quit, a frame or time
 * limit, or a script that has been played out. Resources and the window module are looked up next
 * to the executable first, with defaults that the caller can set beforehand.
 */
#include "program/Program.h"

#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Format.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/java/LocalSdk.h"
#include "engine/ui/SceneDump.h"
#include "engine/window/Module.h"
#include "program/InputScript.h"
#include "program/RunSummary.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// A function-local static is built on first use, so SetDefaultResourceRoot works even when called
// during static initialisation.
std::string& DefaultRoot() {
    static std::string root;
    return root;
}

bool HasResources(const std::filesystem::path& dir) {
    // The error_code overloads do not throw: a folder that cannot be examined counts as not
    // holding resources.
    std::error_code ec;
    return std::filesystem::is_directory(dir / "resources", ec) && std::filesystem::is_directory(dir / "TBL", ec);
}

// A resources folder next to the executable wins over the default root; without either, the
// nearest folder above the executable that holds both TBL/ and resources/ (a build tree).
std::string ResourceRoot() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, dir stays empty, which skips both the check beside the
    // executable and the walk upwards and leaves just the default root.
    const std::filesystem::path dir = ec ? std::filesystem::path() : exe.parent_path();
    if (!dir.empty() && std::filesystem::is_directory(dir / "resources", ec)) return dir.string();
    if (!DefaultRoot().empty()) return DefaultRoot();
    // The walk stops at the file system root, whose parent path is itself; the root folder is not
    // tried.
    for (std::filesystem::path up = dir; !up.empty() && up != up.parent_path(); up = up.parent_path())
        if (HasResources(up)) return up.string();
    return std::string();
}

std::string& DefaultWindowModule() {
    static std::string path;
    return path;
}

// The window module, opened with its backends installed before the engine starts and closed
// after it shut down. The library stays loaded: GL drivers do not take being unloaded well.
class WindowModule {
public:
    bool Open(const ProgramOptions& options, std::string& error) {
        std::vector<std::string> candidates;
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) candidates.push_back((exe.parent_path() / "liborv3_window.so").string());
        if (!DefaultWindowModule().empty()) candidates.push_back(DefaultWindowModule());
        std::string why;
        void* handle = nullptr;
        for (const std::string& path : candidates) {
            if (!std::filesystem::exists(path, ec)) continue;
            // RTLD_NOW makes unresolved symbols fail here, where the next candidate can still be
            // tried, rather than at a first call. RTLD_LOCAL keeps the module's symbols from
            // serving later libraries.
            handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle) break;
            why = dlerror();
        }
        if (!handle) {
            // why is empty only when no candidate file existed; a file that exists but fails to
            // load reports the loader's reason instead.
            error = "cannot load the window module liborv3_window.so" +
                    (why.empty() ? std::string(": not built (build the orv3_window target)") : ": " + why);
            return false;
        }
        auto open = reinterpret_cast<engine::window::ModuleOpenFn>(dlsym(handle, engine::window::kModuleOpenSymbol));
        close_ = reinterpret_cast<engine::window::ModuleCloseFn>(dlsym(handle, engine::window::kModuleCloseSymbol));
        // Both symbols are required before either is called, so a window is not opened that could
        // not be closed.
        if (!open || !close_) {
            error = "the window module has no entry points";
            return false;
        }
        engine::window::ModuleOptions window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        std::string reason;
        if (!open(window, reason)) {
            error = "cannot open a window: " + reason;
            return false;
        }
        opened_ = true;
        return true;
    }
    // May be called repeatedly: RunProgram closes the window at a fixed point, and the
    // destructor's later call then does nothing. After a failed Open it does nothing either.
    void Close() {
        if (opened_) close_();
        opened_ = false;
    }
    ~WindowModule() { Close(); }

private:
    engine::window::ModuleCloseFn close_ = nullptr;
    bool opened_ = false;
};

std::string DefaultDataDir() {
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the folder lands under the current directory, as
    // ./.local/share/orv3.
    return std::string(home && *home ? home : ".") + "/.local/share/orv3";
}

std::string LanguageName(const std::string& code) {
    if (code == "ko") return "Korean";
    if (code == "ja") return "Japanese";
    if (code == "zh") return "Chinese";
    if (code == "es") return "Spanish";
    // The fallback serves "en" and any unknown code alike.
    return "English";
}

const char* LevelTag(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Info: return "I";
    case engine::LogLevel::Warning: return "W";
    case engine::LogLevel::Error: return "E";
    }
    return "?";
}

} // namespace

void SetDefaultResourceRoot(const std::string& root) { DefaultRoot() = root; }
void SetDefaultWindowModule(const std::string& path) { DefaultWindowModule() = path; }

std::string ShippedInputScript() {
    const std::string root = ResourceRoot();
    if (root.empty()) return std::string();
    const std::filesystem::path script = std::filesystem::path(root) / "resources" / "Input" / "WholeRun.input";
    std::error_code ec;
    return std::filesystem::is_regular_file(script, ec) ? script.string() : std::string();
}

// A quit takes precedence over played-out input, and whatever is neither counts as a run limit. An
// empty scene name prints as "none".
std::string ProgramStop::ToString() const {
    return engine::Format("orv3: stopped after {0} frames ({1:f1} s) in scene {2}: {3}", frames, seconds,
                          scene.empty() ? std::string("none") : scene,
                          quit ? "application quit" : inputEnded ? "input ended" : "run limit");
}

// Returns 0 after a run, 1 when the window cannot be opened and 2 for other refused set-up; error
// is set on the last two. stop is filled in only when 0 is returned.
int RunProgram(const ProgramOptions& options, std::ostream* log, std::string& error, ProgramStop* stop,
               const ProgramCompanion* companion, std::ostream* summary) {
    // The script is read and parsed before anything is created, so a typo in it leaves no data
    // folder, lock or window behind.
    std::optional<InputScript> script;
    if (!options.inputFile.empty()) {
        std::string text;
        try {
            text = engine::Fs::ReadAllText(options.inputFile);
        } catch (const std::exception& e) {
            error = std::string("cannot read input script: ") + e.what();
            return 2;
        }
        script = InputScript::Parse(text, error);
        if (!script) return 2;
    }

    engine::EngineConfig config;
    config.seed = options.seed;
    config.screenWidth = config.displayWidth = options.screenWidth;
    config.screenHeight = config.displayHeight = options.screenHeight;
    config.persistentDataPath = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    config.realtime = options.realtime;
    if (!options.lang.empty()) config.systemLanguage = LanguageName(options.lang);
    try {
        // Has to come before the access test and the lock, which both need the folder to exist.
        engine::Fs::CreateDirectory(config.persistentDataPath);
    } catch (const std::exception& e) {
        error = std::string("cannot create data folder: ") + e.what();
        return 2;
    }
    // The run writes its settings and stores there: a folder it cannot write is refused up front.
    if (::access(config.persistentDataPath.c_str(), W_OK | X_OK) != 0) {
        error = "the data folder " + config.persistentDataPath + " is not writable: " + std::strerror(errno);
        return 2;
    }
    // One program per data folder, for the whole run.
    engine::FolderLock folderLock;
    {
        std::string why;
        const std::string lockPath = config.persistentDataPath + "/" + kDataFolderLock;
        switch (folderLock.Acquire(lockPath, why)) {
        case engine::FolderLock::Result::Held: break;
        case engine::FolderLock::Result::Busy:
            error = "the data folder " + config.persistentDataPath + " is in use by another orv3 (" + lockPath +
                    " is held)";
            return 2;
        case engine::FolderLock::Result::Failed: error = why; return 2;
        }
    }

    const std::string root = ResourceRoot();
    if (root.empty()) {
        error = "no built-in resources: no resources folder next to the program and no source tree given";
        return 2;
    }
    SetBuiltInResourceRoot(root);

    int sink = 0;
    if (log)
        sink = engine::Log::AddSink(
            [log](const engine::LogEntry& e) { *log << '[' << LevelTag(e.level) << "] " << e.text << '\n'; }, true);
    // Opened with the log attached: what the window layer says on opening is in it.
    WindowModule window;
    if (options.window && !window.Open(options, error)) {
        // The sink holds the caller's log pointer and must not outlive this call. finish cannot be
        // used here, as the engine has not started.
        if (log) engine::Log::RemoveSink(sink);
        return 1;
    }

    RegisterGameScenes();
    // The phone's platform SDK plug-in, kept in the data folder.
    engine::java::LocalSdk platformSdk;
    engine::Engine::Start(config);
    // The order matters: the engine shuts down while the window backends still exist, and the sink
    // goes last so that shutdown messages still reach the log.
    auto finish = [&] {
        engine::Engine::Shutdown();
        window.Close();
        if (log) {
            engine::Log::RemoveSink(sink);
            log->flush();
        }
    };
    // The companion starts on a running engine but before the first frame, and a failure here
    // needs the full finish.
    if (companion && companion->start && !companion->start(config.persistentDataPath, error)) {
        finish();
        return 2;
    }

    const double frameLength = config.frameLength;
    // -1 stands for no limit, which keeps 0 usable as a limit that ends the run at once.
    long long frameLimit = options.frames ? *options.frames : -1;
    double secondsLimit = options.seconds ? *options.seconds : -1;
    // Without a limit a script ends the run once it has played; without either, 600 s do.
    const bool limited = options.frames || options.seconds || options.realtime || options.window;
    const bool endWithInput = script && !limited;
    if (!limited && !script) secondsLimit = 600;
    std::optional<RunSummary> said;
    if (summary)
        said.emplace([summary](const std::string& line) { *summary << "orv3: " << line << '\n' << std::flush; });
    // In a window the frames run on real time: limits and the stop line count that.
    auto elapsed = [&](long long frames) {
        // Multiplied out from the frame count rather than summed, so rounding does not build up
        // over a long run.
        return options.window ? engine::TimeControl::UnscaledTimeDouble() : static_cast<double>(frames) * frameLength;
    };

    long long frames = 0;
    bool inputEnded = false;
    std::string lastUi;
    std::string scene = engine::Scenes::ActiveScene().Name();
    while (!engine::Engine::Finished()) {
        if (frameLimit >= 0 && frames >= frameLimit) break;
        // The margin keeps a product that rounds just under the limit from costing an extra frame.
        // With frames of 0.125 s, a limit of 1 s ends the run after 8.
        if (secondsLimit >= 0 && elapsed(frames) >= secondsLimit - 1e-9) break;
        // Every event injected and taken by a frame (a tap's end a frame after its start).
        if (endWithInput && script->Done() && engine::InputSim::PendingEvents() == 0) {
            inputEnded = true;
            break;
        }
        // Injected before the frame so that this frame can take the events.
        if (script) script->InjectDue(engine::TimeControl::UnscaledTimeDouble());
        engine::Engine::Frame();
        if (companion && companion->step) companion->step();
        platformSdk.DeliverDueNotices();
        // Skipped once the application has quit, as the scenes it would report on are gone.
        if (said && !engine::Engine::Finished()) said->Frame();
        ++frames;
        // A quit destroys every scene: keep the one the run was in.
        if (!engine::Engine::Finished()) scene = engine::Scenes::ActiveScene().Name();
        if (options.dumpUi) {
            // The count has already been raised, so the first frame is labelled 1. Text is printed
            // only when it differs from the last dump.
            std::string ui = engine::SceneDump::DumpVisibleUi();
            if (ui != lastUi) {
                std::fprintf(stdout, "--- ui at frame %lld\n%s", frames, ui.c_str());
                lastUi = std::move(ui);
            }
        }
    }
    // The quit state and the elapsed time are read before finish() shuts the engine down.
    const bool quit = engine::Engine::Finished();
    const double seconds = elapsed(frames);
    // A run ended by its limit leaves the store as a phone going away would.
    if (!quit) engine::Prefs::Save();
    // Stopped while the engine is still up, mirroring its start after Engine::Start.
    if (companion && companion->stop) companion->stop();
    finish();
    if (stop) *stop = {frames, seconds, scene, quit, inputEnded && !quit};
    return 0;
}
