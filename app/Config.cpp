/*
 * Holds the process-wide configuration in static fields, changed through setters that log first
 * and assign second, so that the old value still shows in the line. Both ways of loading the
 * server list, from the built-in resource and from given text, end in Read, which alone replaces
 * the stored list.
 */
#include "app/Config.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Exception.h"
#include "engine/core/Resources.h"

void Config::Reset() {
    project = ProjectType::NON;
    // The folder has to be set before assetBundleDir, which is built from it.
    dataPath = engine::Application::PersistentDataPath();
    assetBundleDir = dataPath + "/" + "AssetBundle";
    isSecurity = false;
    isPatchMode = false;
    isWithoutDH = false;
    gameMaxInning = 12;
    serverConfig.reset();
}

void Config::OnProjectType(ProjectType type) {
    LOG("ProjectType : '{0}' > '{1}'", project, type);
    project = type;
}

void Config::OnDataPath(const std::string& path) {
    LOG("DataPath : '{0}' > '{1}'", dataPath, path);
    dataPath = path;
    // Derived from the folder, so both change together: "/data" gives "/data/AssetBundle".
    assetBundleDir = dataPath + "/" + "AssetBundle";
}

void Config::OnSecurity(bool flag) {
    LOG("Security : {0} > {1}", isSecurity, flag);
    isSecurity = flag;
}

void Config::OnPatchMode(bool flag) {
    LOG("PatchMode : {0} > {1}", isPatchMode, flag);
    isPatchMode = flag;
}

void Config::OnWithoutDH(bool flag) {
    LOG("WithoutDH : {0} > {1}", isWithoutDH, flag);
    isWithoutDH = flag;
}

void Config::OnGameMaxInning(int count) {
    LOG("GameMaxInning : {0} > {1}", gameMaxInning, count);
    gameMaxInning = count;
}

std::shared_ptr<ServerConfig> Config::Read(const std::string& json) {
    auto config = std::make_shared<ServerConfig>();
    // Broken text, a top level that is no object and a field that fails to read all end in the
    // same catch, and the caller gets null.
    try {
        const nlohmann::json value = engine::JsonFields::Parse(json);
        if (!value.is_object()) throw engine::JsonException("not a JSON object");
        engine::JsonFields::Read(value, *config);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[CONFIG] server_config could not be read: ") + e.what());
        return nullptr;
    }
    // Stored only after the whole read succeeded, so a failure never leaves a half-filled list
    // here.
    serverConfig = config;
    return config;
}

std::shared_ptr<ServerConfig> Config::LoadServerConfig() {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>("server_config");
    if (!text) {
        engine::Log::Error("[LOCAL RESOURCE] Error : Failed to server_config.json");
        return nullptr;
    }
    return Read(text->Text());
}

std::shared_ptr<ServerConfig> Config::LoadServerConfig(const std::string& json) {
    std::shared_ptr<ServerConfig> config = Read(json);
    if (config) LOG("Server: {0} > {1}", isPatchMode, config->selectedConfig);
    return config;
}
