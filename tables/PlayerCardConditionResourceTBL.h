#pragma once
// PlayerCardConditionResourceTBL: the condition icon of each condition state (file
// "PlayerCardConditionResource"). Not registered: empty in a running game.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PlayerCardConditionResourceData {
public:
    int state = 0; // a ConditionState
    std::string rescID;
};

class PlayerCardConditionResourceTBL : public Singleton<PlayerCardConditionResourceTBL>, public ITable {
    friend class Singleton<PlayerCardConditionResourceTBL>;

public:
    // Miss: "[TBL] {0} : state({1}) is not exists!".
    static const PlayerCardConditionResourceData* GetData(int state);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerCardConditionResource"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerCardConditionResourceData> dicData;

private:
    PlayerCardConditionResourceTBL() = default;
};
