#pragma once
// The application as the phone's system sees it: platform, folders, frame rate, URLs and the
// ways the run ends. Values come from the engine config and are reset at every start.
#include "engine/core/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig;

ENGINE_ENUM(RuntimePlatform, (Android, 0), (IOS, 1), (LinuxDesktop, 2), (WindowsEditor, 3))

class Application {
public:
    // Always Android, so the phone-only paths run.
    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    static bool IsEditor();

    // Configured, or a fresh folder under the system temp folder per engine instance.
    static const std::string& PersistentDataPath();
    // Configured, or the persistent-data folder.
    static const std::string& DataPath();
    // Configured; empty means nothing is packaged.
    static const std::string& PackagedFilesPath();
    // The bytes of a file packaged with the application, or none.
    static std::optional<std::vector<uint8_t>> ReadPackagedFile(const std::string& name);

    // Recorded and read back; the headless frame length does not change.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Recorded; headless nothing opens.
    static void OpenURL(const std::string& url);
    // Quits at the end of the frame (OnApplicationQuit, prefs saved, scenes destroyed).
    static void Quit();
    // Recorded and the run ends.
    static void KillProcess();

    // Engine start.
    static void Reset(const EngineConfig& config);
};

} // namespace engine
