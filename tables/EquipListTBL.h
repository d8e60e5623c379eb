#pragma once
// EquipListTBL: equipment rows by id (file "EquipListTBL", 18 columns; column 1 is not read) and
// the equipment ids of each set. Not registered: empty in a running game.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/PlayerEquipData.h"

#include <string>
#include <vector>

class EquipListTBL : public Singleton<EquipListTBL>, public ITable {
    friend class Singleton<EquipListTBL>;

public:
    // Miss: "[TBL] {0} : data({1}) is not exists!".
    static const PlayerEquipData* GetData(int equipTID);
    // Miss: "[TBL] {0} : set data({1}) is not exists!".
    static const std::vector<int>* GetData_SetItemList(int setItemTID);
    // The rows of that type and grade in file order, each once per added stat of statType.
    static std::vector<const PlayerEquipData*> GetDataList(int equipType, int grade, int statType);
    static bool IsMatchType(int, int) { return false; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "EquipListTBL"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerEquipData> dicData;
    engine::OrderedMap<int, std::vector<int>> dicSetData;

private:
    EquipListTBL() = default;
};
