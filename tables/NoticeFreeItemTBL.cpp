/*
 * Fills the map of free items, with the first cell of each row as its key.
 */
#include "tables/NoticeFreeItemTBL.h"

#include "tables/TableLoad.h"

std::string NoticeFreeItemTBL::ToString() const {
    return engine::Format("NoticeFreeItemTBL({0})", static_cast<int>(dicData.Size()));
}

bool NoticeFreeItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        NoticeFreeItemData data;
        data.tid = row.Int(0);
        data.day = row.Byte(1);
        data.orderNo = row.Byte(2);
        data.itemTID = row.Int(3);
        data.itemCount = row.Int(4);
        // The whole row is passed along with the key, besides the data to store.
        TableLoad::AddUnique(dicData, data.tid, data, row);
    });
}
