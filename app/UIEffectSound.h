#pragma once
// The UI effect sounds: the keys of the UI sound manager, each the play type of an Effect sound
// row.
#include "engine/core/Enum.h"

ENGINE_ENUM(UIEffectSound, (GameStart, 101), (MenuSelect, 102), (Ok, 103), (Cancel, 104), (Enchant_Success, 105),
            (Enchant_Fail, 106), (Get_Player, 107), (Get_Player2, 108), (Roulette_Start, 109), (Celebrate, 110),
            (Get_Random, 111), (Next, 151), (Suceess, 152), (Failure, 153), (Max, 154))
