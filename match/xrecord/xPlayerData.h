#pragma once
// Match::xPlayerData: one card of a side as the match server describes it: ids, stamina,
// condition, lineup slots (indices of 255 or more, and negative ones, mean none), level and rank,
// and its added stats per stat layer.
#include "match/xrecord/xPlayerStat.h"
#include "tables/Condition.h"
#include "tables/PlayerPosition.h"

#include <map>
#include <memory>
#include <string>

class PlayerBase;

namespace Match {

class xPlayerData {
public:
    // A new card of cardTID with this record's slots, condition, unique id and stat layers; none,
    // with a log line, when the card cannot be built.
    std::shared_ptr<PlayerBase> BuildPlayer() const;
    // Stat types 0 to 9 only.
    void Set_AddStat(int key, int type, int value);
    void Add_AddStat(int key, int type, int value);
    // -1 for an index below 0 or from 255.
    static int Get_PlayerLineup(int idx);
    std::string ToString() const { return {}; }

    int uniqueID = 0;
    int cardTID = 0;
    int useStamina = 0;
    ConditionState condition = ConditionState::Normal;
    int nStaminaValue = 0;
    PlayerPosition batter_pos = PlayerPosition::Max;
    int batter_idx = -1;
    int batter_order = 0;
    PlayerPosition pitcher_pos = PlayerPosition::Max;
    int pitcher_idx = -1;
    int pitcher_order = 0;
    int cardRank = 0;
    int cardLv = 0;
    std::map<int, xPlayerStat> addStats;

private:
    xPlayerStat& Layer(int key);
};

} // namespace Match
