/*
 * Reads one float per line into a vector and answers lookups by position, with the vector's length
 * as the upper bound.
 */
#include "tables/FloatListTable.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

std::string FloatListTable::ToString() const { return engine::Format("{0}({1})", tableName_, Count()); }

bool FloatListTable::LoadData(const std::string& path, const std::string& file) {
    // Raised before the old values go, so results cached from them count as stale even if the load
    // then fails.
    Touch();
    // A reload replaces what an earlier load kept.
    data.clear();
    if (!TableLoad::EachRow(path, file, [this](const TableRow& row) { data.push_back(row.Float(0)); })) return false;
    // With an exact count of 10, a file of 9 lines leaves the vector empty.
    if (exactCount_ != kAnyCount && Count() != exactCount_) {
        data.clear();
        return false;
    }
    return true;
}

float FloatListTable::Find(int64_t index, const std::string& kindName) const {
    if (index < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    if (index < Count()) return data[static_cast<size_t>(index)];
    engine::Log::Error(engine::Format("[TBL] {0} : rule({1}) find failed!", ToString(), kindName));
    return 0.0f;
}
