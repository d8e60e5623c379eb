/*
 * Writes the contact as one line of text; the point is formatted first so that its three
 * coordinates fill a single placeholder.
 */
#include "match/live/HitInfo.h"

#include "engine/core/Format.h"

namespace Match {

std::string HitInfo::ToString() const {
    const std::string point = engine::Format("({0:f3}, {1:f3}, {2:f3})", hitPos.x, hitPos.y, hitPos.z);
    return engine::Format("{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}", active, point, LHValue, LRValue, hitForce,
                          hitSlice, sliceAngle, slicePoint, hitTiming);
}

} // namespace Match
