#pragma once
// What an item does; the item's effect value names the rule row of the boxes.
#include "engine/core/Enum.h"

ENGINE_ENUM(ItemEffectType, (None, 0), (CardDraft, 1), (Package, 2), (RandomBox_Item, 3), (GoldenBallBox, 4),
            (RandomBox_GameMoney, 5), (TeamEquip, 6), (XPItem, 7), (RankupItem, 8), (EventTicket, 9), (Gold, 100),
            (Cash, 101), (GoldenBall, 102), (AccountExp, 103))
