/*
 * Loads the configuration on first use, corrects its two mode numbers and passes it on to the
 * asset manager, the downloader and Config. Setting installs the asset configuration first, so the
 * source is in place before it asks isPatchMode at its end.
 */
#include "app/AppConfig.h"

#include "app/AssetDownloader.h"

#include "app/AppConfigUtility.h"
#include "app/AssetManager.h"
#include "app/Config.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

// Values outside the two enumerations fall back to their defaults.
void Validate(AppConfigData& config) {
    // The modes are plain integers from JSON, so any number can arrive. A patchMode of 7, for
    // example, is logged and becomes 1 before cdn() casts it.
    if (config.patchMode != static_cast<int>(CDN::FTP) && config.patchMode != static_cast<int>(CDN::HTTP)) {
        engine::Log::Error(engine::Format("[CONFIG] app_config patchMode {0} is unknown; HTTP is used", config.patchMode));
        config.patchMode = static_cast<int>(CDN::HTTP);
    }
    if (config.bundleMode != static_cast<int>(BundleMode::full) &&
        config.bundleMode != static_cast<int>(BundleMode::patch)) {
        engine::Log::Error(engine::Format("[CONFIG] app_config bundleMode {0} is unknown; full is used", config.bundleMode));
        config.bundleMode = static_cast<int>(BundleMode::full);
    }
}

} // namespace

// The reference points into data, so it must not be kept across Reset.
const AppConfigData& AppConfig::appConfigData() {
    if (!data) {
        try {
            data = AppConfigUtility::Load();
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            // Storing the defaults also fills data, so a failed load is not tried again on the
            // next call.
            data = AppConfigData();
        }
        Validate(*data);
    }
    return *data;
}

std::string AppConfig::dataPath() { return engine::Application::PersistentDataPath(); }

void AppConfig::InstallAssetConfiguration() {
    // The function reads the configuration each time it is called, while contentServerUrl below is
    // copied once.
    AssetManager::SetConfigurationSource([] {
        const AppConfigData& config = appConfigData();
        AssetManager::Configuration out;
        out.bundleMode = config.mode();
        out.patchMode = config.cdn();
        out.useBundleLoadLog = config.useBundleLoadLog;
        return out;
    });
    AssetManager::SetServerConfigReader([](const std::string& json) { Config::LoadServerConfig(json); });
    AssetDownloader::baseURL = appConfigData().contentServerUrl;
}

void AppConfig::Setting() {
    InstallAssetConfiguration();
    Config::OnProjectType(Config::ProjectType::Orv);
    Config::OnDataPath(dataPath());
    Config::OnWithoutDH(false);
    Config::OnGameMaxInning(12);
    if (!AssetManager::Inst().isPatchMode()) Config::LoadServerConfig();
}
