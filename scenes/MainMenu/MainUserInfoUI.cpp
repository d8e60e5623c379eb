/*
 * Fills the user block from the UserInfo and RecordManager singletons and keeps no state of its
 * own. Apply writes the captions, the tier and the ranking in turn; the three steps do not depend
 * on one another, so one can be refreshed alone.
 */
#include "scenes/MainMenu/MainUserInfoUI.h"

#include "engine/core/Format.h"
#include "model/RecordManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

#include <string>

namespace MainMenu {

void MainUserInfoUI::Apply() {
    SetStaticUIs();
    SetTierInfo();
    SetRankInfo();
}

void MainUserInfoUI::SetStaticUIs() {
    Unit::UnitStringUI::SetAll(stringUIs, kLabelIDs);
}

void MainUserInfoUI::SetTierInfo() {
    const UserInfo& user = UserInfo::Inst();
    const int grade = user.accountTierGrade();
    const int level = user.accountTierLevel();
    UIUtil::SetText(txt_TierName, Manage::Utility::GetTierNameByGrade(grade));
    UIUtil::SetImage(img_TierIcon, Manage::Utility::GetUserTierGradeIcon(grade, level), false);
    UIUtil::SetText(txt_TierLevel, std::to_string(level));
    // One rate feeds both displays: 0.4567 is written as "45.67", with no percent sign added,
    // while the slider takes the plain 0.4567.
    const float rate = Manage::Utility::GetUserTierExpRate();
    UIUtil::SetText(txt_TierLevelRate, engine::Format("{0:0.00}", rate * 100.0f));
    if (sliderUI) sliderUI->SetValue(rate);
}

void MainUserInfoUI::SetRankInfo() {
    const RecordManager& records = RecordManager::Inst();
    // Rankings start at 1, so 0 or a negative value shows kNoRanking.
    UIUtil::SetText(txt_Ranking, records.ranking >= 1 ? std::to_string(records.ranking) : std::string(kNoRanking));
    UIUtil::SetText(txt_RankPoint, std::to_string(records.rankingPoint));
}

} // namespace MainMenu
