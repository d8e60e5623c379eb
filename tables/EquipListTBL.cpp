/*
 * Loads equipment rows into a map by id and, in the same pass, gathers the ids of each set in a
 * second map. The two keyed lookups log a miss and return null, while GetDataList scans the rows
 * and gives an empty list silently. Returned pointers must not be used after Destroy, which clears
 * both maps.
 */
#include "tables/EquipListTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

#include <algorithm>

const PlayerEquipData* EquipListTBL::GetData(int equipTID) {
    const EquipListTBL& table = Inst();
    if (const PlayerEquipData* data = table.dicData.Find(equipTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : data({1}) is not exists!", table.ToString(), equipTID));
    return nullptr;
}

const std::vector<int>* EquipListTBL::GetData_SetItemList(int setItemTID) {
    const EquipListTBL& table = Inst();
    if (const auto* list = table.dicSetData.Find(setItemTID)) return list;
    engine::Log::Error(engine::Format("[TBL] {0} : set data({1}) is not exists!", table.ToString(), setItemTID));
    return nullptr;
}

std::vector<const PlayerEquipData*> EquipListTBL::GetDataList(int equipType, int grade, int statType) {
    std::vector<const PlayerEquipData*> list;
    for (const auto& [id, data] : Inst().dicData) {
        if (data.equipType != equipType || data.grade != grade) continue;
        // The loop goes on after a match, so a row with statType in two of its slots adds two
        // equal pointers.
        for (const AddStatData& stat : data.addStat)
            if (stat.statType == statType) list.push_back(&data);
    }
    return list;
}

std::string EquipListTBL::ToString() const {
    return engine::Format("EquipListTBL({0})", static_cast<int>(dicData.Size()));
}

void EquipListTBL::Destroy() {
    dicData.Clear();
    dicSetData.Clear();
}

bool EquipListTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerEquipData data;
        data.TID = row.Int(0);
        data.equipType = row.Int(2);
        data.grade = row.Int(3);
        data.position = row.Int(4);
        data.showing = row.Int(5);
        data.partsItemLeft = row.Int(6);
        data.partsItemRight = row.Int(7);
        data.partsItemLeft_Guard = row.Int(8);
        data.partsItemRight_Guard = row.Int(9);
        // Type and value cells alternate: k = 0 reads columns 10 and 11, k = 2 reads 14 and 15, so
        // the next field starts at 16.
        for (int k = 0; k < 3; ++k) {
            int type = row.Int(10 + 2 * k);
            data.addStat[static_cast<size_t>(k)] = AddStatData(type, row.Int(11 + 2 * k));
        }
        data.transcendItemID = row.Int(16);
        data.setID = row.Int(17);
        // A set id of 0 or less puts the row in no set; the search keeps a repeated id from being
        // listed twice.
        if (data.setID > 0) {
            std::vector<int>& set = dicSetData[data.setID];
            if (std::find(set.begin(), set.end(), data.TID) == set.end()) set.push_back(data.TID);
        }
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
