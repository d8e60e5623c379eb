#pragma once
// ReadConditionPairs: the condition pairs of a fielding motion condition row: count pairs from
// firstColumn on, each a condition kind (member name or number) and an int parameter, into two
// parallel lists. A count of 0 or less gives no conditions; a row with fewer pairs than its count
// fails (TableException); cells after the last pair are ignored.
#include "engine/core/Enum.h"
#include "tables/TableRow.h"

#include <vector>

template <engine::NamedEnum E>
void ReadConditionPairs(const TableRow& row, int count, int firstColumn, std::vector<E>& types,
                        std::vector<int>& params) {
    for (int k = 0; k < count; ++k) {
        int column = firstColumn + 2 * k;
        if (column + 1 >= row.Count())
            row.Fail(engine::Format("{0} condition pairs are counted and the row holds {1}", count, k));
        types.push_back(row.Enum<E>(column));
        params.push_back(row.Int(column + 1));
    }
}
