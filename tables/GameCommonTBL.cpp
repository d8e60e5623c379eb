/*
 * Copies integer cells into a fixed array and reads them back by kind, with bad input and bad
 * kinds both ending in exceptions.
 */
#include "tables/GameCommonTBL.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

int GameCommonTBL::GetValue(int kind) const {
    if (kind < 0 || kind >= kCount)
        throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return arr[static_cast<size_t>(kind)];
}

bool GameCommonTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            for (int i = 0; i < row.Count(); ++i) {
                int value = row.Int(i);
                // Fail has to throw: at i = 22 the write below would land past the end of arr.
                if (i >= kCount) row.Fail(engine::Format("cell {0} is past the {1} values", i, kCount));
                arr[static_cast<size_t>(i)] = value;
            }
        });
    } catch (const TableException& failure) {
        // Values stored before the failing cell stay in arr.
        engine::Log::Exception(failure);
        throw;
    }
}
