/*
 * Walks the patch list of the running phase and registers each bundle with the asset manager once
 * it has passed its checks. Enter copies the list and works out the totals, then either starts at
 * once or hands the popup a callback that starts later. Steps is a routine that waits frame by
 * frame on one request at a time; the first failure ends it through Fail, and the end of the list
 * leads to Finish.
 */
#include "app/DownloadPatch.h"

#include "app/AssetDownloader.h"
#include "app/AssetManager.h"
#include "app/CachingUtility.h"
#include "engine/core/BundleRequest.h"
#include "engine/core/Cache.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

Bit32Flag FlagOf(PatchPhase phase) {
    switch (phase) {
    case PatchPhase::Essential:
    case PatchPhase::Base:
        // Both phases give the same combined flag, so the total file count and size cover the two
        // together.
        return PatchAnalisysManager::GetFlag({PatchPhase::Base, PatchPhase::Essential});
    case PatchPhase::Optional:
        return PatchAnalisysManager::GetFlag({PatchPhase::Optional});
    default:
        return Bit32Flag();
    }
}

} // namespace

void DownloadPatch::Enter() {
    // Numbers this entry; the popup callback carries the number, which lets StartDownload
    // recognise an answer that belongs to an earlier entry.
    const int entry = ++entries;
    started = false;
    currIndex = -1;
    const PatchPhase phase = downloader.downLoadPhase;
    if (phase == PatchPhase::Optional) downloader.downLoadCount = 0;
    const PatchAnalisysManager::PatchDataList* list = PatchAnalisysManager::Get(phase);
    downList = list ? *list : PatchAnalisysManager::PatchDataList();
    const Bit32Flag flag = FlagOf(phase);
    downloadMaxCount = PatchAnalisysManager::GetPatchFileCount(flag);
    if (downloader.isDownloading) {
        StartDownload(entry);
        return;
    }
    const std::string dataSize = CachingUtility::GetDataSize(PatchAnalisysManager::GetPatchFileSize(flag));
    if (onDownLoadAgreementPopup) onDownLoadAgreementPopup([this, entry] { StartDownload(entry); }, dataSize);
}

void DownloadPatch::StartDownload(int entry) {
    // The second test makes a popup answered twice start a single routine.
    if (entry != entries || started) return;
    started = true;
    downloader.isDownloading = true;
    if (!engine::StartRoutine(runner(), Steps()).Valid()) Fail("no scene object runs the patch step");
}

engine::Routine DownloadPatch::Steps() {
    while (true) {
        ++currIndex;
        // An empty list ends here on the first pass and goes directly to Finish.
        if (currIndex >= static_cast<int>(downList.size())) break;
        downloader.isDownloading = true;
        // A copy, because the routine is suspended between frames and Enter can replace downList
        // in that time, which would leave a reference dangling.
        const AssetBundlePatchData entry = downList[static_cast<size_t>(currIndex)];
        // Entries of another phase are passed over without being counted in downLoadCount.
        if (entry.downLoadPhase() != downloader.downLoadPhase) continue;

        const engine::Hash128 hash = entry.hash();
        if (!AssetDownloader::IsSecureURL(entry.url)) {
            Fail(engine::Format("bundle {0} refused - {1} is not an address the patch may use", entry.fileName(),
                                entry.url));
            co_return;
        }
        if (!hash.IsValid()) {
            Fail(engine::Format("bundle {0} refused - '{1}' is not a version hash", entry.fileName(), entry.fileHash));
            co_return;
        }
        if (entry.bytes < 0) {
            Fail(engine::Format("bundle {0} refused - {1} is not a size", entry.fileName(), entry.bytes));
            co_return;
        }
        if (engine::Caching::IsVersionCached(entry.url, hash)) engine::Caching::MarkAsUsed(entry.url, hash);
        // No more than the entry's size is taken; a download that stalls fails on the stall time-out.
        std::shared_ptr<engine::BundleRequest> request =
            engine::BundleRequest::Get(entry.url, hash, entry.crc, entry.bytes);
        while (!request->IsDone()) {
            if (onDownLoading)
                onDownLoading(downloader.downLoadCount + 1, downloadMaxCount, entry.desc, request->DownloadProgress());
            co_await engine::NextFrame();
        }
        if (!request->Error().empty()) {
            Fail(engine::Format("bundle {0} could not be downloaded - {1}", entry.fileName(), request->Error()));
            co_return;
        }
        if (!request->Bundle()) {
            engine::Log::Info(engine::Format("[Cache to Bundle failed - {0}", entry.fileName()));
            Fail(engine::Format("bundle {0} could not be opened", entry.fileName()));
            co_return;
        }
        std::string reason;
        // Runs before Add, so a bundle that fails the check is not registered.
        if (!CachingUtility::VerifyCachedVersion(entry, &reason)) {
            Fail(engine::Format("bundle {0} refused - {1}", entry.fileName(), reason));
            co_return;
        }
        mgr().Add(entry.name, request->Bundle());
        ++downloader.downLoadCount;
    }
    // Cleared before Finish, so an Enter reached from that call does not take this finished list
    // for a running one.
    downloader.isDownloading = false;
    Finish();
}
