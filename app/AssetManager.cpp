#include "app/AssetManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

AssetManager::ConfigurationSource& ConfigSource() {
    static AssetManager::ConfigurationSource source;
    return source;
}

AssetManager::ServerConfigReader& ServerReader() {
    static AssetManager::ServerConfigReader reader;
    return reader;
}

} // namespace

void AssetManager::SetConfigurationSource(ConfigurationSource source) { ConfigSource() = std::move(source); }

void AssetManager::SetServerConfigReader(ServerConfigReader reader) { ServerReader() = std::move(reader); }

bool AssetManager::MountBuiltInResources(const std::string& repoRoot) {
    bool tables = engine::Resources::Mount(repoRoot + "/TBL", "TBL");
    bool resources = engine::Resources::Mount(repoRoot + "/resources", "");
    return tables && resources;
}

AssetManager::AssetManager() : downloader(std::make_unique<AssetDownloader>(this)), assetloader(this) {
    downloader->onDownLoading = [this](int current, int max, const std::string& name, float rate) {
        OnDownLoading(current, max, name, rate);
    };
    downloader->onDownLoadAgreementPopup = [this](std::function<void()> onOK, const std::string& size) {
        OnDownLoadAgreementPopup(std::move(onOK), size);
    };
    downloader->onCachedAssetLoading = [this](float percent) { OnCachedAssetLoading(percent); };
    // The engine has no sprite-atlas notices yet: whoever adds them registers RequestAtlas and
    // AtlasRegistered here.
}

AssetManager::Configuration AssetManager::Config() const {
    return ConfigSource() ? ConfigSource()() : Configuration();
}

BundleMode AssetManager::mode() const { return Config().bundleMode; }

CDN AssetManager::cdn() const { return Config().patchMode; }

bool AssetManager::useBundleLoadLog() const { return Config().useBundleLoadLog; }

void AssetManager::ExecutePatch(engine::Ref<engine::Component> runner, PatchState patchState,
                                DownloadCompleteSign _delComplete, PatchPhase downloadPhase) {
    runner_ = runner;
    delComplete = std::move(_delComplete);
    switch (mode()) {
    case BundleMode::full:
        if (delComplete) delComplete();
        break;
    case BundleMode::patch:
        if (downloader) downloader->Excute(patchState, downloadPhase);
        break;
    default:
        break;
    }
}

void AssetManager::OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate) {
    if (onDownLoading) onDownLoading(currentCount, maxCount, name, progressRate);
}

void AssetManager::OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize) {
    if (onDownLoadAgreementPopup) onDownLoadAgreementPopup(std::move(onOK), dataSize);
}

void AssetManager::OnCachedAssetLoading(float percent) {
    if (onCachedAssetLoading) onCachedAssetLoading(percent);
}

void AssetManager::ReadServerConfig(const std::string& text) {
    if (ServerReader())
        ServerReader()(text);
    else
        engine::Log::Error("[LoadAsset] no server configuration reader is installed");
}

bool AssetManager::ReadPatchList(const std::string& text) {
    patchData.patchList = AssetBundlePatchList::Parse(text);
    return true;
}

void AssetManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    engine::Ref<engine::SpriteAtlas> atlas = LoadAssetRes<engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", "", tag);
    if (atlas && callback) callback(atlas);
}

void AssetManager::AtlasRegistered(const engine::Ref<engine::SpriteAtlas>& spriteAtlas) {
    engine::Log::Info(engine::Format("Registered {0}.", spriteAtlas ? spriteAtlas->Name() : std::string()));
}
