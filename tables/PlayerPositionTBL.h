#pragma once
// PlayerPositionTBL: a card's fielding value at each position by card id (file
// "PlayerPosition": columns 1 to 11 fill C to CP; DH and P stay 0).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <string>

class PlayerPositionData {
public:
    int TID = 0;
    // Indexed by PlayerPosition.
    std::array<int, 13> position{};
};

class PlayerPositionTBL : public Singleton<PlayerPositionTBL>, public ITable {
    friend class Singleton<PlayerPositionTBL>;

public:
    // Miss: "[TBL] {0} : positionID ({1}) is not exists!".
    static const PlayerPositionData* GetData(int positionID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerPosition"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerPositionData> dicData;

private:
    PlayerPositionTBL() = default;
};
