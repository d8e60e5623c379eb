#pragma once
// StadiumManager: the stadium of the running match: its table row and its scene object.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tables/StadiumData.h"

class ResourceCacheManager;

class StadiumManager {
public:
    // Takes the match's stadium row; the scene object is found once the stadium scene is loaded.
    explicit StadiumManager(ResourceCacheManager* rescCache);

    // Finds the stadium's root object by the row's resource name.
    bool SetupStadium();
    void Destory();

    // The match's resource cache, not owned.
    ResourceCacheManager* rescCache = nullptr;
    engine::Ref<engine::Object> stadiumObject;
    // A row of the stadium table, or none.
    const StadiumData* stadiumData = nullptr;
};
