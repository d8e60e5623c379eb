#pragma once
// PlayerStatTBL: a card's rank range and ten abilities by card id (file "PlayerStat"; column 1
// is not read).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <cstdint>
#include <string>

class PlayerStatData {
public:
    int cardTID = 0;
    uint8_t rankRange = 0;
    // Indexed by PlayerStat.
    std::array<int, 10> stats{};
};

class PlayerStatTBL : public Singleton<PlayerStatTBL>, public ITable {
    friend class Singleton<PlayerStatTBL>;

public:
    // Miss: "[TBL] {0} : player({1}) is not exists!".
    static const PlayerStatData* GetData(int cardTID);
    static int GetCount() { return static_cast<int>(Inst().dicData.Size()); }
    static const engine::OrderedMap<int, PlayerStatData>& GetPlayerDataList() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerStat"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerStatData> dicData;

private:
    PlayerStatTBL() = default;
};
