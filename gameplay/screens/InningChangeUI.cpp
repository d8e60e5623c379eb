/*
 * Handles the break between half innings in a match against the computer. InningChangeUI shows
 * itself in ChangeInning and passes the state to its children, which split the work by whether the
 * user's side fielded the half that is ending. If it did not, InningChange_AI turns the simulator
 * on and ends the break at once; if it did, SelectPlayUI_AI fills a score panel and waits for a
 * manual or automatic choice. Both paths end by requesting ChangeInningEnd, and the simulator flag
 * is set before that request.
 */
#include "gameplay/screens/InningChangeUI.h"

#include "engine/core/Log.h"
#include "gameplay/screens/ScreenUtil.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

using Match::GameStateType;

namespace {

void NotImplemented(const char* what) { engine::Log::Error(std::string("[UI] InningChangeUI child: ") + what + " is not implemented"); }

// The user's side fields the half that is ending.
bool UserFieldedTheHalf() {
    // Relies on the sides not having been swapped yet when ChangeInning is entered. With no
    // fielding team the answer is false, so InningChange_AI takes the break and SelectPlayUI_AI
    // stays out of it.
    Match::Team* fielding = Match::Instance::defenseTeam();
    return fielding && fielding->isMyTeam();
}

} // namespace

// These log an error, so a child has to override all three, with an empty body where it has
// nothing to do. OnUpdate matters most, as it would log on every update.
void InningChangeUI::CInningChangeUI::OnEnter(GameStateType) { NotImplemented("OnEnter"); }
void InningChangeUI::CInningChangeUI::OnUpdate(GameStateType) { NotImplemented("OnUpdate"); }
void InningChangeUI::CInningChangeUI::OnExit(GameStateType) { NotImplemented("OnExit"); }

bool InningChangeUI::Team::Set_TeamInfo(const Match::TeamInfo* teamInfo) {
    if (!teamInfo || !uiTeam) return false;
    return uiTeam->Set_Team(teamInfo);
}

void InningChangeUI::Team::Set_Rank(int rank) {
    // Rank 0 shows the fixed text, while rank 12 goes into the numbered one.
    if (rank < 1)
        UIUtil::SetText(text_Rank, 3000017);
    else
        UIUtil::SetText(text_Rank, 8000025, rank);
}

void InningChangeUI::Init() {
    UICanvasGroup::Init();
    for (const engine::Ref<CInningChangeUI>& child : lstUIs)
        if (child) child->Init();
}

void InningChangeUI::OnEnter(GameStateType state) {
    if (state != GameStateType::ChangeInning) return;
    // Shown before the children are entered, since a child may request the end of the break from
    // inside its own OnEnter.
    Show();
    for (const engine::Ref<CInningChangeUI>& child : lstUIs)
        if (child) child->OnEnter(state);
}

void InningChangeUI::OnUpdate(GameStateType state) {
    // Updates are passed on in every state, unlike enter and exit, which are limited to
    // ChangeInning.
    for (const engine::Ref<CInningChangeUI>& child : lstUIs)
        if (child) child->OnUpdate(state);
}

void InningChangeUI::OnExit(GameStateType state) {
    if (state != GameStateType::ChangeInning) return;
    // The children leave first, so they can clear their own state before the panel around them is
    // hidden.
    for (const engine::Ref<CInningChangeUI>& child : lstUIs)
        if (child) child->OnExit(state);
    Hide();
}

void InningChange_AI::Init() {
    UICanvasGroup::Init();
    UIUtil::SetText(text_Notification, 8000027);
    UIUtil::SetText(text_Confirm, 1001001);
    engine::Ref<InningChange_AI> self(this);
    screens::BindButton(gameObject(), "btn_Confirm", [self] {
        if (self) self->OnConfirm();
    });
    Hide();
}

void InningChange_AI::OnEnter(GameStateType state) {
    // Keyed on the user's side: the half he batted is over, the next one he fields.
    if (state != GameStateType::ChangeInning || !screens::LiveInfo() || UserFieldedTheHalf()) return;
    // Does what the confirm button does without waiting for a press, so the break ends as soon as
    // it is entered.
    OnConfirm();
}

void InningChange_AI::OnExit(GameStateType state) {
    if (state == GameStateType::ChangeInning) Hide();
}

void InningChange_AI::OnConfirm() {
    // The flag goes first so that whatever reacts to the state request already finds the simulator
    // on.
    screens::SetSimulating(true);
    screens::Request(GameStateType::ChangeInningEnd);
}

