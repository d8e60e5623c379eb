#pragma once
// PlayerBaseRecordTBL: a card's real-season record, 20 values indexed by PlayerBaseRecord, by
// card id (file "PlayerBaseRecord").
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <string>

class PlayerBaseRecordData {
public:
    int cardTID = 0;
    std::array<float, 20> baseRecord{};
};

class PlayerBaseRecordTBL : public Singleton<PlayerBaseRecordTBL>, public ITable {
    friend class Singleton<PlayerBaseRecordTBL>;

public:
    // Miss: "[TBL] {0} : cardTID ({1}) is not exists!".
    static const PlayerBaseRecordData* GetData(int cardTID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerBaseRecord"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerBaseRecordData> dicData;

private:
    PlayerBaseRecordTBL() = default;
};
