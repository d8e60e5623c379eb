/*
 * Drives two match panels from match states and button presses: the menu bar shown during the
 * pitch and the pause screen. State changes arrive through OnEnter, which shows or hides a panel;
 * presses arrive through handlers that Init binds by button name, so Init has to run before a
 * button does anything. Pause counts, teams and the current state are read from the live match
 * when needed and not kept here. The bar opens nothing itself: it calls onTime and onPlayerChange,
 * which its owner sets, or shows a short message that a routine hides again.
 */
#include "gameplay/screens/GameMenuUI.h"

#include "gameplay/screens/ScreenUtil.h"
#include "match/changes/ChangeManager.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/team/Team.h"
#include "ui/PopupFrameUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIUtil.h"

#include <string>

namespace Vark::Orv3::GamePlay {

using Match::GameStateType;

void GameMenuUI::Init() {
    UICanvasGroup::Init();
    if (go_RemainCount) go_RemainCount->SetActive(Match::Instance::isNetworkGame());
    if (go_Message) go_Message->SetActive(false);
    if (go_Message_Dummy) go_Message_Dummy->SetActive(false);
    // The handlers capture a Ref and test it on each press instead of holding a bare this, so a
    // press after the bar is gone does nothing.
    engine::Ref<GameMenuUI> self(this);
    screens::BindButton(gameObject(), "btn_Time", [self] {
        if (self) self->OnTime();
    });
    screens::BindButton(gameObject(), "btn_PlayerChange", [self] {
        if (self) self->OnPlayerChange();
    });
    screens::BindButton(gameObject(), "btn_ViewChange", [self] {
        if (self) self->OnViewChange();
    });
}

bool GameMenuUI::ShownIn(GameStateType state) { return screens::IsPitchState(state); }

void GameMenuUI::OnEnter(GameStateType state) {
    if (!ShownIn(state)) {
        Hide();
        return;
    }
    // Without a live match the bar stays as it was, neither shown nor hidden.
    if (!screens::LiveInfo()) return;
    const bool simulating = screens::IsSimulating();
    // Written on each entry to a shown state, so a pause spent since the last one appears here.
    // The simulator case skips it because the bar is hidden anyway.
    if (!simulating) UIUtil::SetText(text_RemainCount, std::to_string(pauseCount()));
    if (simulating)
        Hide();
    else
        Show();
}

int GameMenuUI::pauseCount() const {
    // Only the away side is tested for being the user's; otherwise the home side's count is
    // returned without a test. With no home team the result is 0, which OnPlayerChange reads as no
    // pauses left.
    Match::Team* away = Match::Instance::awayTeam();
    Match::Team* home = Match::Instance::homeTeam();
    if (away && away->isMyTeam()) return away->pauseCount;
    return home ? home->pauseCount : 0;
}

void GameMenuUI::OnTime() {
    if (onTime) onTime();
}

// Three gates in order: the match state, then the pauses of a network match, then the change
// manager's own verdict. The first that refuses decides which message the user sees.
void GameMenuUI::OnPlayerChange() {
    Match::GameManager* gm = screens::GameMgr();
    // A missing game manager counts as None, so the press is refused with the not-now message
    // instead of being ignored.
    const GameStateType state = gm ? gm->GetGameState() : GameStateType::None;
    if (state != GameStateType::PlayerCompare && state != GameStateType::Ready2Hit) {
        Show_Message(kNotNowMessage, go_Message, text_Message);
        return;
    }
    // The count matters only in a network match; against the computer, 0 pauses left still lets
    // the change go on.
    if (Match::Instance::isNetworkGame() && pauseCount() == 0) {
        Show_Message(kNoPausesMessage, go_Message, text_Message);
        return;
    }
    Match::ChangeManager* changes = screens::ChangeMgr();
    if (!changes) return;
    Match::Team* batting = Match::Instance::attackTeam();
    using Code = Match::ChangeManager::ReturnCode;
    // The argument tells the manager whether the user's team is batting, and is false when there
    // is no batting team. Codes not listed here end the press without a message.
    switch (changes->GetReturnCode(batting && batting->isMyTeam())) {
    case Code::Start:
        if (onPlayerChange) onPlayerChange();
        break;
    case Code::Fail_P_Change_Condition: Show_Message(8000205, go_Message, text_Message); break;
    case Code::Fail_B_Not_Exist_Sub_Pitcher: Show_Message(8000207, go_Message, text_Message); break;
    case Code::Fail_A_Not_Exist_Sub_Player: Show_Message(8000206, go_Message, text_Message); break;
    default: break;
    }
}

void GameMenuUI::OnViewChange() { Show_Message(kViewMessage, go_Message_Dummy, text_Message_Dummy); }

void GameMenuUI::Show_Message(int stringNo, const engine::Ref<engine::Object>& go_Msg,
                              const engine::Ref<engine::Text>& text_Msg) {
    const std::string text = Manage::Utility::GetString(stringNo);
    UIUtil::SetText(text_Msg, text);
    if (go_Msg) go_Msg->SetActive(!text.empty());
    // The slot is passed on so that the routine hides the same object that was just shown,
    // whichever of the two message slots it is.
    engine::StartRoutine(engine::Ref<engine::Component>(this), Co_DiactiveMessage(kMessageTime, go_Msg));
}

// The object is taken by value because the routine resumes after Show_Message has returned; a
// reference parameter could dangle by then. It is tested again after the wait, since it may have
// gone in the meantime.
engine::Routine GameMenuUI::Co_DiactiveMessage(float seconds, engine::Ref<engine::Object> object) {
    co_await engine::Seconds(seconds);
    if (object) object->SetActive(false);
}

void GamePauseUI::Init() {
    UICanvasGroup::Init();
    if (uiFrame) uiFrame->Init();
    UIUtil::SetText(text_Continue, 8000037);
    UIUtil::SetText(text_DescContinue, 8000038);
    UIUtil::SetText(text_Exit, 8000039);
    UIUtil::SetText(text_DescExit, 8000040);
    UIUtil::SetText(text_EnvOption, 9000002);
    UIUtil::SetText(text_DescEnvOption, 9000032);
    UIUtil::SetText(text_GameOption, 9000003);
    UIUtil::SetText(text_DescGameOption, 9000033);
    engine::Ref<GamePauseUI> self(this);
    screens::BindButton(gameObject(), "btn_Continue", [self] {
        if (self) self->OnClose();
    });
    screens::BindButton(gameObject(), "btn_Exit", [self] {
        if (self) self->OnGameExit();
    });
    screens::BindButton(gameObject(), "btn_EnvOption", [self] {
        if (self) self->OnEnvironmentOption();
    });
    screens::BindButton(gameObject(), "btn_GameOption", [self] {
        if (self) self->OnGameOption();
    });
}

bool GamePauseUI::Shuts() {
    // Goes through OnClose and not Hide alone, because hiding the screen would not send
    // OnPause(false) to the game interface.
    OnClose();
    return true;
}

void GamePauseUI::SetActive(bool value) {
    UICanvasGroup::SetActive(value);
    if (value) gameObject()->SetAsLastSibling();
}

void GamePauseUI::OnEnter(GameStateType state) {
    // Other states leave the screen as it is, so one opened in mid-pitch survives the state
    // changes behind it.
    if (state == GameStateType::None || state == GameStateType::StartWait || state == GameStateType::Wait) Hide();
}

void GamePauseUI::OnClose() {
    Hide();
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnPause(false);
}

void GamePauseUI::OnGameExit() {
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnGameExit();
}

// Both option entries show the same toast, and the pause screen stays open under it.
void GamePauseUI::OnEnvironmentOption() { ToastPopupUI::Open(kOptionToast); }

void GamePauseUI::OnGameOption() { ToastPopupUI::Open(kOptionToast); }

} // namespace Vark::Orv3::GamePlay
