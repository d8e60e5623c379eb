/*
 * Loads item rules keyed by id, each with up to ten weighted item entries.
 */
#include "tables/RuleItemTBL.h"

#include "tables/TableLoad.h"

std::string RuleItemTBL::ToString() const {
    return engine::Format("RuleItemTBL({0})", static_cast<int>(dicData.Size()));
}

bool RuleItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RuleItemData data;
        data.TID = row.Int(0);
        for (int k = 0; k < 10; ++k) {
            RuleItemProbData entry;
            // Entry k starts at cell 2 + 4k: entry 0 uses cells 2 to 5, entry 9 cells 38 to 41.
            entry.itemKind = row.Byte(2 + 4 * k);
            entry.itemTID = row.Int(3 + 4 * k);
            entry.itemCount = row.Long(4 + 4 * k);
            entry.prob = row.Int(5 + 4 * k);
            // An item id of 0 marks an unused slot.
            if (entry.itemTID != 0) data.lstItemProb.push_back(entry);
        }
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
