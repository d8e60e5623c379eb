/*
 * Fills a team banner by following the team's club id to the club row, and from there to the art
 * row and two colour rows. The widgets are written only after all four lookups succeed, so a
 * banner never mixes two clubs.
 */
#include "gameplay/pages/TeamInfoUI.h"

#include "match/team/TeamInfo.h"
#include "model/Utility.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

bool TeamInfoUI::Set_Team(const Match::TeamInfo* teamInfo) {
    if (!teamInfo) return false;
    const TeamGroupData* group = TeamGroupTBL::GetData(teamInfo->teamGroupTID);
    if (!group) return false;
    const TeamResourceData* art = TeamResourceTBL::GetDataByTeamGroupTID(group->teamGroupNo);
    if (!art) return false;
    const TeamColorData* main = TeamColorTBL::GetData(group->teamMainColorTID);
    const TeamColorData* sub = TeamColorTBL::GetData(group->teamSubColorTID);
    if (!main || !sub) return false;
    UIUtil::SetRawImage(raw_TeamLogo, Manage::Utility::GetTextureTeamMark256(art->emblem_256));
    UIUtil::SetColor(image_MainColor, main->color);
    UIUtil::SetColor(image_LineColor, sub->color);
    UIUtil::SetText(text_TeamBase, group->teamHometownNo);
    UIUtil::SetText(text_TeamName, group->teamTeamNameNo);
    // The owner's line comes from the team itself, unlike the hometown and club name, which come
    // from the club row.
    UIUtil::SetText(text_UserName, teamInfo->teamName);
    return true;
}

} // namespace Vark::Orv3::GamePlay
