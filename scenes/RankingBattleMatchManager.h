#pragma once
// RankingBattleMatchManager: the current ranking-battle match and its match set-up.
#include "common/Singleton.h"
#include "match/loading/DataManager.h"

#include <memory>

class RankingBattleMatchManager : public Singleton<RankingBattleMatchManager> {
    friend class Singleton<RankingBattleMatchManager>;

public:
    // The set-up of the current ranking-battle match, or none.
    std::shared_ptr<Match::DataManager> matchDataMgr;

private:
    RankingBattleMatchManager() = default;
};
