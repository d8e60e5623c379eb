#pragma once
// PlayerCardResouceTBL: the card background and kind icon sprites (file "PlayerCardResouce"),
// keyed by column 1 (the title column, looked up with a card's kind id).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PlayerCardResouceData {
public:
    int cardKindID = 0;
    int cardTitleID = 0;
    std::string cardBG_Large;
    std::string cardBG_Small;
    std::string cardKindIcon;
};

class PlayerCardResouceTBL : public Singleton<PlayerCardResouceTBL>, public ITable {
    friend class Singleton<PlayerCardResouceTBL>;

public:
    // Miss: "[TBL] {0} : cardKindTID ({1}) is not exists!".
    static const PlayerCardResouceData* GetData(int cardKindTID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerCardResouce"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerCardResouceData> dicData;

private:
    PlayerCardResouceTBL() = default;
};
