#pragma once
// CommentarySoundType: the commentary player's one slot, whose clip is replaced for every line.
#include "engine/core/Enum.h"

ENGINE_ENUM(CommentarySoundType, (Max, 0))
