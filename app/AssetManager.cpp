/*
 * Drives patch steps for the game, checks the downloaded server list before handing it on, and
 * answers the engine's atlas requests. ExecutePatch stores the caller's callbacks and then either
 * completes at once or passes the step to the downloader; the step ends through OnPatchComplete or
 * OnPatchFailed. Progress events travel from the protocol through the downloader to the handlers
 * set here. The configuration source and server configuration reader are shared statics, set apart
 * from the instance.
 */
#include "app/AssetManager.h"

#include "app/ServerConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Resources.h"

namespace {

// A function-local static is built on first use, so a source can be installed before the asset
// manager exists and whatever the initialisation order of other static objects.
AssetManager::ConfigurationSource& ConfigSource() {
    static AssetManager::ConfigurationSource source;
    return source;
}

AssetManager::ServerConfigReader& ServerReader() {
    static AssetManager::ServerConfigReader reader;
    return reader;
}

// A host name or an address: letters, digits, '.', '-', ':' (IPv6) and '_'; nothing that could
// carry a scheme, a path or credentials.
bool IsHostText(const std::string& host) {
    // Brackets are not in the accepted set, so an IPv6 address passes only in its bare form: ::1
    // is accepted and [::1] is refused.
    if (host.empty() || host.size() > 253) return false;
    for (char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain && c != '.' && c != '-' && c != ':' && c != '_') return false;
    }
    return true;
}

// The reason a downloaded server list cannot be used, or empty.
std::string CheckServerConfig(const std::string& text) {
    nlohmann::json value;
    try {
        value = engine::JsonFields::Parse(text);
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!value.is_object()) return "not a JSON object";
    ServerConfig config;
    engine::JsonFields::Read(value, config);
    for (const ServerConfig::ServerData& entry : config.serverList) {
        // The first entry whose type equals selectedConfig decides the result. Other entries are
        // not checked, and a later duplicate of the selected type is never reached.
        if (entry.type != config.selectedConfig) continue;
        if (!IsHostText(entry.serverAddress))
            return engine::Format("server({0}) address '{1}' is not a host", entry.type, entry.serverAddress);
        uint16_t port = 0;
        // The port must parse as an unsigned 16-bit number and be non-zero, so 1 to 65535 pass
        // while 0 and 65536 are refused.
        if (!engine::TryParseUInt16(entry.serverPort, port) || port == 0)
            return engine::Format("server({0}) port '{1}' is not a port number", entry.type, entry.serverPort);
        return {};
    }
    return engine::Format("no server named '{0}'", config.selectedConfig);
}

} // namespace

void AssetManager::SetConfigurationSource(ConfigurationSource source) { ConfigSource() = std::move(source); }

void AssetManager::SetServerConfigReader(ServerConfigReader reader) { ServerReader() = std::move(reader); }

bool AssetManager::MountBuiltInResources(const std::string& repoRoot) {
    // Both mounts run before the results are combined, so a missing TBL folder does not keep the
    // resources folder from being mounted.
    bool tables = engine::Resources::Mount(repoRoot + "/TBL", "TBL");
    bool resources = engine::Resources::Mount(repoRoot + "/resources", "");
    return tables && resources;
}

AssetManager::AssetManager() : downloader(std::make_unique<AssetDownloader>(*this)), assetloader(*this) {
    // These lambdas call the manager's own methods, which read its public handlers when an event
    // arrives. A driver can therefore set those handlers long after construction.
    downloader->onDownLoading = [this](int current, int max, const std::string& name, float rate) {
        OnDownLoading(current, max, name, rate);
    };
    downloader->onDownLoadAgreementPopup = [this](std::function<void()> onOK, const std::string& size) {
        OnDownLoadAgreementPopup(std::move(onOK), size);
    };
    downloader->onCachedAssetLoading = [this](float percent) { OnCachedAssetLoading(percent); };
    // The asset manager lives for the process, so its handlers are never removed.
    engine::SpriteAtlasManager::AddAtlasRequested(
        [this](const std::string& tag, const AtlasCallback& callback) { RequestAtlas(tag, callback); });
    engine::SpriteAtlasManager::AddAtlasRegistered(
        [this](const engine::Ref<engine::SpriteAtlas>& atlas) { AtlasRegistered(atlas); });
}

