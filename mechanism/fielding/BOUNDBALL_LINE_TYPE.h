#pragma once
// BOUNDBALL_LINE_TYPE: which low part of a flight arc a catchable stretch covers.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(BOUNDBALL_LINE_TYPE, (BOUNDBALL_LINE_TYPE_NONE, 0), (BOUNDBALL_LINE_TYPE_FULL, 1),
            (BOUNDBALL_LINE_TYPE_UP, 2), (BOUNDBALL_LINE_TYPE_DOWN, 3))

} // namespace Vark::Mechanism
