#pragma once
// RankingBattleGameResultPointTBL: rank points per match result by play type and user tier
// grade, in file order (file "RankingBattleGameResultPoint").
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/RankingBattlePointData.h"

#include <cstdint>
#include <string>
#include <vector>

class RankingBattleGameResultPointTBL : public Singleton<RankingBattleGameResultPointTBL>, public ITable {
    friend class Singleton<RankingBattleGameResultPointTBL>;

public:
    // The win points of the last matching row in file order; 0 when none.
    static int GetNextWinPoint(uint8_t playType, int userTierGrade);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleGameResultPoint"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattlePointData> lstData;

private:
    RankingBattleGameResultPointTBL() = default;
};
