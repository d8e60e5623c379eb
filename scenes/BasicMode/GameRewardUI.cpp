/*
 * Shows what a finished match brought the user: tier picture, rank points and golden balls. Init
 * sets the fixed texts and the ball picture, while Apply fills in the values, leaving alone any
 * part whose data is missing or negative.
 */
#include "scenes/BasicMode/GameRewardUI.h"

#include "match/loading/DataManager.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "tables/UserTierTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay::BasicMode {

namespace {

// The order is that of the labels in BuildRewardPage: entry 5, for example, goes to the next-match
// button.
constexpr int kLabels[] = {3000007, 1100040, 1100038, 1100039, 3000008, 1100041, 3000021};
constexpr int kTotalRankPoint = 3000011;
constexpr int kRankPointGain = 3000009;
constexpr int kRankPointLoss = 3000027;
constexpr int kGoldenBalls = 3000012;

} // namespace

void GameRewardUI::Init() {
    UIBase::Init();
    for (int entry = 0; entry < static_cast<int>(std::size(kLabels)); ++entry)
        Unit::UnitStringUI::Set(unitStrings, entry, kLabels[entry]);
    UIUtil::SetImageWithAtlas(img_GoldenBalls, "img_goldenball");
}

void GameRewardUI::Apply(const UserInfo* userInfo, const std::shared_ptr<Match::DataManager>& dataMgr) {
    // Without complete data the page keeps its earlier contents.
    if (!userInfo || !dataMgr || !dataMgr->gameReward) return;
    const std::shared_ptr<Match::TeamInfo> team = dataMgr->userTeamInfo();
    if (!team) return;
    const Match::GameReward& reward = *dataMgr->gameReward;

    if (img_tier)
        if (const UserTierData* tier = UserTierTBL::GetData(userInfo->accountExp()))
            UIUtil::SetImageWithAtlas(img_tier, tier->iconName);

    const int total = team->rankPoint;
    const int gain = reward.rankPoint;
    // A negative total leaves both texts as they were, even when the gain is known.
    if (total >= 0) {
        UIUtil::SetText(txt_TotalRankPoint, Manage::Utility::GetStringFormat(kTotalRankPoint, total));
        UIUtil::SetText(txt_AddRankPoint,
                        Manage::Utility::GetStringFormat(gain < 0 ? kRankPointLoss : kRankPointGain, gain));
    }

    const int balls = reward.goldenBalls;
    if (balls >= 0) {
        UIUtil::SetText(txt_AddGoldenBalls, Manage::Utility::GetStringFormat(kGoldenBalls, balls));
        // With 0 balls the amount is still written and the notice shows; with 3 the notice hides.
        UIUtil::SetActive(txt_NotiGoldenBall, balls == 0);
    }
}

} // namespace Vark::Orv3::GamePlay::BasicMode
