#pragma once
// RankupCostTBL: the price of each rank, by kind and title, in file order (file "RankupCost"):
// two price items.
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/ItemUnit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class RankupCostData {
public:
    int cardKindTID = 0;
    int cardTitleTID = 0;
    uint8_t cardRank = 0; // the rank this price reaches
    std::array<ItemUnit, 2> needItems{};
};

class RankupCostTBL : public Singleton<RankupCostTBL>, public ITable {
    friend class Singleton<RankupCostTBL>;

public:
    // The first row of that kind, title and rank; miss:
    // "[TBL] {0} :  cardKindTID({1}), cardTitleTID({2}), cardRank({3}) is not exists!".
    static const RankupCostData* GetData(int cardKindTID, int cardTitleTID, uint8_t cardRank);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankupCost"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankupCostData> lstData;

private:
    RankupCostTBL() = default;
};
