#pragma once
// Config: the static build configuration: the league edition, the device data folder, the
// maximum number of innings, a few rule switches and the loaded server list. The setters log
// "[CONFIG] " lines with the old and the new value.
#include "app/ServerConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

class Config {
public:
    ENGINE_ENUM_IN_CLASS(ProjectType, int, (NON, 0), (Orv, 1), (Zel, 2), (Qam, 3), (Quor, 4))

    Config() = delete;

    static void OnProjectType(ProjectType type);
    // Also recomputes assetBundleDir.
    static void OnDataPath(const std::string& path);
    static void OnSecurity(bool flag);
    static void OnPatchMode(bool flag);
    static void OnWithoutDH(bool flag);
    static void OnGameMaxInning(int count);

    // The built-in "server_config". Missing or unreadable: an error line, the loaded list is
    // kept and none is returned.
    static std::shared_ptr<ServerConfig> LoadServerConfig();
    // A server list given as JSON text (the downloaded copy). Unreadable: as above.
    static std::shared_ptr<ServerConfig> LoadServerConfig(const std::string& json);

    // "[CONFIG] " followed by the formatted text.
    template <class... Args>
    static void LOG(std::string_view format, const Args&... args) {
        engine::Log::Info("[CONFIG] " + engine::TryFormat(format, args...).value_or(std::string(format)));
    }

    // Every field back to its value at set-up (the data folder: the device's persistent one).
    static void Reset();

    static bool isOrv() { return project == ProjectType::Orv; }
    static bool isZel() { return project == ProjectType::Zel; }
    static bool isQam() { return project == ProjectType::Qam; }
    static bool isQuor() { return project == ProjectType::Quor; }

    static inline ProjectType project = ProjectType::NON;
    static inline std::string dataPath;
    static inline std::string assetBundleDir;
    static inline bool isSecurity = false;
    static inline bool isPatchMode = false;
    static inline bool isWithoutDH = false;
    static inline int gameMaxInning = 12;
    static inline std::shared_ptr<ServerConfig> serverConfig;

private:
    static std::shared_ptr<ServerConfig> Read(const std::string& json);
};
