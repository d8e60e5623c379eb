/*
 * Keeps the application's settings for one engine run in a single state object, which Reset
 * refills from the config. Requests to the system, such as opening a URL, are recorded in
 * DeviceLog; Quit and KillProcess also pass a request to Engine. When no persistent-data folder is
 * configured, FreshFolder makes a temporary one and removes it again.
 */
#include "engine/core/Application.h"

#include "engine/core/DeviceLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// A persistent-data folder made for one engine instance; removed when the next one is made
// and at exit.
struct FreshFolder {
    std::string path;
    // The old folder goes first, so one instance never owns two. If making the new one fails,
    // `path` stays empty.
    void Replace() {
        Remove();
        std::string pattern = (std::filesystem::temp_directory_path() / "orv3-data-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X characters in place, so it needs a
        // writable buffer; afterwards `pattern` holds the real name.
        if (!mkdtemp(pattern.data())) {
            Log::Error("cannot create a persistent-data folder under " + pattern);
            return;
        }
        path = pattern;
    }
    void Remove() {
        if (path.empty()) return;
        // With an error code a failed removal is ignored instead of thrown, which matters because
        // the destructor comes through here.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        path.clear();
    }
    ~FreshFolder() { Remove(); }
};

struct ApplicationState {
    std::string persistentDataPath;
    std::string dataPath;
    std::string packagedFilesPath;
    int targetFrameRate = 60;
};

ApplicationState& S() {
    static ApplicationState state;
    return state;
}

FreshFolder& Fresh() {
    static FreshFolder folder;
    return folder;
}

} // namespace

RuntimePlatform Application::Platform() { return RuntimePlatform::Android; }

bool Application::IsMobilePlatform() {
    return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::IOS;
}

bool Application::IsEditor() { return Platform() == RuntimePlatform::WindowsEditor; }

const std::string& Application::PersistentDataPath() { return S().persistentDataPath; }
const std::string& Application::DataPath() { return S().dataPath; }
const std::string& Application::PackagedFilesPath() { return S().packagedFilesPath; }

std::optional<std::vector<uint8_t>> Application::ReadPackagedFile(const std::string& name) {
    // An empty name would otherwise ask for the packaged folder itself.
    if (S().packagedFilesPath.empty() || name.empty()) return std::nullopt;
    const std::string path = S().packagedFilesPath + "/" + name;
    if (!Fs::FileExists(path)) return std::nullopt;
    return Fs::ReadAllBytes(path);
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
    DeviceLog::Record(DeviceEventKind::TargetFrameRate, std::to_string(framesPerSecond));
}

int Application::TargetFrameRate() { return S().targetFrameRate; }

void Application::OpenURL(const std::string& url) { DeviceLog::Record(DeviceEventKind::OpenUrl, url); }

void Application::Quit() {
    DeviceLog::Record(DeviceEventKind::Quit, "");
    Engine::RequestQuit();
}

// Ends the run at the end of the frame, without quit callbacks or saving.
void Application::KillProcess() {
    DeviceLog::Record(DeviceEventKind::KillProcess, "");
    Engine::RequestKill();
}

void Application::Reset(const EngineConfig& config) {
    ApplicationState& s = S();
    // Back to the defaults first, so nothing from the run before stays, a changed frame rate
    // included.
    s = ApplicationState{};
    if (config.persistentDataPath.empty()) {
        Fresh().Replace();
        s.persistentDataPath = Fresh().path;
    } else {
        s.persistentDataPath = config.persistentDataPath;
        std::error_code error;
        // A folder that already exists is no error. On failure the configured path is kept and the
        // error logged.
        std::filesystem::create_directories(s.persistentDataPath, error);
        if (error) Log::Error("cannot create the persistent-data folder " + s.persistentDataPath);
    }
    // Must follow the block above, because the fallback is the persistent-data path settled there.
    s.dataPath = config.dataPath.empty() ? s.persistentDataPath : config.dataPath;
    s.packagedFilesPath = config.packagedFilesPath;
}

} // namespace engine
