#pragma once
// AssetManager: every asset load of the game, by folder path and file name (bundle
// first, built-in resources as fallback) and by resource type; the owner of the patch
// downloader and the patch list, forwarding the patch sequence's progress and agreement
// requests to whoever drives it (the login sequence).
//
// Bundle mode full: ExecutePatch completes every step at once and no bundle is ever added, so
// every load ends in the built-in resources. Bundle mode patch: the downloader's HTTP protocol
// runs the step; a step that cannot complete reports its failure instead (never passes over).
//
// The application configuration is read through a configuration source that its
// owner installs once: AssetManager::SetConfigurationSource([] { ... app_config fields ... }).
// Without one the defaults of "app_config" apply (full, HTTP, no bundle-load log).
#include "app/AssetBundleLoader.h"
#include "app/AssetBundlePatchList.h"
#include "app/AssetDownloader.h"
#include "app/AssetTypes.h"
#include "app/PatchPhase.h"
#include "app/PatchState.h"
#include "common/Singleton.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SpriteAtlasManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssetManager : public Singleton<AssetManager> {
    friend class Singleton<AssetManager>;

public:
    using DownloadCompleteSign = std::function<void()>;
    // A patch step that failed: the server unreachable, a document that does not read, a bundle
    // refused. The reason is already logged.
    using DownloadFailedSign = std::function<void(const std::string& reason)>;
    using DownLoadingHandler = AssetDownloader::DownLoadingHandler;
    using DownLoadAgreementPopupHandler = AssetDownloader::DownLoadAgreementPopupHandler;
    using CachedAssetLoadingHandler = AssetDownloader::CachedAssetLoadingHandler;
    using AtlasCallback = engine::SpriteAtlasManager::AtlasCallback;

    // The fields of "app_config" the asset manager reads.
    struct Configuration {
        BundleMode bundleMode = BundleMode::full;
        CDN patchMode = CDN::HTTP;
        bool useBundleLoadLog = false;
    };
    using ConfigurationSource = std::function<Configuration()>;
    static void SetConfigurationSource(ConfigurationSource source);
    // Config.LoadServerConfig(json), installed by its owner.
    using ServerConfigReader = std::function<void(const std::string& json)>;
    static void SetServerConfigReader(ServerConfigReader reader);

    // Mounts <repoRoot>/TBL under "TBL" and <repoRoot>/resources at the root of the built-in
    // resources. False (with the engine's error line) when a folder is missing.
    static bool MountBuiltInResources(const std::string& repoRoot);

    BundleMode mode() const;
    bool isPatchMode() const { return mode() == BundleMode::patch; }
    CDN cdn() const;
    bool useBundleLoadLog() const;
    // Optional bundles left to download; false when there is no downloader.
    bool existOptionalPatch() const { return downloader && downloader->existOptionalPatch(); }
    engine::Ref<engine::Component> runner() const { return runner_; }

    // One patch step: full calls _delComplete at once; patch hands the step to the downloader,
    // which ends it with _delComplete or, when it cannot complete, with _delFailed.
    void ExecutePatch(engine::Ref<engine::Component> runner, PatchState patchState, DownloadCompleteSign _delComplete,
                      PatchPhase downloadPhase, DownloadFailedSign _delFailed = nullptr);
    // The running step's completion / failure (the failure logged "[PATCH] <reason>" first).
    void OnPatchComplete();
    void OnPatchFailed(const std::string& reason);

    void OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate);
    void OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize);
    void OnCachedAssetLoading(float percent);

    void Add(const std::string& bundleName, std::shared_ptr<engine::AssetBundle> bundle) {
        assetloader.Add(bundleName, std::move(bundle));
    }
    bool IsContains(const std::string& bundleName) const { return assetloader.IsContains(bundleName); }

    // The whole text of a downloaded "server_config.json", handed to the server configuration
    // when it reads as a server list whose selected entry names a usable host and port. False
    // (nothing handed over, the reason in `error`) otherwise.
    bool ReadServerConfig(const std::string& text, std::string* error = nullptr);
    // The whole text of "PatchList.json" into patchData.patchList; true when a list came back.
    // A text that does not parse throws engine::JsonException.
    bool ReadPatchList(const std::string& text);

    template <class T>
    engine::Ref<T> LoadAsset(const std::string& path, const std::string& file) {
        return assetloader.LoadAsset<T>(path, file);
    }
    template <class T>
    engine::Ref<T> LoadAssetRes(RESOURCE_TYPE type, const std::string& path, const std::string& file) {
        return assetloader.LoadAssetRes<T>(type, path, "", file);
    }
    template <class T>
    engine::Ref<T> LoadAssetRes(RESOURCE_TYPE type, const std::string& path, const std::string& subPath,
                                const std::string& file) {
        return assetloader.LoadAssetRes<T>(type, path, subPath, file);
    }
    template <class T>
    engine::Ref<T> ResourceLoad(const std::string& path, const std::string& name) {
        return assetloader.ResourceLoad<T>(path, name);
    }
    template <class T>
    std::vector<engine::Ref<T>> LoadAllAsset(const std::string& path) {
        return assetloader.LoadAllAsset<T>(path);
    }
    template <class T>
    std::vector<engine::Ref<T>> ResourceLoadAll(const std::string& path) {
        return assetloader.ResourceLoadAll<T>(path);
    }

    // The engine's notice that an atlas is needed (registered with SpriteAtlasManager at
    // creation): the atlas "UI/UIAtlas/<tag>"; the callback gets it when found, else nothing
    // happens.
    void RequestAtlas(const std::string& tag, const AtlasCallback& callback);
    void AtlasRegistered(const engine::Ref<engine::SpriteAtlas>& spriteAtlas);
    void Dispose() {}

    std::unique_ptr<AssetDownloader> downloader;
    AssetBundleLoader assetloader;
    AssetBundlePatchList patchData;
    DownloadCompleteSign delComplete;
    DownloadFailedSign delFailed;
    DownLoadingHandler onDownLoading;
    DownLoadAgreementPopupHandler onDownLoadAgreementPopup;
    CachedAssetLoadingHandler onCachedAssetLoading;

private:
    AssetManager();
    engine::Ref<engine::Component> runner_;
    Configuration Config() const;
};
