#pragma once
// The download protocol the asset downloader drives: AssetBundle_HTTP, which runs the patch
// state machine (bundle mode full never reaches the downloader).
#include "app/PatchState.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

class IAssetDownProtocol {
public:
    using DownLoadingHandler =
        std::function<void(int currentCount, int maxCount, const std::string& name, float progressRate)>;
    using DownLoadAgreementPopupHandler = std::function<void(std::function<void()> onOK, const std::string& dataSize)>;
    using CachedAssetLoadingHandler = std::function<void(float percent)>;

    virtual ~IAssetDownProtocol() = default;
    virtual void Execute(PatchState state) = 0;
    virtual void Next() = 0;
    virtual engine::Routine DownloadAsset() = 0;
    virtual void SetOnDownLoading(DownLoadingHandler handler) = 0;
    virtual const DownLoadingHandler& onDownLoading() const = 0;
    virtual void SetOnCachedAssetLoading(CachedAssetLoadingHandler handler) = 0;
    virtual const CachedAssetLoadingHandler& onCachedAssetLoading() const = 0;
    virtual void SetOnDownLoadAgreementPopup(DownLoadAgreementPopupHandler handler) = 0;
    virtual const DownLoadAgreementPopupHandler& onDownLoadAgreementPopup() const = 0;
    // Whether the analysis holds optional bundles still to download.
    virtual bool existOptionalPatch() const = 0;
};