void SelectPlayUI_AI::Init() {
    UICanvasGroup::Init();
    UIUtil::SetText(text_Btn_Manual, 8000002);
    UIUtil::SetText(text_Btn_AutoPlay, 8000001);
    engine::Ref<SelectPlayUI_AI> self(this);
    screens::BindButton(gameObject(), "btn_Manual", [self] {
        if (self) self->OnManual();
    });
    screens::BindButton(gameObject(), "btn_AutoPlay", [self] {
        if (self) self->OnAutoPlay();
    });
    Hide();
}

void SelectPlayUI_AI::OnEnter(GameStateType state) {
    // The opposite side test to InningChange_AI, so one break is not answered by both children.
    if (state != GameStateType::ChangeInning || !screens::LiveInfo() || !UserFieldedTheHalf()) return;
    if (Fill()) {
        // Opens the panel to one choice; until this is set, presses on the two buttons are
        // ignored.
        waiting = true;
        Show();
        return;
    }
    Hide();
    // Nothing else ends this inning change: the next half is played as the last one was chosen.
    engine::Log::Error("[UI] SelectPlayUI_AI: the play selection cannot show; the match goes on");
    // The simulator flag is left alone here, which is why the next half keeps the earlier choice.
    screens::Request(GameStateType::ChangeInningEnd);
}

// Fills whatever it can even after a part has failed, and reports only at the end. Missing runs,
// scores or names do not fail it; only the two team blocks decide the result.
bool SelectPlayUI_AI::Fill() {
    const bool blocks = away.uiTeam && home.uiTeam;
    Match::Team* awayTeam = Match::Instance::awayTeam();
    Match::Team* homeTeam = Match::Instance::homeTeam();
    const Match::TeamInfo* awayInfo = awayTeam ? awayTeam->teamInfo.get() : nullptr;
    const Match::TeamInfo* homeInfo = homeTeam ? homeTeam->teamInfo.get() : nullptr;
    const bool awayFilled = away.Set_TeamInfo(awayInfo);
    const bool homeFilled = home.Set_TeamInfo(homeInfo);
    if (awayInfo) away.Set_Rank(awayInfo->rank);
    if (homeInfo) home.Set_Rank(homeInfo->rank);
    // Sides are still those of the half that is ending, so this is the team that has just batted,
    // and the runs below are its inning score.
    Match::Team* batting = Match::Instance::attackTeam();
    if (batting && batting->teamInfo) UIUtil::SetText(text_AttackUserName, batting->teamInfo->teamName);
    const int runs = Match::Instance::MatchInfo::inningScore();
    if (runs < 1)
        UIUtil::SetText(text_ScoreInfo, 8000017);
    else
        UIUtil::SetText(text_ScoreInfo, 8000016, runs);
    Match::GameScoreboard* board = Match::Instance::gameScore();
    // Without a scoreboard both scores are 0 and the tie text is used.
    const int awayScore = board ? board->awayScore() : 0;
    const int homeScore = board ? board->homeScore() : 0;
    if (awayScore == homeScore) {
        UIUtil::SetText(text_LeadsTeamInfo, 8000019, awayScore, homeScore);
    } else {
        // The leader supplies only the name; the scores keep their away, home order. At 3 to 5 the
        // home name is followed by 3 and 5.
        const Match::TeamInfo* leader = awayScore > homeScore ? awayInfo : homeInfo;
        UIUtil::SetText(text_LeadsTeamInfo, 8000018, leader ? leader->teamName : std::string(), awayScore, homeScore);
    }
    UIUtil::SetText(text_Inning, 8000028, Match::Instance::MatchInfo::inning());
    return blocks && awayFilled && homeFilled;
}

void SelectPlayUI_AI::OnExit(GameStateType state) {
    if (state != GameStateType::ChangeInning) return;
    // Closes the choice together with the break, so a late press cannot request the end of a later
    // one.
    waiting = false;
    Hide();
}

void SelectPlayUI_AI::OnManual() { Choose(false); }

void SelectPlayUI_AI::OnAutoPlay() { Choose(true); }

void SelectPlayUI_AI::Choose(bool simulate) {
    // Cleared before the request goes out, so a second press, or one on the other button, neither
    // changes the flag nor requests the state twice.
    if (!waiting) return;
    waiting = false;
    screens::SetSimulating(simulate);
    screens::Request(GameStateType::ChangeInningEnd);
}

} // namespace Vark::Orv3::GamePlay