AssetManager::Configuration AssetManager::Config() const {
    // The source is asked again on every call and nothing is cached, so a changed setting is seen
    // by the next mode, cdn or useBundleLoadLog query.
    return ConfigSource() ? ConfigSource()() : Configuration();
}

BundleMode AssetManager::mode() const { return Config().bundleMode; }

CDN AssetManager::cdn() const { return Config().patchMode; }

bool AssetManager::useBundleLoadLog() const { return Config().useBundleLoadLog; }

void AssetManager::ExecutePatch(engine::Ref<engine::Component> runner, PatchState patchState,
                                DownloadCompleteSign _delComplete, PatchPhase downloadPhase,
                                DownloadFailedSign _delFailed) {
    // The runner and both callbacks must be stored before the switch, because full mode calls the
    // completion inside this function. A caller in that mode gets its callback before ExecutePatch
    // returns, and the patch state and phase play no part.
    runner_ = runner;
    delComplete = std::move(_delComplete);
    delFailed = std::move(_delFailed);
    switch (mode()) {
    case BundleMode::full:
        OnPatchComplete();
        break;
    case BundleMode::patch:
        if (downloader) downloader->Excute(patchState, downloadPhase);
        break;
    default:
        break;
    }
}

// The handlers are called through copies: a handler may start the next step, which replaces them.
void AssetManager::OnPatchComplete() {
    DownloadCompleteSign done = delComplete;
    if (done) done();
}

void AssetManager::OnPatchFailed(const std::string& reason) {
    // Logged before the handler lookup, so a failure leaves a trace even when the caller passed no
    // failure callback.
    engine::Log::Error("[PATCH] " + reason);
    DownloadFailedSign failed = delFailed;
    if (failed) failed(reason);
}

void AssetManager::OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate) {
    DownLoadingHandler handler = onDownLoading;
    if (handler) handler(currentCount, maxCount, name, progressRate);
}

void AssetManager::OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize) {
    DownLoadAgreementPopupHandler handler = onDownLoadAgreementPopup;
    if (handler) handler(std::move(onOK), dataSize);
}

void AssetManager::OnCachedAssetLoading(float percent) {
    CachedAssetLoadingHandler handler = onCachedAssetLoading;
    if (handler) handler(percent);
}

bool AssetManager::ReadServerConfig(const std::string& text, std::string* error) {
    std::string reason = CheckServerConfig(text);
    // The content check comes first, so a bad document reports its own fault rather than the
    // absent reader. The reader gets the original text only when both checks pass; on success the
    // error string is left untouched.
    if (reason.empty() && !ServerReader()) reason = "no server configuration reader is installed";
    if (!reason.empty()) {
        if (error) *error = reason;
        return false;
    }
    ServerReader()(text);
    return true;
}

bool AssetManager::ReadPatchList(const std::string& text) {
    // Parse finishes before the assignment, so a text that throws leaves the previous patch list
    // in place.
    patchData.patchList = AssetBundlePatchList::Parse(text);
    return true;
}

void AssetManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    // The tag serves as the file name and the sub-path is empty. The callback runs inside this
    // call, not in a later frame.
    engine::Ref<engine::SpriteAtlas> atlas = LoadAssetRes<engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", "", tag);
    if (atlas && callback) callback(atlas);
}

void AssetManager::AtlasRegistered(const engine::Ref<engine::SpriteAtlas>& spriteAtlas) {
    // A null atlas is logged with an empty name instead of being dereferenced.
    engine::Log::Info(engine::Format("Registered {0}.", spriteAtlas ? spriteAtlas->Name() : std::string()));
}
