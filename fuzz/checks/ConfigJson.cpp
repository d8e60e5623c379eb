// The configuration texts: server_config (Config::LoadServerConfig), app_config (AppConfig)
// and VPSDK_Settings (VPSDKSettings), picked by a leading byte, the rest being the JSON. Each is
// held to the field rules of engine/core/Json.h read from outside (a missing key or a value of
// another JSON kind keeps the default, a text or flag of the right kind is taken as given, a
// list is replaced by the array's elements), to a write and read again giving the same fields,
// and to its reader's own promises: a refused text is logged and leaves what was loaded before.
// Slow: about 330 inputs/s in the sanitizer replay. Most mutated texts are malformed JSON, and
// each refusal throws one or two engine exceptions, which symbolize their stack traces when
// made (dladdr over the program's symbols), about a millisecond each here.
#include "app/AppConfig.h"
#include "app/AppConfigData.h"
#include "app/Config.h"
#include "app/ServerConfig.h"
#include "engine/core/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ReferenceNumbers.h"
#include "net/VPSDKSettings.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

std::optional<json> ParseQuietly(const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// What kind of JSON value a field writes, so a value of another kind must leave it alone.
int Kind(const json& v) {
    if (v.is_boolean()) return 1;
    if (v.is_number()) return 2;
    if (v.is_string()) return 3;
    if (v.is_array()) return 4;
    if (v.is_object()) return 5;
    return 0;
}

// The fields of `read` (as written) against the input object and the defaults.
template <class T>
void CheckFields(const json& input, const T& read) {
    const json defaults = json::parse(engine::JsonFields::ToJson(T{}));
    const json got = json::parse(engine::JsonFields::ToJson(read));
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        const std::string& key = it.key();
        const json& before = it.value();
        const json& after = got.at(key);
        if (!input.is_object() || !input.contains(key) || Kind(input[key]) != Kind(before)) {
            ORV3_FUZZ_CHECK(after == before, "a field without a value of its kind changed");
            continue;
        }
        const json& given = input[key];
        if (given.is_string() || given.is_boolean()) ORV3_FUZZ_CHECK(after == given, "a text or flag was not taken");
        if (given.is_number() && after != before) ORV3_FUZZ_CHECK(after == given, "a number was changed on the way in");
        if (given.is_array()) ORV3_FUZZ_CHECK(after.size() == given.size(), "a list does not hold the array's elements");
    }
    // Written and read again, the same fields.
    T again{};
    engine::JsonFields::FromJson(engine::JsonFields::ToJson(read), again);
    ORV3_FUZZ_CHECK(engine::JsonFields::ToJson(again) == engine::JsonFields::ToJson(read), "write and read again differ");
}

void ServerConfigText(const std::string& text) {
    // What a refused text must leave in place.
    auto before = std::make_shared<ServerConfig>();
    before->SetSelectedConfig("kept");
    Config::serverConfig = before;
    const std::optional<json> value = ParseQuietly(text);
    std::shared_ptr<ServerConfig> config = Config::LoadServerConfig(text);
    if (!value || !value->is_object()) {
        ORV3_FUZZ_CHECK(!config, "a text that is no JSON object was taken as a server list");
        ORV3_FUZZ_CHECK(Config::serverConfig == before, "a refused server list replaced the loaded one");
        ORV3_FUZZ_CHECK(orv3fuzz::LoggedError(), "a refused server list was not logged");
        return;
    }
    ORV3_FUZZ_CHECK(config && Config::serverConfig == config, "a server list was read but not kept");
    CheckFields(*value, *config);
    // The selected entry is the first of the selected type; its port a decimal 0 to 65535.
    std::optional<ServerConfig::ServerData> first;
    for (const auto& entry : config->GetServerList())
        if (entry.type == config->GetSelectedConfig()) {
            first = entry;
            break;
        }
    const std::optional<ServerConfig::ServerData> selected = config->GetServer();
    ORV3_FUZZ_CHECK(selected.has_value() == first.has_value(), "the selected entry is not the first of its type");
    if (!first) {
        ORV3_FUZZ_CHECK(config->GetServerPort() == 0 && config->GetServerIP().empty(), "no entry but an address");
        return;
    }
    ORV3_FUZZ_CHECK(selected->serverAddress == first->serverAddress && selected->serverPort == first->serverPort,
                    "the selected entry is not the first of its type");
    const auto port = orv3fuzz::ReferenceInteger(first->serverPort, 0, 65535);
    ORV3_FUZZ_CHECK(config->GetServerPort() == (port ? static_cast<uint16_t>(*port) : 0), "the port differs from its text");
}

void PutResource(const std::string& name, const std::string& text) {
    engine::Resources::Register(name, std::make_unique<engine::TextAsset>(name, text));
}

void AppConfigText(const std::string& text) {
    PutResource("app_config", text);
    AppConfig::Reset();
    const AppConfigData& read = AppConfig::appConfigData();
    const std::optional<json> value = ParseQuietly(text);
    // The two modes only take their known values.
    ORV3_FUZZ_CHECK(read.patchMode == 0 || read.patchMode == 1, "an unknown patch mode was kept");
    ORV3_FUZZ_CHECK(read.bundleMode == 0 || read.bundleMode == 1, "an unknown bundle mode was kept");
    if (!value || !value->is_object()) {
        ORV3_FUZZ_CHECK(engine::JsonFields::ToJson(read) == engine::JsonFields::ToJson(AppConfigData{}),
                        "an unreadable app_config did not give the defaults");
        ORV3_FUZZ_CHECK(orv3fuzz::LoggedError(), "an unreadable app_config was not logged");
        return;
    }
    // The fields before the modes are checked.
    AppConfigData raw;
    engine::JsonFields::Read(*value, raw);
    CheckFields(*value, raw);
    raw.patchMode = read.patchMode;
    raw.bundleMode = read.bundleMode;
    ORV3_FUZZ_CHECK(engine::JsonFields::ToJson(raw) == engine::JsonFields::ToJson(read), "app_config read otherwise");
    AppConfig::Reset();
}

void SdkSettingsText(const std::string& text) {
    PutResource(VPSDKSettings::ResourceName, text);
    VPSDKSettings::Forget();
    const VPSDKSettings& read = VPSDKSettings::Settings();
    const std::optional<json> value = ParseQuietly(text);
    if (!value || !value->is_object()) {
        ORV3_FUZZ_CHECK(engine::JsonFields::ToJson(read) == engine::JsonFields::ToJson(VPSDKSettings{}),
                        "unreadable settings did not give the defaults");
        ORV3_FUZZ_CHECK(orv3fuzz::LoggedError(), "unreadable settings were not logged");
    } else {
        CheckFields(*value, read);
    }
    const int mode = read.ServiceModeNumber();
    ORV3_FUZZ_CHECK(mode >= -1 && mode <= 1, "a service mode number outside -1 to 1");
    VPSDKSettings::Forget();
}

} // namespace

ORV3_FUZZ_TARGET(ConfigJson) {
    if (size == 0 || size > orv3fuzz::kMaxInput) return 0;
    orv3fuzz::EnsureEngine();
    orv3fuzz::ClearLog();
    const std::string text(orv3fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
    case 0: ServerConfigText(text); break;
    case 1: AppConfigText(text); break;
    default: SdkSettingsText(text); break;
    }
    Config::serverConfig.reset();
    return 0;
}
