#include "app/AnalisysCacheList.h"

#include "app/AssetManager.h"
#include "app/CachingUtility.h"
#include "app/PatchAnalisysManager.h"
#include "engine/core/Log.h"

void AnalisysCacheList::Enter() {
    // Without a cache nothing is found cached and every download is refused later, with its reason.
    if (!CachingUtility::ReadyCache())
        engine::Log::Warning("[PATCH] the bundle cache folder " + CachingUtility::cachingPath() + " is not available");
    PatchAnalisysManager::Clear();
    for (const AssetBundlePatchData& entry : mgr().patchData.patchList) PatchAnalisysManager::Add(&entry);
    Finish();
}
