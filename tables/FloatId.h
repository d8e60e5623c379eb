#pragma once
// FloatToId: an id kept in a float table cell, truncated toward zero; 0 for a value that is not
// finite or does not fit an int.
#include <cmath>

inline int FloatToId(float value) {
    if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483648.0f) return 0;
    return static_cast<int>(value);
}
