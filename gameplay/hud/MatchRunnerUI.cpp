#include "gameplay/hud/MatchRunnerUI.h"

#include "gameplay/zone/MiniMapUI.h"
#include "match/game/Instance.h"

namespace {

using State = Match::GameStateType;

bool ShownIn(State state) {
    switch (state) {
    case State::Ready2Hit:
    case State::ThrowWait:
    case State::ThrowStart:
    case State::Throw:
    case State::Hit:
    case State::ThrowEnd:
    case State::Control:
    case State::ControlEnd:
    case State::TurnEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

Match::GameInterface* MatchRunnerUI::gameInterface() { return Match::Instance::gameInterface(); }

void MatchRunnerUI::Init() {
    stateUIs.emplace();
    NewBases(static_cast<int>(MatchUI::Max));
    UIManager::Init();
    runCtrlUI = Active<RunnerControlUI>(static_cast<int>(MatchUI::RunControl), UIResc("RunnerControlUI"), gameObject(),
                                        true);
    if (runCtrlUI) stateUIs->Add(runCtrlUI.Get());
    minimapUI = Active<MiniMapUI>(static_cast<int>(MatchUI::Minimap), UIResc("MinimapUI"), gameObject(), true);
    if (minimapUI) stateUIs->Add(minimapUI.Get());
}

void MatchRunnerUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    runCtrlUI = {};
    minimapUI = {};
    UIManager::Clear();
}

void MatchRunnerUI::SetActive(Match::GameStateType state) {
    Match::Team* attack = Match::Instance::attackTeam();
    UIBase::SetActive(ShownIn(state) && attack && attack->isMyTeam());
}

void MatchRunnerUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (stateUIs) stateUIs->OnEnter(state);
}

void MatchRunnerUI::OnUpdate(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchRunnerUI::OnExit(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void MatchRunnerUI::OnCloned(engine::CloneContext& context) {
    UIManager::OnCloned(context);
    stateUIs.reset();
}
