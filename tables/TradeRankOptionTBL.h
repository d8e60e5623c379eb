#pragma once
// TradeRankOptionTBL: the release reward's rank factor by card rank, in file order (file
// "TradeRankOption").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TradeRankOptionData {
public:
    int cardRank = 0;
    float ovrWeight = 0.0f;
};

class TradeRankOptionTBL : public Singleton<TradeRankOptionTBL>, public ITable {
    friend class Singleton<TradeRankOptionTBL>;

public:
    // The first row of the rank; miss: "[TBL] {0} :  cardRank({1}) ) is not exists!" and 0.
    static float GetOvrWeightByRank(int cardRank);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TradeRankOption"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<TradeRankOptionData> lstData;

private:
    TradeRankOptionTBL() = default;
};
