#pragma once
// LevelupDefineTBL: the highest level of a card at each rank, by kind and title, in file order
// (file "LevelupDefine").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class LevelupDefineData {
public:
    int cardKindTID = 0;
    int cardTitleTID = 0;
    uint8_t cardRank = 0;
    uint8_t levelMax = 0;
    int levelMaxStatValue = 0;
};

class LevelupDefineTBL : public Singleton<LevelupDefineTBL>, public ITable {
    friend class Singleton<LevelupDefineTBL>;

public:
    // The first row of that kind, title and rank; miss:
    // "[TBL] {0} : cardKindTID({1}), cardTitleTID({2}), cardRank({3}) is not exists!".
    static const LevelupDefineData* GetData(int cardKindTID, int cardTitleTID, uint8_t cardRank);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "LevelupDefine"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<LevelupDefineData> lstData;

private:
    LevelupDefineTBL() = default;
};
