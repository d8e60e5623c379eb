/*
 * Draws the maps of leagues 1 and 2 from one shared selection of league, division and club. The
 * selection is stored first, and SetLeagueTeamList then passes it to each league entry. Taps
 * travel the other way, through onClickSelectTeam, and change nothing here until the owner draws
 * again.
 */
#include "scenes/TeamCreateLeagueMapInfoUI.h"

#include "model/Utility.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

void TeamCreateLeagueMapInfoUI::LeagueTeamInfoUI::Apply(uint8_t league, uint8_t selectedTeamGroupID) {
    leagueID = league;
    const std::vector<int> clubs = TeamGroupTBL::GetTeamGroupIDsByLeagueID(league);
    // The shorter list ends the loop: with 6 clubs and 5 places, the sixth club is not drawn.
    for (size_t k = 0; k < clubs.size() && k < lstTeamInfo.size(); ++k) {
        TeamInfoUI& place = lstTeamInfo[k];
        place.teamGroupID = clubs[k];
        if (place.tex_TeamLogo) {
            const TeamResourceData* art = TeamResourceTBL::GetDataByTeamGroupTID(clubs[k]);
            place.tex_TeamLogo->texture = art ? Manage::Utility::GetTextureTeamMark256Primary(art->emblem_256_P)
                                              : engine::Ref<engine::Texture2D>();
        }
        UIUtil::SetActive(place.go_Selected, clubs[k] == selectedTeamGroupID);
    }
}

void TeamCreateLeagueMapInfoUI::LeagueTeamInfoUI::Highlight(uint8_t divisionID) {
    for (TeamInfoUI& place : lstTeamInfo) {
        if (!place.tex_TeamLogo) continue;
        const bool inDivision = Manage::Utility::GetDivisionIDByTeamGroupTID(place.teamGroupID) == divisionID;
        // Only the alpha changes, so the tint set on the emblem stays.
        place.tex_TeamLogo->color.a = inDivision ? kDivisionAlpha : kOtherAlpha;
    }
}

void TeamCreateLeagueMapInfoUI::Apply(uint8_t league, uint8_t division, uint8_t teamGroupID) {
    selLeagueID = league;
    selDivisionID = division;
    selTeamGroupID = teamGroupID;
    SetLeagueTeamList();
}

void TeamCreateLeagueMapInfoUI::SetLeagueTeamList() {
    for (size_t i = 0; i < lstTeamInfoUI.size() && i < 2; ++i) {
        LeagueTeamInfoUI& entry = lstTeamInfoUI[i];
        // Entries stand in league order: index 0 is league 1, index 1 is league 2.
        const uint8_t league = static_cast<uint8_t>(i + 1);
        // Apply has to run before Highlight, which looks up the division from the club id that
        // Apply stores in each place.
        entry.Apply(league, selTeamGroupID);
        UIUtil::SetActive(entry.go_LeagueGroup, league == selLeagueID);
        entry.Highlight(selDivisionID);
    }
}

void TeamCreateLeagueMapInfoUI::OnClick_SelectTeam(int32_t teamGroupID) {
    if (onClickSelectTeam) onClickSelectTeam(static_cast<uint8_t>(teamGroupID));
}
