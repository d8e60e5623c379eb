/*
 * Passes patch steps down to the download protocol and brings its progress, cache and agreement
 * events back up to the handlers set on the downloader. SetProtocol wires that return path, and
 * Excute does nothing until a protocol is installed. The URL functions work apart from this flow,
 * and GetURL does not apply the IsSecureURL check to what it builds.
 */
#include "app/AssetDownloader.h"

#include "app/AppConfig.h"
#include "app/AssetBundlePatchList.h"
#include "app/AssetBundle_HTTP.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

AssetDownloader::AssetDownloader(AssetManager& _mgr) : mgr(_mgr) {
    SetProtocol(std::make_unique<AssetBundle_HTTP>(*this));
}

std::string AssetDownloader::GetURL(const std::string& file) const {
    std::string version;
    for (char c : AppConfig::appConfigData().gameVersion)
        if (c != '.' && c != '\n' && c != '\r') version += c;
    // Trailing slashes are dropped because the format adds its own separator. A game version of
    // 1.2.3 gives the folder 123.
    std::string base = baseURL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return engine::Format("{0}/{1}/{2}/{3}", base, version, "AOS", file);
}

bool AssetDownloader::IsSecureURL(const std::string& url) {
    const std::string lower = engine::ToLowerInvariant(url);
    const bool https = lower.starts_with("https://");
    if (!https && !lower.starts_with("http://")) return false;
    const size_t start = https ? 8 : 7;
    // The authority ends at the first slash, question mark or hash, so a host name appearing later
    // in the path or query cannot satisfy the checks below.
    const size_t end = lower.find_first_of("/?#", start);
    const std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    if (https) return true;
    std::string host = authority;
    if (host.starts_with("[")) {
        // A bracketed IPv6 host contains colons itself, so it is cut after the closing bracket;
        // other hosts are cut at the port colon, localhost:8080 leaving localhost.
        host = host.substr(0, host.find(']') == std::string::npos ? host.size() : host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

void AssetDownloader::SetProtocol(std::unique_ptr<IAssetDownProtocol> protocol) {
    downloadProtocol = std::move(protocol);
    if (!downloadProtocol) return;
    // The forwarders look up the downloader's handler at each call, so handlers may be set or
    // replaced after the protocol is installed.
    downloadProtocol->SetOnDownLoading([this](int current, int max, const std::string& name, float rate) {
        OnDownLoading(current, max, name, rate);
    });
    downloadProtocol->SetOnDownLoadAgreementPopup(
        [this](std::function<void()> onOK, const std::string& size) { OnDownLoadAgreementPopup(std::move(onOK), size); });
    downloadProtocol->SetOnCachedAssetLoading([this](float percent) { OnCachedAssetLoading(percent); });
}

void AssetDownloader::Excute(PatchState patchState, PatchPhase phase) {
    if (!downloadProtocol) return;
    // Stored before the step starts, so code running inside the step already sees the new phase.
    downLoadPhase = phase;
    downloadProtocol->Execute(patchState);
}

bool AssetDownloader::existOptionalPatch() const { return downloadProtocol && downloadProtocol->existOptionalPatch(); }

void AssetDownloader::Initialize() {
    isDownloading = false;
    downLoadCount = 0;
}

void AssetDownloader::OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate) {
    // The copy keeps the running handler alive if it replaces onDownLoading during the call.
    DownLoadingHandler handler = onDownLoading;
    if (handler) handler(currentCount, maxCount, name, progressRate);
}

void AssetDownloader::OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize) {
    DownLoadAgreementPopupHandler handler = onDownLoadAgreementPopup;
    if (handler) handler(std::move(onOK), dataSize);
}

void AssetDownloader::OnCachedAssetLoading(float percent) {
    CachedAssetLoadingHandler handler = onCachedAssetLoading;
    if (handler) handler(percent);
}

std::vector<AssetBundlePatchData> AssetDownloader::ReadPatchList(const std::string& text) const {
    return AssetBundlePatchList::Parse(text);
}
