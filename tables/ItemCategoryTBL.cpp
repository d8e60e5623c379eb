/*
 * Keeps the rows in a list and finds one by scanning it, so a repeated id is accepted on load but
 * GetData does not reach its later rows.
 */
#include "tables/ItemCategoryTBL.h"

#include "tables/TableLoad.h"

const ItemCategoryData* ItemCategoryTBL::GetData(int TID) {
    for (const ItemCategoryData& data : Inst().lstData)
        if (data.TID == TID) return &data;
    return nullptr;
}

std::string ItemCategoryTBL::ToString() const {
    return engine::Format("ItemCategoryTBL({0})", static_cast<int>(lstData.size()));
}

bool ItemCategoryTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ItemCategoryData data;
        data.TID = row.Int(0);
        data.categoryName = row.Text(1);
        lstData.push_back(std::move(data));
    });
}
