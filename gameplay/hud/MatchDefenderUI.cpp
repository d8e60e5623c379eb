#include "gameplay/hud/MatchDefenderUI.h"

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
    case State::Hold:
    case State::Control:
    case State::ControlEnd:
    case State::TurnEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

void MatchDefenderUI::Init() {
    stateUIs.emplace();
    NewBases(static_cast<int>(MatchUI::Max));
    UIManager::Init();
    throwCtrlUI = Active<DefenserControlUI>(static_cast<int>(MatchUI::ThrowControl), UIResc("DefenserControlUI"),
                                            gameObject(), true);
    if (throwCtrlUI) stateUIs->Add(throwCtrlUI.Get());
    minimapUI = Active<MiniMapUI>(static_cast<int>(MatchUI::Minimap), UIResc("MinimapUI"), gameObject(), true);
    if (minimapUI) stateUIs->Add(minimapUI.Get());
    stealUI = Active<StealStateUI>(static_cast<int>(MatchUI::StealThrow), UIResc("StealStateUI"), gameObject(), true);
    if (stealUI) stateUIs->Add(stealUI.Get());
}

void MatchDefenderUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    throwCtrlUI = {};
    minimapUI = {};
    stealUI = {};
    UIManager::Clear();
}

void MatchDefenderUI::SetActive(Match::GameStateType state) {
    Match::Team* defense = Match::Instance::defenseTeam();
    UIBase::SetActive(ShownIn(state) && defense && defense->isMyTeam());
}

void MatchDefenderUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (stateUIs) stateUIs->OnEnter(state);
}

void MatchDefenderUI::OnUpdate(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchDefenderUI::OnExit(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void MatchDefenderUI::OnCloned(engine::CloneContext& context) {
    UIManager::OnCloned(context);
    stateUIs.reset();
}
