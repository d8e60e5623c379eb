/*
 * Fills the roster page's power panel from the totals in Manage::Utility. Init binds the buttons
 * and sets the fixed labels; Apply then refreshes the grade and both power blocks for the current
 * tab. Tooltips are not part of Apply: Toggle fills one at the moment it opens, so an open tooltip
 * keeps its numbers until it is closed and opened again.
 */
#include "scenes/TeamManage/TeamRosterBaseInfoUI.h"

#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "scenes/TeamManage/TeamBattingOrderBoxUI.h"
#include "tables/ManagePowerGradeTBL.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

#include <string>

namespace {

using Manage::Utility;

// The order is the row order of the tooltip, and titles and values both index these arrays. Each
// needs kStatRows entries, or the row loops would read past the end.
constexpr PlayerStat kPitcherStats[] = {PlayerStat::P_Control, PlayerStat::P_Stuff, PlayerStat::P_Movement,
                                        PlayerStat::P_Physical, PlayerStat::P_Mental};
constexpr PlayerStat kBatterStats[] = {PlayerStat::B_Contact, PlayerStat::B_Power, PlayerStat::B_Running,
                                       PlayerStat::B_Defense, PlayerStat::B_Throw};

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Shared by the power block and the tooltip total, so both show the same figure for a side.
int LineupPower(bool isPitcher) { return isPitcher ? Utility::GetPitcherPower() : Utility::GetBatterPower(); }

} // namespace

void TeamRosterBaseInfoUI::TeamPowerInfoUI::Apply() {
    SetText(txtGrade, Utility::GetString_PowerGrade(PowerGradeType::All, Utility::GetTeamPower()));
}

void TeamRosterBaseInfoUI::RosterPowerInfoUI::Apply(LineupUI::MainTab tab, bool isPitcher) {
    // Called once per side. On the pitcher tab the pitcher block shows and the batter block hides;
    // on a tab that is neither, both hide. The number is written even while hidden.
    SetActive(tab == (isPitcher ? LineupUI::MainTab::Pitcher : LineupUI::MainTab::Batter));
    SetText(txtPowerValue, std::to_string(LineupPower(isPitcher)));
}

void TeamRosterBaseInfoUI::RosterPowerInfoUI::SetActive(bool isActive) {
    if (goMain) goMain->SetActive(isActive);
}

void TeamRosterBaseInfoUI::TeamPowerToolTipUI::Apply(bool isPitcher) {
    SetTotalInfo(isPitcher);
    SetStetTitle(isPitcher);
    SetStatValue(isPitcher);
}

bool TeamRosterBaseInfoUI::TeamPowerToolTipUI::IsActive() const { return go_MainUI && go_MainUI->ActiveSelf(); }

void TeamRosterBaseInfoUI::TeamPowerToolTipUI::SetActive(bool isOn) {
    if (go_MainUI) go_MainUI->SetActive(isOn);
}

void TeamRosterBaseInfoUI::TeamPowerToolTipUI::SetTotalInfo(bool isPitcher) {
    SetText(txt_TotalTitle,
            Utility::GetStringFormat(2100053, Utility::GetString(isPitcher ? 1100029 : 1100030)));
    // Read once, so the number and the grade beside it come from the same value.
    const int power = LineupPower(isPitcher);
    SetText(txt_TotalValue, Utility::GetNumberString(power));
    SetText(txt_Rank, Utility::GetString_PowerGrade(isPitcher ? PowerGradeType::Pitcher : PowerGradeType::Batter, power));
}

void TeamRosterBaseInfoUI::TeamPowerToolTipUI::SetStetTitle(bool isPitcher) {
    // Bounded by the texts present and by the stat arrays: with three texts only three rows are
    // filled, and a sixth text would be left alone.
    for (size_t i = 0; i < txt_StatTitle.size() && i < static_cast<size_t>(kStatRows); ++i)
        SetText(txt_StatTitle[i],
                Utility::GetStringFormat(2100054, Utility::GetStatName(isPitcher ? kPitcherStats[i] : kBatterStats[i])));
}

