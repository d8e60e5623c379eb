/*
 * Holds the items in a map by id and, while loading, notes the ids of a few currency items so that
 * later calls for them need no search. LoadData shows each row to Remember and then stores it.
 * Names and descriptions are not kept here: they are fetched by string id on each call.
 */
#include "tables/ItemTBL.h"

#include "engine/core/Log.h"
#include "model/Utility.h"
#include "tables/TableLoad.h"

std::string ItemData::itemName() const { return Manage::Utility::GetString(nameStringTID); }

std::string ItemData::itemDesc() const { return Manage::Utility::GetString(descStringTID); }

const ItemData* ItemTBL::GetData(int TID) {
    const ItemTBL& table = Inst();
    if (const ItemData* data = table.dicData.Find(TID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : data({1}) is not exists!", table.ToString(), TID));
    return nullptr;
}

// The pointers refer to rows inside the map, so they must not be used after Destroy.
std::vector<const ItemData*> ItemTBL::GetData(ItemEffectType effectType) {
    std::vector<const ItemData*> list;
    for (const auto& [id, data] : Inst().dicData)
        if (data.itemEffectType == effectType) list.push_back(&data);
    return list;
}

// For Cash this ignores the effect value: if a cash item of value 10 comes before one of value 1,
// this returns the first and cashTID() the second.
int ItemTBL::GetItemByEffectType(ItemEffectType effectType) {
    for (const auto& [id, data] : Inst().dicData)
        if (data.itemEffectType == effectType) return data.TID;
    return 0;
}

std::string ItemTBL::ToString() const { return engine::Format("ItemTBL({0})", static_cast<int>(dicData.Size())); }

void ItemTBL::Destroy() {
    dicData.Clear();
    // Remember fills only ids that are still 0, so an id left over here would survive the next
    // load.
    goldTID_ = cashTID_ = goldenBallTID_ = expTID_ = 0;
}

// An id of 0 means none found yet, which is how the first matching row wins.
void ItemTBL::Remember(const ItemData& data) {
    switch (data.itemEffectType) {
    case ItemEffectType::Gold:
        if (goldTID_ == 0) goldTID_ = data.TID;
        break;
    case ItemEffectType::Cash:
        if (cashTID_ == 0 && data.itemEffectValue == 1) cashTID_ = data.TID;
        break;
    case ItemEffectType::GoldenBall:
        if (goldenBallTID_ == 0) goldenBallTID_ = data.TID;
        break;
    case ItemEffectType::AccountExp:
        if (expTID_ == 0) expTID_ = data.TID;
        break;
    default: break;
    }
}

bool ItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ItemData data;
        data.TID = row.Int(0);
        data.nameStringTID = row.Int(1);
        data.descStringTID = row.Int(2);
        data.typeAttribute = row.Enum<ItemTypeAttribute>(3);
        data.useAttribute = row.Enum<ItemUseAttribute>(4);
        data.itemEffectType = row.Enum<ItemEffectType>(5);
        data.itemEffectValue = row.Long(6);
        data.itemIcon_L = row.Text(7);
        data.itemIcon_S = row.Text(8);
        Remember(data);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
