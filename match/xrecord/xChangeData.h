#pragma once
// Match::xChangeData: one substitution of a match as the server keeps it, in match order.
#include <cstdint>

namespace Match {

class xChangeData {
public:
    // By seqNO ascending.
    static int Compare(const xChangeData& left, const xChangeData& right) {
        return left.seqNO < right.seqNO ? -1 : (left.seqNO > right.seqNO ? 1 : 0);
    }

    int seqNO = 0;
    uint8_t inning = 0;
    int inCardTID = 0;
    int outCardTID = 0;
};

} // namespace Match
