#pragma once
// PlayerDefineKindTBL: card kind and title names (file "PlayerDefineKind"), keyed by column 1
// (the title column, which callers look up with a card's kind id), and all rows in file order.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class PlayerDefineKindData {
public:
    int tID = 0;
    int titleID = 0;
    int kindStringID = 0;
    int titleStringID = 0;
};

class PlayerDefineKindTBL : public Singleton<PlayerDefineKindTBL>, public ITable {
    friend class Singleton<PlayerDefineKindTBL>;

public:
    // Miss: "[TBL] {0} : id({1}) is not exists!".
    static const PlayerDefineKindData* GetData(int tID);
    static const std::vector<PlayerDefineKindData>& GetDatas() { return Inst().lst; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineKind"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerDefineKindData> dicData;
    std::vector<PlayerDefineKindData> lst;

private:
    PlayerDefineKindTBL() = default;
};
