#include "app/AssetDownloader.h"

#include "app/AssetBundlePatchList.h"

AssetDownloader::AssetDownloader(AssetManager* _mgr) : mgr(_mgr) {}

void AssetDownloader::SetProtocol(std::unique_ptr<IAssetDownProtocol> protocol) {
    downloadProtocol = std::move(protocol);
    if (!downloadProtocol) return;
    downloadProtocol->SetOnDownLoading([this](int current, int max, const std::string& name, float rate) {
        OnDownLoading(current, max, name, rate);
    });
    downloadProtocol->SetOnDownLoadAgreementPopup(
        [this](std::function<void()> onOK, const std::string& size) { OnDownLoadAgreementPopup(std::move(onOK), size); });
    downloadProtocol->SetOnCachedAssetLoading([this](float percent) { OnCachedAssetLoading(percent); });
}

void AssetDownloader::Excute(PatchState patchState, PatchPhase phase) {
    if (!downloadProtocol) return;
    downLoadPhase = phase;
    downloadProtocol->Execute(patchState);
}

bool AssetDownloader::existOptionalPatch() const { return downloadProtocol && downloadProtocol->existOptionalPatch(); }

void AssetDownloader::Initialize() {
    isDownloading = false;
    downLoadCount = 0;
}

void AssetDownloader::OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate) {
    if (onDownLoading) onDownLoading(currentCount, maxCount, name, progressRate);
}

void AssetDownloader::OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize) {
    if (onDownLoadAgreementPopup) onDownLoadAgreementPopup(std::move(onOK), dataSize);
}

void AssetDownloader::OnCachedAssetLoading(float percent) {
    if (onCachedAssetLoading) onCachedAssetLoading(percent);
}

std::vector<AssetBundlePatchData> AssetDownloader::ReadPatchList(const std::string& text) const {
    return AssetBundlePatchList::Parse(text);
}
