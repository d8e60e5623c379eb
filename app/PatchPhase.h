#pragma once
// Download phases of the patch list and the patch sequence.
#include "engine/core/Enum.h"

ENGINE_ENUM(PatchPhase, (None, 0), (Essential, 1), (Base, 2), (Optional, 3), (Max, 4))
