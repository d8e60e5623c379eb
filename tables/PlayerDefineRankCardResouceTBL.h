#pragma once
// PlayerDefineRankCardResouceTBL: the rank and level frames and background colour of a card by
// rank, in file order (file "PlayerDefineRankCardResouce"); rank 0 dresses cards without ranks.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class PlayerDefineRankCardResouceData {
public:
    uint8_t cardRank = 0;
    std::string rankFrameIconName;
    std::string levelFrameIconName;
    int cardBGColorID = 0;
};

class PlayerDefineRankCardResouceTBL : public Singleton<PlayerDefineRankCardResouceTBL>, public ITable {
    friend class Singleton<PlayerDefineRankCardResouceTBL>;

public:
    // The first row of that rank; miss: "[TBL] {0} : rank({1}) is not exists!".
    static const PlayerDefineRankCardResouceData* GetData(uint8_t rank);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineRankCardResouce"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<PlayerDefineRankCardResouceData> lstData;

private:
    PlayerDefineRankCardResouceTBL() = default;
};
