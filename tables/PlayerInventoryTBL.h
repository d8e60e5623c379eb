#pragma once
// PlayerInventoryTBL: the price of enlarging the card inventory, by current size, in file
// order (file "PlayerInventory").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class PlayerInventoryData {
public:
    int currCount = 0;
    int addInvenValue = 0;
    uint8_t moneyType = 0; // a MoneyType
    int64_t moneyValue = 0;
};

class PlayerInventoryTBL : public Singleton<PlayerInventoryTBL>, public ITable {
    friend class Singleton<PlayerInventoryTBL>;

public:
    // The first row for that size; miss: "[TBL] {0} : currInvenCount({1}) is not exists!".
    static const PlayerInventoryData* GetData(int currInvenCount);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerInventory"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<PlayerInventoryData> lstData;

private:
    PlayerInventoryTBL() = default;
};
