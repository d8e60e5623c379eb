#include "engine/core/Vector4.h"

namespace engine {

std::string Vector4::ToString() const {
    return "(" + Math::FormatFixed(x, 2) + ", " + Math::FormatFixed(y, 2) + ", " + Math::FormatFixed(z, 2) + ", " +
           Math::FormatFixed(w, 2) + ")";
}

} // namespace engine
