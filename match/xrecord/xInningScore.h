#pragma once
// Match::xInningScore: the runs of one inning.
#include <cstdint>

namespace Match {

struct xInningScore {
    uint16_t inning = 0;
    uint16_t score = 0;
};

} // namespace Match
