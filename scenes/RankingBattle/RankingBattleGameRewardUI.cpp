/*
 * Shows the result of a finished ranking battle: outcome, points, reward and bonus. Awake wires
 * the lobby button, Init writes the fixed titles, and Apply fills the rest from the match data,
 * except for the ranking total, which comes from the ranking battle manager. Apply checks its
 * input before it touches any control, so a rejected call leaves the page as it was.
 */
#include "scenes/RankingBattle/RankingBattleGameRewardUI.h"

#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "model/ItemsUtility.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "scenes/RankingBattleManager.h"
#include "ui/UIUtil.h"

#include <string>

namespace {

constexpr const char* kSmallItemAtlas = "SmallItemIcon";

// Points with their sign: +30, +0, -10.
std::string Signed(int points) { return (points < 0 ? "" : "+") + std::to_string(points); }

} // namespace

void RankingBattleGameRewardUI::Awake() {
    const engine::Ref<RankingBattleGameRewardUI> self(this);
    // The template may lack the button; the page then still shows its content, without this way to
    // the lobby.
    if (button_Lobby)
        button_Lobby->onClick.AddListener([self] {
            if (self) self->OnClick_Lobby();
        });
}

void RankingBattleGameRewardUI::Init() {
    UIBase::Init();
    UIUtil::SetText(text_Title, 3000120);
    UIUtil::SetText(text_GameResultTitle, 3000113);
    UIUtil::SetText(text_RankingPointTitle, 3000114);
    UIUtil::SetText(text_GameRewardTitle, 3000115);
    UIUtil::SetText(text_TotalTitle, 3000117);
    UIUtil::SetText(text_Button, 3000118);
}

void RankingBattleGameRewardUI::Apply(const UserInfo* userInfo, const Match::DataManager* dataManager) {
    // The order matters: dataManager is tested before anything is read through it, and the reward
    // before it is dereferenced below.
    if (!userInfo || !dataManager || !dataManager->gameReward || !dataManager->userTeamInfo()) {
        engine::Log::Error("[RankingBattleGameRewardUI-Apply]userInfo == null || dataManager == null || "
                           "dataManager.gameReward == null || dataManager.userTeamInfo == null");
        return;
    }
    const Match::GameReward& reward = *dataManager->gameReward;
    // Only the address is kept, so gameReward is usable no longer than the reward object of this
    // data manager lives.
    gameReward = &reward;

    // A computer side has no user id, so a draw is told by the score, not by a winner id of 0.
    const Match::GameResult* result = dataManager->gameResult.get();
    // Draw is the starting value and stays for an equal score as well as for a missing result. At
    // 5 to 3 the winner's id decides: the user's own account id gives the win text, any other id
    // the loss text.
    int outcome = kDrawID;
    if (result && result->awayScore() != result->homeScore())
        outcome = result->winUserID() == userInfo->accountID() ? kWinID : kLoseID;
    UIUtil::SetText(text_WinTitle, outcome);

    // The match points and the streak bonus are shown separately, each with its sign: a rankPoint
    // of -10 reads "-10" and a bonus of 0 reads "+0".
    UIUtil::SetText(text_AddWinPoint, Signed(reward.rankPoint));
    UIUtil::SetActive(text_StreakWinTitle, true);
    UIUtil::SetActive(text_AddStreakWinPoint, true);
    UIUtil::SetText(text_StreakWinTitle, 3000119, std::string());
    UIUtil::SetText(text_AddStreakWinPoint, Signed(reward.streakWinBonusPoint));
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // This is the manager's stored total, not a sum made here with the points above. Without a
    // user ranking it reads 0.
    UIUtil::SetText(text_RankingPoint, std::to_string(event.userRanking ? event.userRanking->rankingPoint : 0));

    // Emptied and hidden first, so that a match without a reward, or one whose first item is null,
    // does not show the count of an earlier fill.
    UIUtil::SetText(text_RewardCount, std::string());
    UIUtil::SetActive(text_RewardCount, false);
    // Money goes before an item: if both are valid, only the money is shown. Only the first entry
    // of the list is used.
    if (reward.isValidMoney()) {
        const Match::GameReward::RewardMoney& money = reward.lstRewardMoney->front();
        UIUtil::SetActive(text_RewardCount, true);
        UIUtil::SetText(text_RewardCount, std::to_string(money.value));
        if (unitItemUI) unitItemUI->Apply(money.type);
    } else if (reward.isValidItem()) {
        // A valid item reward can still yield a null first item, and the count then stays hidden.
        // An itemCount of 3 reads "x3".
        if (std::shared_ptr<ItemUnitEx> item = reward.rewardItem->Item(0)) {
            UIUtil::SetActive(text_RewardCount, true);
            UIUtil::SetText(text_RewardCount, "x{0}", item->itemCount);
        }
    }

    // The bonus area appears if at least one of the three kinds is valid, and is switched off
    // again otherwise, which covers a page that is filled more than once.
    const bool bonus = reward.isValidBonusMoney() || reward.isValidBonusItem() || reward.isValidBonusPlayer();
    UIUtil::SetActive(goBonusReward, bonus);
    // As with the main reward, money is preferred to an item and the first entry stands for the
    // whole bonus.
    if (reward.isValidBonusMoney()) {
        const Match::GameReward::RewardMoney& money = reward.lstBonusRewardMoney->front();
        UIUtil::SetImage(img_BonusReward, Manage::Utility::GetUIAtlas(kSmallItemAtlas),
                         Items::Utility::GetMoneyItemIconName(money.type, true), false);
        UIUtil::SetText(text_BonusRewardCount, std::to_string(money.value));
    } else if (reward.isValidBonusItem()) {
        if (std::shared_ptr<ItemUnitEx> item = reward.bonusRewardItem->Item(0)) {
            UIUtil::SetImage(img_BonusReward, Manage::Utility::GetItemIcon(item->itemTID), false);
            UIUtil::SetText(text_BonusRewardCount, "x{0}", item->itemCount);
        }
    }
}

void RankingBattleGameRewardUI::OnClick_Lobby() {
    // The page does not change scenes itself; the running ranking battle scene does, and without
    // one the click has no effect.
    if (engine::Ref<RankingBattleScene> scene = RankingBattleScene::Running()) scene->OnLobby();
}
