#pragma once
// SwingzoneArea: the 3x3 strike-zone cell a batter aims at, row by row from the top.
#include "engine/core/Enum.h"

ENGINE_ENUM(SwingzoneArea, (None, 0), (Top_left, 1), (Top_center, 2), (Top_right, 3), (Mid_left, 4), (Mid_center, 5),
            (Mid_right, 6), (Bottom_left, 7), (Bottom_center, 8), (Bottom_right, 9), (Max, 10))
