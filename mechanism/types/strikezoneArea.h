#pragma once
// strikezoneArea: where a pitch crosses the zone: the nine cells row by row from the top, then the
// four cells outside its corners.
#include "engine/core/Enum.h"

ENGINE_ENUM(strikezoneArea, (none, 0), (top_left, 1), (top_center, 2), (top_right, 3), (mid_left, 4), (mid_center, 5),
            (mid_right, 6), (bottom_left, 7), (bottom_center, 8), (bottom_right, 9), (out_top_left, 10),
            (out_top_right, 11), (out_bottom_left, 12), (out_bottom_right, 13), (total, 14))
