#include "engine/core/Color.h"

namespace engine {

std::string Color::ToString() const {
    return "RGBA(" + Math::FormatFixed(r, 3) + ", " + Math::FormatFixed(g, 3) + ", " + Math::FormatFixed(b, 3) + ", " +
           Math::FormatFixed(a, 3) + ")";
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " + std::to_string(a) +
           ")";
}

} // namespace engine
