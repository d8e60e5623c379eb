/*
 * Reads the money box rows and stores one record per row, keyed by its id, each with a currency
 * and ten amount ranges.
 */
#include "tables/RuleMoneyTBL.h"

#include "tables/TableLoad.h"

std::string RuleMoneyTBL::ToString() const {
    return engine::Format("RuleMoneyTBL({0})", static_cast<int>(dicData.Size()));
}

bool RuleMoneyTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RuleMoneyData data;
        data.TID = row.Int(0);
        data.type = row.Int(2) == 0 ? MoneyType::Gold : MoneyType::Cash;
        for (int k = 0; k < 10; ++k) {
            RuleMoneyProbData range;
            // Each range spans three cells: k = 0 reads cells 3 to 5 and k = 9 reads cells 30 to
            // 32.
            range.minValue = row.Long(3 + 3 * k);
            range.maxValue = row.Long(4 + 3 * k);
            range.prob = row.Int(5 + 3 * k);
            data.lstMoneyProb.push_back(range);
        }
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
