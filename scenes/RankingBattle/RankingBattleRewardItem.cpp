/*
 * Fills one reward widget with an item's icon and count; both reward popups use it.
 */
#include "scenes/RankingBattle/RankingBattleRewardItem.h"

#include "model/Utility.h"
#include "ui/UIUtil.h"

void RankingBattleRewardItem::Apply(int, int rewardID, int64_t count) {
    if (count < 1) {
        SetActive(false);
        return;
    }
    UIUtil::SetImage(img_Item, Manage::Utility::GetItemIcon(rewardID), false);
    // A count of 5 reads "x 5".
    UIUtil::SetText(text_Count, "x {0}", count);
}
