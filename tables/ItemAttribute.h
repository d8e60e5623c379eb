#pragma once
// How an item is held (counted or timed) and how it is used.
#include "engine/core/Enum.h"

ENGINE_ENUM(ItemTypeAttribute, (None, 0), (Amount, 1), (Period, 2))
ENGINE_ENUM(ItemUseAttribute, (None, 0), (Use, 1), (Shop, 2), (GameMoney, 3))
