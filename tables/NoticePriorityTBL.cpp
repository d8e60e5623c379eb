/*
 * Fills the map of to-do texts, keyed by the order number in the first cell.
 */
#include "tables/NoticePriorityTBL.h"

#include "tables/TableLoad.h"

std::string NoticePriorityTBL::ToString() const {
    return engine::Format("NoticePriorityTBL({0})", static_cast<int>(dicData.Size()));
}

bool NoticePriorityTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        NoticePriorityData data;
        data.orderNo = row.Byte(0);
        data.orderType = row.Int(1);
        data.notiStringTID = row.Int(2);
        // The key is a single byte, so the map can hold at most 256 entries.
        TableLoad::AddUnique(dicData, data.orderNo, data, row);
    });
}
