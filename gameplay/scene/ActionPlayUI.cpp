/*
 * Fills its slots with the screens shown over the play and passes the match's state changes on to
 * those that follow them. Init creates the state list first, then loads each screen by name; the
 * loader adds a screen to the list when it implements the state interface. OnEnter decides from
 * the match whether the container is visible, and the menu bar's callbacks lead back to OnTime and
 * OnChangePlayer.
 */
#include "gameplay/scene/ActionPlayUI.h"

#include "gameplay/screens/ChangePlayerUI.h"
#include "gameplay/screens/GameInformationUI.h"
#include "gameplay/screens/GameMenuUI.h"
#include "gameplay/screens/InningChangeUI.h"
#include "gameplay/screens/MatchMessageUI.h"
#include "gameplay/screens/TurnResultUI.h"
#include "match/game/Instance.h"
#include "ui/UICanvasGroup.h"
#include "ui/boxes/GameAlarmUI.h"

namespace Vark::Orv3::GamePlay {

std::string ActionPlayUI::SearchName(UI slot) {
    return slot == UI::GameInningChangeUI ? "InningChangeUI" : engine::EnumName(slot);
}

void ActionPlayUI::Init() {
    // Must exist before the first load: the loader registers a screen only when the list is there,
    // and a screen missed then would get no state calls.
    GameStateUI.emplace();
    NewBases(static_cast<int>(UI::Max));
    UIManager::Init();
    // The screen's type is deduced from the member it is stored in, so slot and member are all a
    // new line needs.
    auto load = [this]<class T>(UI slot, engine::Ref<T>& field) {
        field = LoadUI<T>(static_cast<int>(slot), SearchName(slot));
    };
    load(UI::GameMenuUI, gameMenuUI);
    load(UI::GameInformationUI, gameInfoUI);
    load(UI::GameScoreUI, gameScoreUI);
    load(UI::PlayerIntro_Pitcher, PlayerIntroUI_Pitcher);
    load(UI::PlayerIntro_Batter, PlayerIntroUI_Batter);
    load(UI::GameInningChangeUI, InningChangeUI);
    load(UI::PlayerCompareUI, PlayerCompareUI);
    load(UI::TurnResultUI, turnResultUI);
    load(UI::NetMatchTimerUI, timerUI);
    load(UI::MatchMessageUI, messageUI);
    load(UI::GamePauseUI, gamePauseUI);
    load(UI::ChangePlayerUI, changePlayerUI);
    load(UI::GameAlarmUI, alarmUI);
    if (!gameMenuUI) return;
    // The callbacks hold a reference that they test on each call, so a menu bar outliving this
    // container calls nothing.
    engine::Ref<ActionPlayUI> self(this);
    gameMenuUI->onTime = [self] {
        if (self) self->OnTime();
    };
    gameMenuUI->onPlayerChange = [self] {
        if (self) self->OnChangePlayer();
    };
}

void ActionPlayUI::Clear() {
    gameMenuUI = {};
    gameInfoUI = {};
    gameScoreUI = {};
    PlayerIntroUI_Pitcher = PlayerIntroUI_Batter = PlayerCompareUI = timerUI = {};
    InningChangeUI = {};
    turnResultUI = {};
    messageUI = {};
    gamePauseUI = {};
    changePlayerUI = {};
    alarmUI = {};
    // The list holds plain pointers to the screens, so it is emptied before the base class clears
    // them.
    if (GameStateUI) GameStateUI->Clear();
    GameStateUI.reset();
    UIManager::Clear();
}

void ActionPlayUI::OnEnter(Match::GameStateType state) {
    const bool shown = Match::Instance::MatchInfo::isValid() &&
                       (Match::Instance::MatchInfo::isManualGame() || Match::Instance::MatchInfo::isViewGame());
    if (shown)
        Show();
    else
        Hide();
    // Tested after Show or Hide, so the visibility just decided counts. OnUpdate and OnExit have
    // no such test and reach the list even while the container is hidden.
    if (GameStateUI && isActiveInHierarchy() && isShow()) GameStateUI->OnEnter(state);
}

void ActionPlayUI::OnUpdate(Match::GameStateType state) {
    if (GameStateUI) GameStateUI->OnUpdate(state);
}

void ActionPlayUI::OnExit(Match::GameStateType state) {
    if (GameStateUI) GameStateUI->OnExit(state);
}

void ActionPlayUI::OnTime() {
    if (gamePauseUI) gamePauseUI->SetActive(true);
    // A network match stops here: its pause screen opens, but this side doesn't pause the game.
    if (Match::Instance::isNetworkGame()) return;
    if (Match::GameInterface* gi = gameInterface()) gi->OnPause(true);
}

void ActionPlayUI::OnChangePlayer() {
    if (changePlayerUI) changePlayerUI->OnOpen();
}

Match::DataManager* ActionPlayUI::dataMgr() { return Match::Instance::dataMgr; }

Match::GameInterface* ActionPlayUI::gameInterface() { return Match::Instance::gameInterface(); }

void ActionPlayUI::OnCloned(engine::CloneContext& context) {
    UICanvasGroupManager::OnCloned(context);
    // The list's plain pointers belong to the source's screens, so a clone starts without one and
    // gets its own from Init.
    GameStateUI.reset();
}

} // namespace Vark::Orv3::GamePlay