void TeamRosterBaseInfoUI::TeamPowerToolTipUI::SetStatValue(bool isPitcher) {
    for (size_t i = 0; i < txt_StatValue.size() && i < static_cast<size_t>(kStatRows); ++i) {
        const int value = isPitcher ? Utility::GetPitcherPowerByStat(kPitcherStats[i])
                                    : Utility::GetBatterPowerByStat(kBatterStats[i]);
        SetText(txt_StatValue[i], Utility::GetNumberString(value));
    }
}

void TeamRosterBaseInfoUI::Init() {
    UIBase::Init();
    SetActive(true);
    const engine::Ref<TeamRosterBaseInfoUI> self(this);
    auto bind = [self](const engine::Ref<engine::Button>& button, void (TeamRosterBaseInfoUI::*press)()) {
        // The handler tests its captured reference on every press and does nothing once that reads
        // as empty. The member pointer lets one lambda serve all five buttons.
        UIUtil::SetButtonAction(button, [self, press] {
            if (self) (self.Get()->*press)();
        });
    };
    bind(btn_BattingOrder, &TeamRosterBaseInfoUI::OnClick_ChangeBattingOrder);
    bind(btn_BatterInfo, &TeamRosterBaseInfoUI::OnClick_BatterTeamPowerInfo);
    bind(btn_PitcherInfo, &TeamRosterBaseInfoUI::OnClick_PitcherTeamPowerInfo);
    bind(btn_BatterInfoClose, &TeamRosterBaseInfoUI::OnClose_BatterTeamPowerInfo);
    bind(btn_PitcherInfoClose, &TeamRosterBaseInfoUI::OnClose_PitcherTeamPowerInfo);
    // Placed after the bindings, so a panel without a label list still has working buttons.
    if (!unitStrings) return;
    // Matched by index to the labels added in BuildPowerPanel. Entries 4 and 5 are the tooltip
    // totals, which get their fuller text from SetTotalInfo when a tooltip opens.
    const int ids[] = {2100015, 2100018, 2100019, 2100020, 2100015, 2100015};
    for (int i = 0; i < 6; ++i) unitStrings->Set(i, ids[i]);
}

void TeamRosterBaseInfoUI::Clear() { UIBase::Clear(); }

void TeamRosterBaseInfoUI::Apply(LineupUI::MainTab tab) {
    uiTeamInfo.Apply();
    uiPitcherInfo.Apply(tab, true);
    uiBatterInfo.Apply(tab, false);
}

void TeamRosterBaseInfoUI::RefreshInfo(LineupUI::MainTab tab, bool isActive) {
    // Changes visibility alone and leaves the power text as the last Apply wrote it.
    if (tab == LineupUI::MainTab::Pitcher) uiPitcherInfo.SetActive(isActive);
    else uiBatterInfo.SetActive(isActive);
}

void TeamRosterBaseInfoUI::OnClick_ChangeBattingOrder() { TeamBattingOrderBoxUI::Open(); }

void TeamRosterBaseInfoUI::Toggle(TeamPowerToolTipUI& tooltip, bool isPitcher) {
    if (!tooltip.go_MainUI) return;
    const bool wasOpen = tooltip.IsActive();
    // Filled before it is shown, so old numbers never appear. Closing skips the work, and each
    // tooltip toggles without regard to the other.
    if (!wasOpen) tooltip.Apply(isPitcher);
    tooltip.SetActive(!wasOpen);
}

void TeamRosterBaseInfoUI::OnClick_BatterTeamPowerInfo() { Toggle(uiBatterTooltip, false); }

void TeamRosterBaseInfoUI::OnClick_PitcherTeamPowerInfo() { Toggle(uiPitcherTooltip, true); }

void TeamRosterBaseInfoUI::OnClose_BatterTeamPowerInfo() {
    if (uiBatterTooltip.IsActive()) uiBatterTooltip.SetActive(false);
}

void TeamRosterBaseInfoUI::OnClose_PitcherTeamPowerInfo() {
    if (uiPitcherTooltip.IsActive()) uiPitcherTooltip.SetActive(false);
}
