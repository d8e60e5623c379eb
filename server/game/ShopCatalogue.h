#pragma once
// The backend's copies of the rows its shop and reward rules read, from TBL/ through the table
// reader (the game's table singletons are rebuilt at every sign-in and are never used here), and
// the goods list TBL/ShopGoods, which no table of the game holds.
#include "server/game/RewardRules.h"
#include "server/game/ShopRules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Server {

// A season's rank reward by event, tier grade and rank range.
struct SeasonRewardRow {
    int32_t eventID = 0;
    int32_t grade = 0;
    int32_t rankMin = 0;
    int32_t rankMax = 0;
    std::vector<RuleEntry> rewards;
};

struct ShopCatalogue {
    ShopTables shop;
    MatchRewardTables rewards;
    GoldenBallRule goldenBall;
    std::vector<TierRow> tiers;
    std::vector<FreeGoodsRow> freeGoods;
    std::vector<SeasonRewardRow> seasonRewards;
    int32_t rankingPointDefault = 0;
    int64_t goldenBallStart = 0;

    // Every file read; a file missing or a row that does not parse gives one error line and
    // false. Goods and rule entries naming an unknown item or card are dropped with a line each.
    bool Load();
    // The season reward row of the event, grade and rank; none when no row holds them.
    const SeasonRewardRow* SeasonReward(int32_t eventID, int32_t grade, int32_t rank) const;
};

} // namespace Server
