/*
 * Resets the load state and registers two steps that report back into it: each player step run
 * adds one to a counter, the stadium step sets a flag.
 */
#include "ball/ResourceCacheManager.h"

#include "match/RescLoader.h"

ResourceCacheManager::ResourceCacheManager() = default;

ResourceCacheManager::~ResourceCacheManager() = default;

void ResourceCacheManager::Initialize(bool) {
    isInitialized = true;
    playerStepsDone = 0;
    stadiumReady = false;
    // Both callbacks capture this, so the manager must still exist whenever they run.
    Match::RescLoader::ADD(Match::RescType::Player, [this] {
        ++playerStepsDone;
        return true;
    });
    Match::RescLoader::ADD(Match::RescType::Stadium, [this] { return stadiumReady = true; });
}

void ResourceCacheManager::Destroy() {
    isInitialized = false;
    playerStepsDone = 0;
    stadiumReady = false;
}
