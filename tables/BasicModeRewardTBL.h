#pragma once
// BasicModeRewardTBL: basic-mode rank points and tokens by band of ranking points, in file order
// (file "BasicModeRewardTBL"); a negative upper bound means no upper bound.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class BasicModeRewardData {
public:
    bool IsValid(int64_t points) const {
        return points >= minRankingPoint && (maxRankingPoint < 0 || points <= maxRankingPoint);
    }
    std::string ToString() const;

    int minRankingPoint = 0;
    int maxRankingPoint = 0;
    int rankingPointWin = 0;
    int rankingPointLose = 0;
    int tokenWin = 0;
    int tokenLose = 0;
};

class BasicModeRewardTBL : public Singleton<BasicModeRewardTBL>, public ITable {
    friend class Singleton<BasicModeRewardTBL>;

public:
    // The first band holding the points; none when no band does.
    const BasicModeRewardData* Find(int64_t points) const;

    std::string ToString() const override { return "BasicModeRewardTBL"; }
    bool Initialize() override { return LoadData("TBL", "BasicModeRewardTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<BasicModeRewardData> lstData;

private:
    BasicModeRewardTBL() = default;
};
