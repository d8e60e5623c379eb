#pragma once
// Checks on values read from a match-server body before they reach the match.
#include "engine/core/Enum.h"

#include <cmath>
#include <initializer_list>

namespace Match::BodyCheck {

// The value names a member of the enum.
template <class E>
bool Defined(int value) {
    for (E member : engine::EnumValues<E>())
        if (static_cast<int>(member) == value) return true;
    return false;
}

inline bool Finite(std::initializer_list<float> values) {
    for (float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

} // namespace Match::BodyCheck
