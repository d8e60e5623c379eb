#pragma once
// THROW_CATCH_NO_TBL_PARAM: the throw-catch motion rows chosen without the condition table: a
// rounding catch and a missed catch (at first base, or at any other).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(THROW_CATCH_NO_TBL_PARAM, (Rounding, 1001), (CatchMiss, 2001), (CatchMiss_1B, 2002))

} // namespace Vark::Mechanism
