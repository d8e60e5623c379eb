#pragma once
// PlayerDefineClassTBL: card class names (file "PlayerDefineClass"), by id and in file order.
// Not registered: empty in a running game.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class PlayerDefineClassData {
public:
    int tID = 0;
    std::string name;
    int classStringID = 0; // not in the file
};

class PlayerDefineClassTBL : public Singleton<PlayerDefineClassTBL>, public ITable {
    friend class Singleton<PlayerDefineClassTBL>;

public:
    // Miss: "[TBL] {0} : TID({1}) is not exists!".
    static const PlayerDefineClassData* GetData(int tID);
    static const std::vector<PlayerDefineClassData>& GetClassList() { return Inst().lst; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineClass"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerDefineClassData> dicData;
    std::vector<PlayerDefineClassData> lst;

private:
    PlayerDefineClassTBL() = default;
};
