/*
 * Fills the confirmation page in two steps, fixed labels at Init and the chosen club at Apply,
 * then passes the confirm click to the callback its owner installed.
 */
#include "scenes/TeamCreateConfirmUI.h"

#include "model/Utility.h"
#include "tables/TeamGroupTBL.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"

void TeamCreateConfirmUI::Init() {
    Unit::UnitStringUI::Set(unitStrings, 0, kTitleID);
    Unit::UnitStringUI::Set(unitStrings, 1, kOkID);
    Unit::UnitStringUI::Set(unitStrings, 2, kCancelID);
}

void TeamCreateConfirmUI::Apply(uint8_t teamGroupID) {
    if (unit_TeamInfo) unit_TeamInfo->ApplyByGroupTID(teamGroupID);
    const TeamGroupData* club = Manage::Utility::GetTeamGroupData(teamGroupID);
    // Without a club row the league and division fields keep what they showed before; the club
    // widget has already been updated.
    if (!club) return;
    UIUtil::SetText(txt_LeagueTitle, Manage::Utility::GetLeagueString(club->teamLeague));
    UIUtil::SetText(txt_DivisionTitle, Manage::Utility::GetDivisionString(club->teamDivision));
    UIUtil::SetRawImage(texture_LeagueLogo, Manage::Utility::GetTextureTeamMark256Primary(
                                                Manage::Utility::GetLeagueSpriteName(club->teamLeague)));
}

void TeamCreateConfirmUI::OnClick_Confirm() {
    // Calling an empty std::function throws, hence the test.
    if (onClickConfirm) onClickConfirm();
}
