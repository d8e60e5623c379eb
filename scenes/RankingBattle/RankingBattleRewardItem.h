#pragma once
// RankingBattleRewardItem: one reward of the ranking battle as an icon and its count. A count
// below 1 hides the widget; the reward type is not looked at (cards are shown as cards elsewhere).
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>

class RankingBattleRewardItem : public engine::Cloneable<RankingBattleRewardItem, UIBase> {
public:
    void Apply(int rewardType, int rewardID, int64_t count);

    engine::Ref<engine::Image> img_Item;
    engine::Ref<engine::Text> text_Count;
};
