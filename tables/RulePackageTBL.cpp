/*
 * Reads the package rows and stores one record per row, keyed by its id, with the used content
 * entries.
 */
#include "tables/RulePackageTBL.h"

#include "tables/TableLoad.h"

std::string RulePackageTBL::ToString() const {
    return engine::Format("RulePackageTBL({0})", static_cast<int>(dicData.Size()));
}

bool RulePackageTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RulePackageData data;
        data.TID = row.Int(0);
        for (int k = 0; k < 10; ++k) {
            RulePackageItemInfo entry;
            entry.packageKind = row.Byte(2 + 3 * k);
            entry.packageTID = row.Int(3 + 3 * k);
            entry.packageCount = row.Long(4 + 3 * k);
            // Unused entries are dropped, so a position in the list need not equal k: if only k =
            // 0 and k = 2 are filled, the latter sits at position 1.
            if (entry.packageTID != 0) data.lstPackageInfo.push_back(entry);
        }
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
