/*
 * Starts a routine that walks the shared cached list by index, loads each bundle through a request
 * and hands it to the asset manager. The list belongs to PatchAnalisysManager and can grow during
 * the walk, so its size is read anew on each pass. Failures are counted per bundle name, and
 * SortAgain decides from that count whether the walk goes on or the step fails.
 */
#include "app/CatchingPatch.h"

#include "app/AssetManager.h"
#include "app/CachingUtility.h"
#include "app/PatchAnalisysManager.h"
#include "engine/core/BundleRequest.h"
#include "engine/core/Cache.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

void CatchingPatch::Enter() {
    if (!engine::StartRoutine(runner(), Steps()).Valid()) Fail("no scene object runs the patch step");
}

bool CatchingPatch::SortAgain(const AssetBundlePatchData& entry, const std::string& reason) {
    // A name seen for the first time starts at 0, so its first failure gives 1 and passes, and the
    // next gives 2 and fails the step.
    if (++failures[entry.name] > 1) {
        Fail(engine::Format("cached bundle {0} could not be loaded - {1}", entry.fileName(), reason));
        return false;
    }
    engine::Log::Warning(
        engine::Format("[PATCH] cached bundle {0} could not be loaded - {1}", entry.fileName(), reason));
    PatchAnalisysManager::Add(&entry);
    return true;
}

engine::Routine CatchingPatch::Steps() {
    PatchAnalisysManager::PatchDataList& cached = PatchAnalisysManager::cachedResc;
    while (true) {
        ++currIndex;
        const int count = static_cast<int>(cached.size());
        if (currIndex >= count) break;
        // Reported before the load: with 4 entries the first reports 0.25, and the last reports
        // 1.0 while it is still loading.
        if (onCachedAssetLoading) onCachedAssetLoading(static_cast<float>(currIndex + 1) / static_cast<float>(count));
        // A copy: sorting again appends to the list.
        const AssetBundlePatchData entry = cached[static_cast<size_t>(currIndex)];
        if (mgr().IsContains(entry.name)) continue;

        const engine::Hash128 hash = entry.hash();
        engine::Caching::MarkAsUsed(entry.url, hash);
        std::shared_ptr<engine::BundleRequest> request =
            engine::BundleRequest::Get(entry.url, hash, entry.crc, std::max<int64_t>(entry.bytes, 0));
        co_await engine::Await(request);

        std::string reason = request->Error();
        // A request can end without an error and still hold no bundle; that counts as a failure
        // too.
        if (reason.empty() && !request->Bundle()) reason = "no bundle";
        if (reason.empty()) CachingUtility::VerifyCachedVersion(entry, &reason);
        if (!reason.empty()) {
            if (!SortAgain(entry, reason)) co_return;
            continue;
        }
        mgr().Add(entry.name, request->Bundle());
    }
    Finish();
}
