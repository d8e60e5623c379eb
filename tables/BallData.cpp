/*
 * Interpolates linearly between two times: outTime 0.6, inTime 0.4 and ratio 0.25 give 0.55.
 */
#include "tables/BallData.h"

#include <algorithm>

float BallData::GetZeroPosTime(float ratio) const {
    return outTime + (inTime - outTime) * std::clamp(ratio, 0.0f, 1.0f);
}
