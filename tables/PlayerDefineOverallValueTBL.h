#pragma once
// PlayerDefineOverallValueTBL: the five weights of the overall rating by main position (file
// "PlayerDefineOverallValue"). A batter position weighs contact, power, running, defence and
// throw; a pitcher position control, stuff, movement, mental and physical, in that order.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <string>

class PlayerDefineOverallValueData {
public:
    int positionID = 0; // a PlayerPosition
    std::array<float, 5> statWeight{};
    float defenseValue = 0.0f; // not in the file
};

class PlayerDefineOverallValueTBL : public Singleton<PlayerDefineOverallValueTBL>, public ITable {
    friend class Singleton<PlayerDefineOverallValueTBL>;

public:
    // Miss: "[TBL] {0} : id({1}) is not exists!".
    static const PlayerDefineOverallValueData* GetData(int tID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineOverallValue"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerDefineOverallValueData> dicData;

private:
    PlayerDefineOverallValueTBL() = default;
};
