#pragma once
// PatchAnalisysManager: sorts the patch list's entries into those whose version is already in
// the bundle cache and those still to download, by phase. The lists keep copies of the entries
// until the next analysis clears them; downloading removes nothing.
#include "app/AssetBundlePatchList.h"
#include "app/PatchPhase.h"
#include "common/Bit32Flag.h"

#include <cstdint>
#include <map>
#include <vector>

class PatchAnalisysManager {
public:
    using PatchDataList = std::vector<AssetBundlePatchData>;

    PatchAnalisysManager() = delete;

    // Empties the cached list and the three phase lists.
    static void Clear();
    // Nothing for no entry. A version in the bundle cache goes to the cached list whatever its
    // phase; otherwise Essential, Base and Optional go to their lists and any other phase is
    // dropped.
    static void Add(const AssetBundlePatchData* patchData);

    // The bit of each phase (modulo 32).
    static Bit32Flag GetFlag(std::initializer_list<PatchPhase> phases);
    // Over phases 1 to 3 whose bit is set: the entries, and the sum of their sizes.
    static int GetPatchFileCount(Bit32Flag flag);
    static int64_t GetPatchFileSize(Bit32Flag flag);

    static bool isValidEssentialDownLoad() { return !essentialResc().empty(); }
    static bool isValidbaseDownLoad() { return !baseResc().empty(); }
    static bool isValidOptionalDownLoad() { return !optionalResc().empty(); }
    static bool isValidDownLoad() { return isValidEssentialDownLoad() || isValidbaseDownLoad(); }

    static PatchDataList& essentialResc() { return Phase(PatchPhase::Essential); }
    static PatchDataList& baseResc() { return Phase(PatchPhase::Base); }
    static PatchDataList& optionalResc() { return Phase(PatchPhase::Optional); }
    // The list of one download phase; none for another phase.
    static PatchDataList* Get(PatchPhase phase);

    static inline PatchDataList cachedResc;
    static inline std::map<PatchPhase, PatchDataList> resources;

private:
    static PatchDataList& Phase(PatchPhase phase);
};
