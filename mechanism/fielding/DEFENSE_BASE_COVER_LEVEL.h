#pragma once
// DEFENSE_BASE_COVER_LEVEL: how far the cover of a base has got: jogging near it, running to it,
// on it, ready near it.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(DEFENSE_BASE_COVER_LEVEL, (None, 0), (Slow, 1), (Fast, 2), (On, 3), (Near, 4))

} // namespace Vark::Mechanism
