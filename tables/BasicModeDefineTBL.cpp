/*
 * Stores table cells by column position in arr and serves them by enum index, throwing for an
 * index outside the array.
 */
#include "tables/BasicModeDefineTBL.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

int BasicModeDefineTBL::GetValue(E_BASIC_MODE_DEFINE index) const {
    int i = static_cast<int>(index);
    if (i < 0 || i >= static_cast<int>(arr.size()))
        throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return arr[static_cast<size_t>(i)];
}

bool BasicModeDefineTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            for (int i = 0; i < row.Count(); ++i) {
                int value = row.Int(i);
                // Cells are stored as they are read, so those before a surplus column are already
                // in arr when the row fails.
                if (i >= static_cast<int>(arr.size())) row.Fail("Index was outside the bounds of the array.");
                // Column i goes to slot i whatever the row, so a later row overwrites an earlier
                // one.
                arr[static_cast<size_t>(i)] = value;
            }
        });
    } catch (const TableException& failure) {
        engine::Log::Exception(failure);
        throw;
    }
}
