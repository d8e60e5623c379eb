#pragma once
// Match::ChangeData: one substitution as it is sent and applied: the inning and the incoming and
// outgoing card ids.
#include <cstdint>

namespace Match {

class ChangeData {
public:
    ChangeData() = default;
    ChangeData(uint8_t inning, int32_t inCardTID, int32_t outCardTID)
        : inning(inning), inCardTID(inCardTID), outCardTID(outCardTID) {}

    uint8_t inning = 0;
    int32_t inCardTID = 0;
    int32_t outCardTID = 0;
};

} // namespace Match
