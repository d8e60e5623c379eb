#pragma once
// PlayerConditionTBL: condition rows by id (file "PlayerCondition"): five rates in the first
// five of seven slots.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <string>

class PlayerConditionData {
public:
    // A day's condition; nothing fills or returns one.
    class Weekly {
    public:
        explicit Weekly(int index) : day(index) {}
        int condition = 0;
        int day = 0;
    };

    int tID = 0;
    std::array<int, 7> rate{};
};

class PlayerConditionTBL : public Singleton<PlayerConditionTBL>, public ITable {
    friend class Singleton<PlayerConditionTBL>;

public:
    // Miss: "[TBL] {0} : id({1}) is not exists!".
    static const PlayerConditionData* GetData(int tID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerCondition"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerConditionData> dicData;

private:
    PlayerConditionTBL() = default;
};
