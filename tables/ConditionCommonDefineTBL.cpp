/*
 * Reads the first line of a file into a fixed array, cell k becoming rule k, and answers lookups
 * by enum number. The array starts zeroed and never changes size, so a lookup before loading gives
 * 0 without an error.
 */
#include "tables/ConditionCommonDefineTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <vector>
#include <string_view>

int ConditionCommonDefineTBL::GetData(ConditionCommonDefineData ruleValue) {
    const ConditionCommonDefineTBL& table = Inst();
    int index = static_cast<int>(ruleValue);
    // Max equals the array size, so asking for it fails this test and is logged.
    if (index >= 0 && index < static_cast<int>(table.data.size())) return table.data[static_cast<size_t>(index)];
    engine::Log::Error(engine::Format("[TBL] {0} : rule({1}) find failed!", table.ToString(), ruleValue));
    return 0;
}

bool ConditionCommonDefineTBL::AddData(int index, int value) {
    if (index < 0 || index >= static_cast<int>(data.size())) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

std::string ConditionCommonDefineTBL::ToString() const {
    return engine::Format("ConditionCommonDefineTBL({0})", static_cast<int>(data.size()));
}

bool ConditionCommonDefineTBL::LoadData(const std::string& path, const std::string& file) {
    TableReader reader;
    // Only a failed open makes the load fail; a file without lines returns true and leaves the
    // values as they were.
    if (!reader.Open(path, file)) return false;
    std::vector<std::string_view> cells;
    if (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        for (int k = 0; k < row.Count(); ++k) {
            // The array has one slot, so a line with the cells 2, 5, 6 stores 2 as rule 0 and logs
            // an error for cells 1 and 2.
            if (!AddData(k, row.Int(k)))
                engine::Log::Error(engine::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                  static_cast<ConditionCommonDefineData>(k)));
        }
    }
    reader.Close();
    return true;
}
