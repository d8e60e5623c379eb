#pragma once
// The three forms of a player's name, shared with PlayerName of the game model.
#include "engine/core/Enum.h"

ENGINE_ENUM(StringPlayerType, (FullName, 0), (ShortName, 1), (BackName, 2))
