#pragma once
// The menu tunes: the keys of the menu music manager, played in rotation.
#include "engine/core/Enum.h"

ENGINE_ENUM(BGMSoundType, (Main_1, 1), (Main_2, 2), (Main_3, 3), (Max, 4))
