#pragma once
// MBaseType: the base a runner heads for.
#include "engine/core/Enum.h"

ENGINE_ENUM(MBaseType, (None, 0), (Base1, 1), (Base2, 2), (Base3, 3), (BaseH, 4), (Max, 5))
