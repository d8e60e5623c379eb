/*
 * Sorts patch entries into cached ones and per-phase download lists, then answers how many files
 * and bytes a set of phases needs. Clear comes before a new analysis, and Add then takes the
 * entries one by one. The lists are static, so all callers share one result.
 */
#include "app/PatchAnalisysManager.h"

#include "app/CachingUtility.h"
#include "engine/core/Cache.h"

namespace {

constexpr PatchPhase kDownloadPhases[] = {PatchPhase::Essential, PatchPhase::Base, PatchPhase::Optional};

} // namespace

// The map creates an empty list on first use, so a phase without entries counts as zero.
PatchAnalisysManager::PatchDataList& PatchAnalisysManager::Phase(PatchPhase phase) { return resources[phase]; }

// Returns null for None and Max, which is how Add drops such entries.
PatchAnalisysManager::PatchDataList* PatchAnalisysManager::Get(PatchPhase phase) {
    for (PatchPhase listed : kDownloadPhases)
        if (listed == phase) return &Phase(phase);
    return nullptr;
}

void PatchAnalisysManager::Clear() {
    cachedResc.clear();
    for (PatchPhase phase : kDownloadPhases) Phase(phase).clear();
}

void PatchAnalisysManager::Add(const AssetBundlePatchData* patchData) {
    if (!patchData) return;
    if (engine::Caching::IsVersionCached(patchData->url, patchData->hash())) {
        cachedResc.push_back(*patchData);
        return;
    }
    if (PatchDataList* list = Get(patchData->downLoadPhase())) list->push_back(*patchData);
}

Bit32Flag PatchAnalisysManager::GetFlag(std::initializer_list<PatchPhase> phases) {
    Bit32Flag flag;
    for (PatchPhase phase : phases) flag.Active(static_cast<int>(phase));
    return flag;
}

// With two Essential, five Base and one Optional entry, a flag for Essential and Base gives 7. An
// empty flag gives 0.
int PatchAnalisysManager::GetPatchFileCount(Bit32Flag flag) {
    if (!flag.isActive()) return 0;
    int count = 0;
    for (PatchPhase phase : kDownloadPhases)
        if (flag.IsActive(static_cast<int>(phase))) count += static_cast<int>(Phase(phase).size());
    return count;
}

int64_t PatchAnalisysManager::GetPatchFileSize(Bit32Flag flag) {
    if (!flag.isActive()) return 0;
    int64_t size = 0;
    for (PatchPhase phase : kDownloadPhases)
        if (flag.IsActive(static_cast<int>(phase))) size += CachingUtility::GetDownLoadDataSize(&Phase(phase));
    return size;
}
