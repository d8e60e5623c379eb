/*
 * Drives patching as a state machine whose states report back through the Next and Fail callbacks.
 * Execute starts the patch list analysis, the download or the caching step. Next leads from the
 * patch list analysis to the cache analysis, and the end of any later step is reported to the
 * asset manager as completion. The On... methods pass progress and the download question from the
 * states to whichever handler is set.
 */
#include "app/AssetBundle_HTTP.h"

#include "app/AnalisysCacheList.h"
#include "app/AnalisysPatchList.h"
#include "app/AssetDownloader.h"
#include "app/AssetManager.h"
#include "app/CatchingPatch.h"
#include "app/DownloadPatch.h"
#include "app/PatchAnalisysManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <memory>

AssetBundle_HTTP::AssetBundle_HTTP(AssetDownloader& _downloader) : downloader(_downloader) {
    // The callbacks capture this, so the object must stay at the same address for as long as a
    // state can call them.
    auto next = [this] { Next(); };
    auto fail = [this](const std::string& reason) { Fail(reason); };
    stateMgr.Add(PatchState::AnalisysPatchList, std::make_shared<AnalisysPatchList>(downloader, next, fail));
    stateMgr.Add(PatchState::AnalisysCacheList, std::make_shared<AnalisysCacheList>(downloader, next, fail));
    stateMgr.Add(PatchState::DownloadPatch, std::make_shared<DownloadPatch>(
                                                downloader, next, fail,
                                                [this](std::function<void()> onOK, const std::string& size) {
                                                    OnDownLoadAgreementPopup(std::move(onOK), size);
                                                },
                                                [this](int current, int max, const std::string& name, float rate) {
                                                    OnDownLoading(current, max, name, rate);
                                                }));
    stateMgr.Add(PatchState::CachingPatch,
                 std::make_shared<CatchingPatch>(downloader, next, fail,
                                                 [this](float percent) { OnCachedAssetLoading(percent); }));
}

void AssetBundle_HTTP::Execute(PatchState state) {
    switch (state) {
    case PatchState::AnalisysPatchList:
    case PatchState::CachingPatch:
        if (!stateMgr.ChangeState(state, false))
            engine::Log::Warning(engine::Format("[PATCH] {0} is already running", state));
        break;
    case PatchState::DownloadPatch:
        // Optional downloads count only while the downloader is in the Optional phase. With
        // nothing else pending in another phase, completion is reported at once and the download
        // state is not entered.
        if (PatchAnalisysManager::isValidDownLoad() ||
            (downloader.downLoadPhase == PatchPhase::Optional && PatchAnalisysManager::isValidOptionalDownLoad()))
            stateMgr.ChangeState(PatchState::DownloadPatch, true);
        else
            downloader.mgr.OnPatchComplete();
        break;
    // The cache analysis is not started from here; it is entered through Next, after the patch
    // list analysis.
    default:
        break;
    }
}

void AssetBundle_HTTP::Next() {
    if (stateMgr.IsState(PatchState::AnalisysPatchList))
        stateMgr.ChangeState(PatchState::AnalisysCacheList, false);
    else if (stateMgr.IsState(PatchState::None))
        stateMgr.ChangeState(PatchState::AnalisysPatchList, false);
    else
        downloader.mgr.OnPatchComplete();
}

void AssetBundle_HTTP::Fail(const std::string& reason) {
    // The state and the downloader are reset before the manager hears of the failure, so a new
    // attempt started from OnPatchFailed begins from None.
    stateMgr.ChangeState(PatchState::None, true);
    downloader.Initialize();
    downloader.mgr.OnPatchFailed(reason);
}

engine::Routine AssetBundle_HTTP::DownloadAsset() { co_await engine::NextFrame(); }

bool AssetBundle_HTTP::existOptionalPatch() const { return PatchAnalisysManager::isValidOptionalDownLoad(); }

void AssetBundle_HTTP::OnDownLoading(int currentCount, int maxCount, const std::string& name, float progressRate) {
    // The call goes through a local copy, so a handler that replaces or clears the member while
    // running does not destroy itself.
    DownLoadingHandler handler = onDownLoading_;
    if (handler) handler(currentCount, maxCount, name, progressRate);
}

void AssetBundle_HTTP::OnDownLoadAgreementPopup(std::function<void()> onOK, const std::string& dataSize) {
    DownLoadAgreementPopupHandler handler = onDownLoadAgreementPopup_;
    // The download state hands over its continuation as onOK; with no handler set, it is not
    // called from here.
    if (handler) handler(std::move(onOK), dataSize);
}

void AssetBundle_HTTP::OnCachedAssetLoading(float percent) {
    CachedAssetLoadingHandler handler = onCachedAssetLoading_;
    if (handler) handler(percent);
}
