#pragma once
// RankingBattleManager: the ranking list and the event timers, as the application data calls them.
#include "common/Singleton.h"

class RankingBattleManager : public Singleton<RankingBattleManager> {
    friend class Singleton<RankingBattleManager>;

public:
    void Initialize() { initialized = true; }
    void Destroy() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    RankingBattleManager() = default;
    bool initialized = false;
};
