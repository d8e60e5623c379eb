#pragma once
// PlayerStat: the ten abilities of a card, the index of every stat array of the tables.
#include "engine/core/Enum.h"

ENGINE_ENUM(PlayerStat, (B_Contact, 0), (B_Power, 1), (B_Running, 2), (B_Defense, 3), (B_Throw, 4), (P_Control, 5),
            (P_Stuff, 6), (P_Movement, 7), (P_Physical, 8), (P_Mental, 9), (Max, 10))
