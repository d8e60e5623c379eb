#pragma once
// RankingBattlePointData: the rank points of a match result for a play type (1 against a
// computer-played team, 2 against a user) and a user tier grade.
#include <cstdint>

class RankingBattlePointData {
public:
    int32_t playType = 0;
    int32_t userTierGrade = 0;
    int32_t winPoint = 0;
    int32_t drowPoint = 0;
    int32_t losePoint = 0;
};
