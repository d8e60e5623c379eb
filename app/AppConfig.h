#pragma once
// AppConfig: the fixed application configuration ("app_config", loaded once and kept) and the
// build configuration it applies at start-up.
#include "app/AppConfigData.h"

#include <optional>
#include <string>

class AppConfig {
public:
    AppConfig() = delete;

    // Loaded on first use. A missing or unreadable "app_config" is logged and the defaults
    // (bundle mode full) are kept, so the program still starts.
    static const AppConfigData& appConfigData();
    // Edition Orv, the data folder, no play without the designated hitter, 12 innings at most,
    // and outside patch mode the built-in server list.
    static void Setting();
    // The device's persistent data folder.
    static std::string dataPath();
    // The asset manager reads the bundle mode and the download flags from here.
    static void InstallAssetConfiguration();
    // Tests: forget the loaded configuration so the next use reads it again.
    static void Reset() { data.reset(); }

    static inline std::optional<AppConfigData> data;
};
