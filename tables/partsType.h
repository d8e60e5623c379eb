#pragma once
// partsType: the kinds of appearance part; total also means "any kind" in the path rules.
#include "engine/core/Enum.h"

// clang-format off
ENGINE_ENUM(partsType,
    (face, 0), (hair, 1), (beard, 2), (goggle, 3), (neck, 4), (neckless, 5), (jersey, 6), (pants, 7),
    (sleeve_L, 8), (sleeve_R, 9), (sleeve_short_L, 10), (sleeve_short_R, 11), (hand_L, 12), (hand_R, 13),
    (spike, 14), (socks, 15),
    (helmet, 100), (bat_L, 101), (bat_R, 102), (arm_band_L, 103), (arm_band_R, 104), (elbow_guard_L, 105),
    (elbow_guard_R, 106), (foot_guard_L, 107), (foot_guard_R, 108), (glove_batter_L, 109), (glove_batter_R, 110),
    (glove_runner_L, 200), (glove_runner_R, 201),
    (cap, 300), (glove_pitcher_L, 301), (glove_pitcher_R, 302), (glove_1stbase_L, 303), (glove_1stbase_R, 304),
    (glove_infield_L, 305), (glove_infield_R, 306), (glove_outfield_L, 307), (glove_outfield_R, 308),
    (catcher_helmet, 400), (catcher_chest_guard, 401), (catcher_foot_guard, 402), (catcher_glove_L, 403),
    (catcher_glove_R, 404), (total, 405))
// clang-format on
