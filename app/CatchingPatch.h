#pragma once
// CatchingPatch: takes the bundles of the cached list into memory one at a time, with
// progress. The index is kept across entries into the state, so a later entry works only on
// entries added since. A cached version that fails to load (or does not match its entry) is
// sorted again by the analysis, which sends it to its download list once the cache no longer
// holds it; one that fails a second time fails the step.
#include "app/AssetBundlePatchState.h"
#include "app/IAssetDownProtocol.h"
#include "engine/core/Routine.h"

#include <map>
#include <string>

class AssetBundlePatchData;

class CatchingPatch : public AssetBundlePatchState {
public:
    CatchingPatch(AssetDownloader& _downloader, FinishAction _onFinish, FailAction _onFail,
                  IAssetDownProtocol::CachedAssetLoadingHandler _onCachedAssetLoading)
        : AssetBundlePatchState(_downloader, std::move(_onFinish), std::move(_onFail)),
          onCachedAssetLoading(std::move(_onCachedAssetLoading)) {}

    void Enter() override;

    IAssetDownProtocol::CachedAssetLoadingHandler onCachedAssetLoading;
    int currIndex = -1;

private:
    engine::Routine Steps();
    // False when the entry failed once before: the step then fails.
    bool SortAgain(const AssetBundlePatchData& entry, const std::string& reason);
    // Load failures per bundle name in this process.
    std::map<std::string, int> failures;
};
