/*
 * Shows one template item either as a division header or as a club. Each Apply form switches one
 * group on and the other off and sets isDivisionInfo, which Refresh and the tap handler consult
 * afterwards. A tap only reports the club; the mark changes through Apply, Refresh or SetSelect.
 */
#include "scenes/TeamCreateTeamSelectItemUI.h"

#include "model/Utility.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

void TeamCreateTeamSelectItemUI::Awake() {
    const engine::Ref<TeamCreateTeamSelectItemUI> self(this);
    UIUtil::SetButtonAction(btn_Select, [self] {
        if (self) self->OnClick_SelectTeam();
    });
}

// The argument types choose the form: two ints make a header, a uint8_t with a bool makes a club.
void TeamCreateTeamSelectItemUI::Apply(int leagueID, int divisionID) {
    isDivisionInfo = true;
    teamGroupID = 0;
    isSelected = false;
    UIUtil::SetActive(go_DivisionGroup, true);
    UIUtil::SetActive(go_TeamGroup, false);
    UIUtil::SetText(txt_DivisionTitle, kDivisionTitleID);
    UIUtil::SetText(txt_DivisionName, Manage::Utility::GetDivisionString(divisionID));
    UIUtil::SetColor(engine::Ref<engine::Graphic>(img_DivisionGra), Manage::Utility::GetLeagueColorTID(leagueID));
    UIUtil::SetColor(engine::Ref<engine::Graphic>(img_DivisionLine), Manage::Utility::GetLeagueSubColorTID(leagueID));
}

void TeamCreateTeamSelectItemUI::Apply(uint8_t id, bool selected) {
    teamGroupID = id;
    isSelected = selected;
    isDivisionInfo = false;
    UIUtil::SetActive(go_DivisionGroup, false);
    UIUtil::SetActive(go_TeamGroup, true);
    if (tex_TeamInfo) {
        const TeamResourceData* art = TeamResourceTBL::GetDataByTeamGroupTID(id);
        // A club without a resource row gets an empty texture, so no earlier emblem remains.
        tex_TeamInfo->texture = art ? Manage::Utility::GetTextureTeamMark256Primary(art->emblem_256_P)
                                    : engine::Ref<engine::Texture2D>();
    }
    UIUtil::SetText(txt_TeamHometown, Manage::Utility::GetHometownString(id));
    UIUtil::SetText(txt_TeamName, Manage::Utility::GetTeamnameString(id));
    UIUtil::SetActive(go_Select, selected);
}

// The header test matters when nothing is selected: a header's id is 0, and a selectedID of 0
// would otherwise mark it.
void TeamCreateTeamSelectItemUI::Refresh(uint8_t selectedID) { SetSelect(!isDivisionInfo && teamGroupID == selectedID); }

void TeamCreateTeamSelectItemUI::SetSelect(bool selected) {
    isSelected = selected;
    UIUtil::SetActive(go_Select, selected);
}

void TeamCreateTeamSelectItemUI::OnClick_SelectTeam() {
    // Both forms share one button, so a tap on a header is dropped here.
    if (isDivisionInfo) return;
    if (onClickSelectTeam) onClickSelectTeam(teamGroupID);
}
