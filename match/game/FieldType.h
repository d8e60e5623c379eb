#pragma once
// FieldType: the side of a match.
#include "engine/core/Enum.h"

ENGINE_ENUM(FieldType, (Away, 0), (Home, 1), (Max, 2))
