#pragma once
// The states of the patch sequence, driven one step at a time through
// AssetManager::ExecutePatch.
#include "engine/core/Enum.h"

ENGINE_ENUM(PatchState, (None, 0), (AnalisysPatchList, 1), (AnalisysCacheList, 2), (DownloadPatch, 3),
            (CachingPatch, 4), (Max, 5))
