/*
 * Checks the type against the current slot count, so a default-built layer reads 0 throughout.
 */
#include "match/xrecord/xPlayerStat.h"

namespace Match {

int xPlayerStat::Get(int type) const {
    return type >= 0 && type < Length() ? addStats[static_cast<size_t>(type)] : 0;
}

void xPlayerStat::Set(int type, int value) {
    if (type >= 0 && type < Length()) addStats[static_cast<size_t>(type)] = value;
}

} // namespace Match
