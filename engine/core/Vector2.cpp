#include "engine/core/Vector2.h"

namespace engine {

std::string Vector2::ToString() const {
    return "(" + Math::FormatFixed(x, 2) + ", " + Math::FormatFixed(y, 2) + ")";
}

} // namespace engine
