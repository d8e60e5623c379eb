#pragma once
// AssetBundle_HTTP: the download protocol in use. It owns the patch state machine with its four
// states (list analysis, cache analysis, download, caching) and runs one patch step per
// Execute; every state ends in Next, which completes the step, or in Fail, which reports it
// to the asset manager and puts the machine back to None so that the step can be tried again.
#include "app/IAssetDownProtocol.h"
#include "app/PatchState.h"
#include "common/StateManager.h"

#include <string>

class AssetDownloader;

class AssetBundle_HTTP : public IAssetDownProtocol {
public:
    explicit AssetBundle_HTTP(AssetDownloader& _downloader);

    void Execute(PatchState state) override;
    void Next() override;
    // A step that ends after one frame and does nothing.
    engine::Routine DownloadAsset() override;
    void Fail(const std::string& reason);

    void SetOnDownLoading(DownLoadingHandler handler) override { onDownLoading_ = std::move(handler); }
    const DownLoadingHandler& onDownLoading() const override { return onDownLoading_; }
    void SetOnCachedAssetLoading(CachedAssetLoadingHandler handler) override {
        onCachedAssetLoading_ = std::move(handler);
    }
    const CachedAssetLoadingHandler& onCachedAssetLoading() const override { return onCachedAssetLoading_; }
    void SetOnDownLoadAgreementPopup(DownLoadAgreementPopupHandler handler) override {
        onDownLoadAgreementPopup_ = std::move(handler);
    }
    const DownLoadAgreementPopupHandler& onDownLoadAgreementPopup() const override { return onDownLoadAgreementPopup_; }
    bool existOptionalPatch() const override;

    TStateManager<PatchState> stateMgr;

private:
    // The downloader that owns this protocol.
    AssetDownloader& downloader;
    DownLoadingHandler onDownLoading_;
    CachedAssetLoadingHandler onCachedAssetLoading_;
    DownLoadAgreementPopupHandler onDownLoadAgreementPopup_;

    void OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate);
    void OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize);
    void OnCachedAssetLoading(float percent);
};
