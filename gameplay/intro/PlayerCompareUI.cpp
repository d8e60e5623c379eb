/*
 * Passes match state changes from the compare panel to the behaviour component on the same object,
 * which decides when the panel is visible. On entering PlayerCompare the behaviour takes the
 * batter from the attacking team and the pitcher from the defending one, and shows the panel only
 * if both sides could be filled. A touch on the basic behaviour hides the panel and requests
 * Ready2Hit, while the network one only changes its text and waits for the state to be left.
 */
#include "gameplay/intro/PlayerCompareUI.h"

#include "engine/ui/Button.h"
#include "gameplay/PanelUtil.h"
#include "match/game/Instance.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "model/Utility.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

namespace {

using Match::GameStateType;

// Without game info the match counts as not simulated.
bool Simulated() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    return info && info->isSimulator;
}

bool IsPitchState(GameStateType state) {
    switch (state) {
    case GameStateType::Ready2Hit:
    case GameStateType::ThrowWait:
    case GameStateType::ThrowStart:
    case GameStateType::Throw:
    case GameStateType::Hit:
    case GameStateType::Hold: return true;
    default: return false;
    }
}

} // namespace

bool PlayerCompareUI::Player::Set_PlayerBase(const std::shared_ptr<PlayerBase>& playerBase) {
    if (!playerBase || !playerCard) return false;
    playerCard->Apply(playerBase);
    return true;
}

// The group row leads to both the emblem and the main colour. Both are resolved before anything is
// drawn, so a missing row returns false and leaves the previous club whole instead of half
// replaced.
bool PlayerCompareUI::Player::Set_TeamInfo(const Match::TeamInfo* teamInfo) {
    const TeamGroupData* group = teamInfo ? TeamGroupTBL::GetData(teamInfo->teamGroupTID) : nullptr;
    const TeamResourceData* art = group ? TeamResourceTBL::GetDataByTeamGroupTID(group->teamGroupNo) : nullptr;
    const TeamColorData* main = group ? TeamColorTBL::GetData(group->teamMainColorTID) : nullptr;
    if (!art || !main) return false;
    UIUtil::SetColor(image_TeamBG, main->color);
    UIUtil::SetImage(image_TeamLogo, Manage::Utility::GetAtlasTeamMark64(), art->emblem_64, false);
    UIUtil::SetText(text_UserName, teamInfo->teamName);
    return true;
}

void PlayerCompareUI::Init() {
    UICanvasGroup::Init();
    Hide();
}

// The panel is not an IPlayerCompare itself, so the search cannot return it and the forwarding
// below cannot loop back.
PlayerCompareUI::IPlayerCompare* PlayerCompareUI::ui() { return behaviour_.Find(Owner()); }

void PlayerCompareUI::OnEnter(GameStateType state) {
    if (IPlayerCompare* behaviour = ui()) behaviour->OnEnter(state);
}

void PlayerCompareUI::OnUpdate(GameStateType state) {
    if (IPlayerCompare* behaviour = ui()) behaviour->OnUpdate(state);
}

void PlayerCompareUI::OnExit(GameStateType state) {
    if (IPlayerCompare* behaviour = ui()) behaviour->OnExit(state);
}

// Two locals rather than one && expression: a failed card would otherwise skip the club.
bool PlayerCompareUI::Set_Pitcher(const Match::TeamInfo* teamInfo, const std::shared_ptr<PlayerBase>& playerBase) {
    const bool card = pitcher.Set_PlayerBase(playerBase);
    const bool team = pitcher.Set_TeamInfo(teamInfo);
    return card && team;
}

bool PlayerCompareUI::Set_Batter(const Match::TeamInfo* teamInfo, const std::shared_ptr<PlayerBase>& playerBase) {
    const bool card = batter.Set_PlayerBase(playerBase);
    const bool team = batter.Set_TeamInfo(teamInfo);
    return card && team;
}

void Basic_PlayerCompareUI::Awake() {
    // The call is virtual, so a derived behaviour receives the touch through this same listener.
    if (engine::Ref<engine::Button> touch = GetComponent<engine::Button>())
        touch->onClick.AddListener([this] { OnTouch_Screen(); });
}

engine::Ref<PlayerCompareUI> Basic_PlayerCompareUI::Archetype() {
    if (!mArchetype) mArchetype = GetComponent<PlayerCompareUI>();
    return mArchetype;
}

void Basic_PlayerCompareUI::ShowArchetype(bool value) {
    engine::Ref<PlayerCompareUI> panel = Archetype();
    if (!panel) return;
    if (value)
        panel->Show();
    else
        panel->Hide();
}

void Basic_PlayerCompareUI::OnEnter(GameStateType state) {
    if (!Match::Instance::MatchInfo::isValid()) return;
    // Entering Ready2Hit, for example, shows the panel in a viewed match that is not simulated and
    // hides it in any other.
    if (IsPitchState(state)) {
        ShowArchetype(Match::Instance::MatchInfo::isViewGame() && !Simulated());
        return;
    }
    if (state != GameStateType::PlayerCompare) return;
    Match::Team* attack = Match::Instance::attackTeam();
    Match::Team* defense = Match::Instance::defenseTeam();
    std::shared_ptr<Match::Player> hitter = attack ? attack->curBatter() : nullptr;
    std::shared_ptr<Match::Player> thrower = defense ? defense->pitcher() : nullptr;
    if (!hitter || !thrower) return;
    UIUtil::SetText(text_Touch, 8000023);
    engine::Ref<PlayerCompareUI> panel = Archetype();
    if (!panel) return;
    const bool pitcherSet = panel->Set_Pitcher(defense->teamInfo.get(), thrower->playerBase);
    const bool batterSet = panel->Set_Batter(attack->teamInfo.get(), hitter->playerBase);
    // With the pitcher filled but the batter's club not found, this is false and the panel is
    // hidden.
    ShowArchetype(pitcherSet && batterSet && !Simulated());
}

void Basic_PlayerCompareUI::OnExit(GameStateType state) {
    if (state == GameStateType::PlayerCompare) ShowArchetype(false);
}

void Basic_PlayerCompareUI::OnTouch_Screen() {
    ShowArchetype(false);
    RequestState(GameStateType::Ready2Hit);
}

void Event_Net_PlayerCompareUI::OnEnter(GameStateType state) {
    Basic_PlayerCompareUI::OnEnter(state);
    // The base sets this text only on its PlayerCompare path; repeating it here replaces the text
    // left by a touch on entry to any state.
    UIUtil::SetText(text_Touch, 8000023);
}

// The panel stays up until the inherited OnExit hides it.
void Event_Net_PlayerCompareUI::OnTouch_Screen() { UIUtil::SetText(text_Touch, 8000024); }

} // namespace Vark::Orv3::GamePlay
