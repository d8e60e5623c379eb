#pragma once
// LevelupCostTBL: the price of each level, by kind, title and rank, in file order (file
// "LevelupCost"): two price items.
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/ItemUnit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class LevelupCostData {
public:
    int cardKindTID = 0;
    int cardTitleTID = 0;
    uint8_t cardRank = 0;
    uint8_t cardLevel = 0; // the level this price reaches
    std::array<ItemUnit, 2> needItems{};
};

class LevelupCostTBL : public Singleton<LevelupCostTBL>, public ITable {
    friend class Singleton<LevelupCostTBL>;

public:
    // The first row of that kind, title, rank and level; miss at information level:
    // "[TBL] {0} : cardKindTID({1}), cardTitleTID({2}), cardRank({3}), upLevel({4})  is not exists!".
    static const LevelupCostData* GetData(int cardKindTID, int cardTitleTID, uint8_t cardRank, uint8_t upLevel);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "LevelupCost"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<LevelupCostData> lstData;

private:
    LevelupCostTBL() = default;
};
