#pragma once
// The hands of a card: throwing and batting hand (PlayerHand, "RT" right thrower, "LH" left
// hitter, "BH" both), and pitching hand with arm slot (PlayerPitcherHand). TOTAL: none.
#include "engine/core/Enum.h"

ENGINE_ENUM(PlayerHand, (RTRH, 0), (RTLH, 1), (LTRH, 2), (LTLH, 3), (RTBH, 4), (LTBH, 5), (TOTAL, 6))
ENGINE_ENUM(PlayerPitcherHand, (R_Over, 0), (R_Side, 1), (R_Under, 2), (L_Over, 3), (L_Side, 4), (L_Under, 5),
            (TOTAL, 6))
