/*
 * Works out a lineup's team power and its average stats and shows them as text and bars. Init
 * takes the stat rows from a pool; either Apply then stores a lineup in lstLineup, shows its power
 * and has ShowStats fill the rows. A row's place in lstStat is also its stat number, and that
 * number decides whether batters or pitchers are averaged. Apply before Init would show the power
 * but no rows.
 */
#include "scenes/UserInfo/UserInfoRosterUI.h"

#include "app/ObjectPool.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "tables/ManagePowerGradeTBL.h"
#include "tables/PlayerStat.h"
#include "tables/UserInfoStatColorTBL.h"
#include "ui/UIUtil.h"
#include "ui/controls/SliderUI.h"

namespace {

constexpr int kRowPoolSize = 10;
constexpr int kRowPoolStep = 1;

} // namespace

// ---- stat row

void UserInfoStatUI::Init() { UIBase::Init(); }

void UserInfoStatUI::Apply(int stat, const PlayerList& cards) {
    // Stat 4 is the last one averaged over batters; stat 5 is the first averaged over pitchers.
    isBatter = stat < UserInfoRosterUI::kBatterStats;
    Show(stat, cards);
}

void UserInfoStatUI::Show(int stat, const PlayerList& cards) {
    const auto statType = static_cast<PlayerStat>(stat);
    const int value = Manage::Utility::GetRosterAverageStat(cards, statType, isBatter);
    // An empty colour table has no scale: the bar stays empty rather than dividing by 0.
    const int limit = UserInfoStatColorTBL::limitMaxStat();
    // The cast comes before the division, since whole numbers would cut the share to 0: 60 with a
    // limit of 120 fills the bar to 0.5.
    if (sliderUI) sliderUI->SetValue(limit > 0 ? static_cast<float>(value) / static_cast<float>(limit) : 0.0f);
    // A value without a colour band leaves the bar in the colour it had.
    if (const UserInfoStatColorData* band = UserInfoStatColorTBL::GetDataByStat(value))
        if (sliderUI && sliderUI->img_Fill) sliderUI->img_Fill->color = band->color;
    UIUtil::SetText(text_statName, Manage::Utility::GetStatName(statType));
    UIUtil::SetText(text_statValue, std::to_string(value));
}

// ---- roster panel

void UserInfoRosterUI::Init() {
    UIBase::Init();
    if (!goPool && itemPrefeb) goPool = ObjectPool::MakeComponent(gameObject(), itemPrefeb, kRowPoolSize, kRowPoolStep);
    // Old rows go back first, so a second Init reuses them instead of stacking ten more.
    RemoveRows();
    if (goPool)
        for (int i = 0; i < kStatRows; ++i)
            if (engine::Ref<UserInfoStatUI> row = goPool->AddChild<UserInfoStatUI>(goParent)) lstStat.push_back(row);
    UIUtil::SetText(text_PowerTitle, kPowerTitleID);
    UIUtil::SetText(text_RosterPreviewButton, kPreviewButtonID);
}

void UserInfoRosterUI::Clear() {
    UIBase::Clear();
    RemoveRows();
}

void UserInfoRosterUI::RemoveRows() {
    if (goPool)
        for (const engine::Ref<UserInfoStatUI>& row : lstStat)
            if (row) goPool->Push(row->gameObject());
    // Emptied even without a pool, so ShowStats does not touch rows that were given back.
    lstStat.clear();
}

void UserInfoRosterUI::Apply() {
    const UserTeamManager& team = UserTeamManager::Inst();
    // No roster gives an empty lineup, replacing the one shown before.
    lstLineup = team.roster ? team.roster->GetMainRosterPlayers() : PlayerList();
    ShowPower(Manage::Utility::GetTeamPower());
    ShowStats();
}

void UserInfoRosterUI::Apply(const PlayerList& cards) {
    lstLineup = cards;
    ShowPower(Manage::Utility::GetTeamPower(cards));
    ShowStats();
}

void UserInfoRosterUI::ShowPower(int power) {
    UIUtil::SetText(text_PowerValue, Manage::Utility::GetNumberString(power));
    UIUtil::SetText(text_PowerRank, Manage::Utility::GetString_PowerGrade(PowerGradeType::All, power));
}

void UserInfoRosterUI::ShowStats() {
    for (size_t i = 0; i < lstStat.size(); ++i) {
        const engine::Ref<UserInfoStatUI>& row = lstStat[i];
        if (!row) continue;
        row->Init();
        // Show averages by this flag and does not set it, so it has to be set first; this is the
        // same split as in the row's own Apply.
        row->isBatter = static_cast<int>(i) < kBatterStats;
        row->Show(static_cast<int>(i), lstLineup);
    }
}

void UserInfoRosterUI::OnClickRosterPreView() { LineupPreviewBoxUI::Open(); }

void UserInfoRosterUI::Awake() {
    engine::Ref<UserInfoRosterUI> self(this);
    UIUtil::SetButtonAction(btn_RosterPreview, [self] {
        if (self) self->OnClickRosterPreView();
    });
}
