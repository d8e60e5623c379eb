/*
 * Fills a two-slot array from the first line of the file and serves lookups through the singleton.
 * LoadData passes each cell to AddData, which alone guards the array bounds, so a surplus cell
 * costs a log entry and not the load.
 */
#include "tables/DefineManagementTBL.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <vector>
#include <string_view>

int DefineManagementTBL::GetData(DefineManagementData index) {
    const DefineManagementTBL& table = Inst();
    int i = static_cast<int>(index);
    if (i < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    if (i < static_cast<int>(table.data.size())) return table.data[static_cast<size_t>(i)];
    engine::Log::Error(engine::Format("[TBL] {0} : rule({1}) find failed!", table.ToString(), index));
    return 0;
}

bool DefineManagementTBL::AddData(int index, int value) {
    if (index < 0 || index >= static_cast<int>(data.size())) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

std::string DefineManagementTBL::ToString() const {
    return engine::Format("DefineManagementTBL({0})", static_cast<int>(data.size()));
}

bool DefineManagementTBL::LoadData(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    std::vector<std::string_view> cells;
    if (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        // With three cells, i = 0 and 1 are stored, while i = 2 is parsed, refused and logged, and
        // the method still returns true. A shorter line leaves the other slot at its earlier
        // value.
        for (int i = 0; i < row.Count(); ++i)
            if (!AddData(i, row.Int(i)))
                engine::Log::Error(engine::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                  static_cast<DefineManagementData>(i)));
    }
    reader.Close();
    return true;
}
