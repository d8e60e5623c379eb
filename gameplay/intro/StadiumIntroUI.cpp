/*
 * Shows the home club's stadium during the StadiumIntro state: OnEnter fills the texts from the
 * club's team-list row and shows the screen if that row exists, and OnExit hides it again.
 */
#include "gameplay/intro/StadiumIntroUI.h"

#include "match/game/Instance.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "tables/TeamListTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

void StadiumIntroUI::Init() {
    UICanvasGroup::Init();
    Hide();
}

void StadiumIntroUI::OnEnter(Match::GameStateType state) {
    if (state != Match::GameStateType::StadiumIntro) return;
    Match::Team* home = Match::Instance::homeTeam();
    // Without a home team the screen stays as it is; a missing team-list row, below, hides it.
    if (!home || !home->teamInfo) return;
    if (Set_StadiumInfo(home->teamInfo->teamGroupTID))
        Show();
    else
        Hide();
}

void StadiumIntroUI::OnExit(Match::GameStateType state) {
    if (state == Match::GameStateType::StadiumIntro) Hide();
}

bool StadiumIntroUI::Set_StadiumInfo(int teamGroupTID) {
    const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(teamGroupTID);
    if (!club) return false;
    UIUtil::SetText(text_StadiumLocation, club->stadiumLocation);
    UIUtil::SetText(text_StadiumName, club->stadiumName);
    // These captions come from fixed string numbers and are the same for each club.
    UIUtil::SetText(Text_Weather, 8000020);
    UIUtil::SetText(Text_Temperature, 8000021);
    UIUtil::SetText(Text_Humidity, 8000022);
    return true;
}

} // namespace Vark::Orv3::GamePlay
