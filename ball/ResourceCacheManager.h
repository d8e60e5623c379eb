#pragma once
// ResourceCacheManager: the match's cache of player and stadium resources; it registers their
// load steps with the match's resource loader.
namespace Match {
class GameManager;
}

class ResourceCacheManager {
public:
    // Links the match.
    ResourceCacheManager();
    ~ResourceCacheManager();
    ResourceCacheManager(const ResourceCacheManager&) = delete;
    ResourceCacheManager& operator=(const ResourceCacheManager&) = delete;

    // Clears the caches and registers the player and stadium load steps.
    void Initialize(bool bTool);
    void Destroy();

    static void SetGameManager(Match::GameManager* gm) { gameMgr = gm; }

    static inline Match::GameManager* gameMgr = nullptr;
    bool isInitialized = false;
    int playerStepsDone = 0;
    bool stadiumReady = false;
};
