/*
 * Fills the page shown during loading from the shared match data. Apply reads the two teams from
 * GameData and passes each to its MatchTeamInfoUI, then draws a tip. ApplyLoadingBar is separate,
 * so progress can be updated without rebuilding the teams.
 */
#include "gameplay/pages/MatchInfoUI.h"

#include "app/GameData.h"
#include "match/loading/DataManager.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/Account.h"
#include "model/Utility.h"
#include "tables/StringTipTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

engine::Ref<engine::Texture2D> PrimaryEmblem(int teamTID) {
    const TeamResourceData* art = TeamResourceTBL::GetDataByTeamGroupTID(teamTID);
    return art ? Manage::Utility::GetTextureTeamMark256Primary(art->emblem_256_P) : engine::Ref<engine::Texture2D>();
}

// side must not be null; MatchInfoUI::Apply tests each team before calling. Without an emblem the
// earlier texture stays.
void MatchInfoUI::MatchTeamInfoUI::Apply(const std::shared_ptr<Match::TeamInfo>& side) {
    teamInfo = side;
    if (engine::Ref<engine::Texture2D> emblem = PrimaryEmblem(side->teamTID)) UIUtil::SetRawImage(tex_TeamEmblem, emblem);
    if (uiPlayerCard) uiPlayerCard->Apply(side->startPitcher());
    if (unit_UserInfoUI)
        unit_UserInfoUI->Apply(User::Account(side->userCode, side->teamName, side->profileID,
                                             static_cast<uint8_t>(side->countryCode), 0));
    if (unit_TeamUI) unit_TeamUI->ApplyByGroupTID(side->teamTID);
    UIUtil::SetActive(go_MyTeam, side->isUserTeam());
}

void MatchInfoUI::Init() {
    UIBase::Init();
    if (unitStrings) {
        unitStrings->Set(0, 1100031);
        unitStrings->Set(1, 1100032);
        unitStrings->Set(2, 3000001);
        unitStrings->Set(3, 3000001);
    }
    // Zero hides the readout until the first value above 0 arrives.
    ApplyLoadingBar(0);
}

void MatchInfoUI::Apply() {
    Match::DataManager* data = GameData::matchDataMgr.get();
    if (data && data->teamMgr) {
        if (auto away = data->teamMgr->awayTeam()) uiAwayTeamInfo.Apply(away);
        if (auto home = data->teamMgr->homeTeam()) uiHomeTeamInfo.Apply(home);
    }
    // Runs even when there is no match data, so the page still has a tip.
    SetGameTip();
}

void MatchInfoUI::ApplyLoadingBar(float value) {
    UIUtil::SetActive(go_Loading, value > 0);
    // value is a fraction: 0.35 is passed to the format string as 35.
    UIUtil::SetText(txt_LoadingPercent, Manage::Utility::GetStringFormat(3000028, value * 100.0f));
}

void MatchInfoUI::SetGameTip() { UIUtil::SetText(txt_GameTip, StringTipTBL::GetRandomTip()); }

} // namespace Vark::Orv3::GamePlay
