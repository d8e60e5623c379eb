#pragma once
// MBaseType: the bases as the runners count them; home is 4.
#include "engine/core/Enum.h"

ENGINE_ENUM(MBaseType, (None, 0), (Base1, 1), (Base2, 2), (Base3, 3), (BaseH, 4), (Max, 5))
