#pragma once
// The sound groups. Each group has a volume percentage (SoundGroupTBL) and its own volume
// setting; a sound's play type is a key within its group.
#include "engine/core/Enum.h"

ENGINE_ENUM(SoundGroupType, (BGM, 1), (Effect, 2), (Cheer, 3), (Commentary, 4), (Max, 5))
