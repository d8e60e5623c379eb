/*
 * Appends each row to a list and searches it from the front; loading does not clear the list, so a
 * second load without Destroy would add to the old rows.
 */
#include "tables/ItemKindTBL.h"

#include "tables/TableLoad.h"

const ItemKindData* ItemKindTBL::GetData(int TID) {
    for (const ItemKindData& data : Inst().lstData)
        if (data.TID == TID) return &data;
    return nullptr;
}

std::string ItemKindTBL::ToString() const {
    return engine::Format("ItemKindTBL({0})", static_cast<int>(lstData.size()));
}

bool ItemKindTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ItemKindData data;
        data.TID = row.Int(0);
        data.kindName = row.Text(1);
        lstData.push_back(std::move(data));
    });
}
