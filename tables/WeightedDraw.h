#pragma once
// The weighted draw of the setting tables: a uniform integer r in [0, total) from the engine's
// random source (0 without a draw when the total is 0), then a walk over the rows in order that
// returns the first row whose weight is above what is left of r. None when no weight is hit.
#include "engine/core/Random.h"

#include <vector>

template <class Row>
const Row* DrawByWeight(const std::vector<const Row*>& rows, int total) {
    int r = engine::Random::Range(0, total);
    for (const Row* row : rows) {
        if (r < row->prob) return row;
        r -= row->prob;
    }
    return nullptr;
}
