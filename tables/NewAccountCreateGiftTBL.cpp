/*
 * Appends each gift row as it is read; nothing is checked for repeats, so an item listed twice
 * stays as two entries.
 */
#include "tables/NewAccountCreateGiftTBL.h"

#include "tables/TableLoad.h"

std::string NewAccountCreateGiftTBL::ToString() const {
    return engine::Format("NewAccountCreateGift({0})", static_cast<int>(lstData.size()));
}

bool NewAccountCreateGiftTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        NewAccountCreateGiftData data;
        data.itemTID = row.Int(0);
        data.itemCount = row.Long(1);
        lstData.push_back(data);
    });
}
