#pragma once
// AssetDownloader: the patch downloader the asset manager owns. It forwards one
// patch step to its protocol (the HTTP protocol, AssetBundle_HTTP, made at creation) and passes
// progress and agreement requests back to the asset manager. It also knows where the content
// server keeps its documents. The FTP protocol and its clear-text credential are not built: the
// content server is reached over HTTPS only (plain HTTP only to this machine, for tests).
#include "app/IAssetDownProtocol.h"
#include "app/PatchPhase.h"
#include "app/PatchState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssetManager;
class AssetBundlePatchData;

class AssetDownloader {
public:
    using DownLoadingHandler = IAssetDownProtocol::DownLoadingHandler;
    using DownLoadAgreementPopupHandler = IAssetDownProtocol::DownLoadAgreementPopupHandler;
    using CachedAssetLoadingHandler = IAssetDownProtocol::CachedAssetLoadingHandler;

    explicit AssetDownloader(AssetManager& _mgr);

    // The content server's base URL: a deployment setting (HTTPS in production), applied from the
    // application configuration at start-up.
    static inline std::string baseURL = "http://127.0.0.1";
    // "{base}/{gameVersion without '.' and line breaks}/AOS/{file}".
    std::string GetURL(const std::string& file) const;
    // An address the patch may fetch from: https, or plain http to the loopback host only;
    // never one that carries credentials.
    static bool IsSecureURL(const std::string& url);

    // Installs the protocol and its forwarders to this downloader.
    void SetProtocol(std::unique_ptr<IAssetDownProtocol> protocol);
    IAssetDownProtocol* protocol() const { return downloadProtocol.get(); }

    // When a protocol exists: stores the phase and runs the step.
    void Excute(PatchState patchState, PatchPhase phase);
    bool existOptionalPatch() const;
    // Not downloading, count 0.
    void Initialize();

    void OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate);
    void OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize);
    void OnCachedAssetLoading(float percent);

    // Parses a patch list text without storing it (JsonException when it does not parse).
    std::vector<AssetBundlePatchData> ReadPatchList(const std::string& text) const;

    const std::string patchFile = "PatchList.json";
    const std::string serverConfig = "server_config.json";
    // The asset manager that owns this downloader.
    AssetManager& mgr;
    bool isDownloading = false;
    int downLoadCount = 0;
    PatchPhase downLoadPhase = PatchPhase::None;
    DownLoadingHandler onDownLoading;
    DownLoadAgreementPopupHandler onDownLoadAgreementPopup;
    CachedAssetLoadingHandler onCachedAssetLoading;

private:
    std::unique_ptr<IAssetDownProtocol> downloadProtocol;
};
