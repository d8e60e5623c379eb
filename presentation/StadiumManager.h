#pragma once
// StadiumManager: binds the match to its stadium: the stadium's table row, its root object in the
// loaded match scene, every object under the root by name, and the two dugouts dressed with the
// playing clubs' textures.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tables/StadiumData.h"

#include <map>
#include <string>

class ResourceCacheManager;

class StadiumManager {
public:
    // Only stores the cache; Initialize loads once the stadium scene is in.
    explicit StadiumManager(ResourceCacheManager* resourceMgr) : resourceMgr(resourceMgr) {}

    // The row, the root object and its names, then the dugouts (never in tool mode).
    void Initialize(bool isTool);
    // The stadium row of the match (of devTID in tool mode), else of the edition's default stadium.
    bool LoadStadium_Data();
    void Apply_Stadium(const std::string& objectName);
    void Apply_Dugout(const std::string& targetKey);
    void Apply_Flag(const std::string&) {}
    void Apply_Commercial() {}
    void Destory();

    const StadiumData* stadiumData = nullptr;
    // The match's resource cache, not owned.
    ResourceCacheManager* resourceMgr = nullptr;
    engine::Ref<engine::Object> stadiumObject;
    std::map<std::string, engine::Ref<engine::Object>> hashObject;
    int devTID = 0;
    bool isTool = false;
};
