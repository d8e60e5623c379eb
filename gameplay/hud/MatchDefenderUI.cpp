/*
 * Builds the panels of the defence display and decides by state and side whether it shows. Init
 * has to open the list before the Listed calls, which add each panel found to it.
 */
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
    // Max is 5, the slot count; slots 0 and 4 are left unfilled here.
    Open(static_cast<int>(MatchUI::Max));
    throwCtrlUI = Listed<DefenserControlUI>(static_cast<int>(MatchUI::ThrowControl), "DefenserControlUI");
    minimapUI = Listed<MiniMapUI>(static_cast<int>(MatchUI::Minimap), "MinimapUI");
    stealUI = Listed<StealStateUI>(static_cast<int>(MatchUI::StealThrow), "StealStateUI");
}

void MatchDefenderUI::Clear() {
    throwCtrlUI = {};
    stealUI = {};
    PlayDisplayUI::Clear();
}

void MatchDefenderUI::SetActive(Match::GameStateType state) {
    // Without a defence team the display is hidden. Hold counts as a shown state here, unlike in
    // MatchRunnerUI.
    Match::Team* defense = Match::Instance::defenseTeam();
    UIBase::SetActive(ShownIn(state) && defense && defense->isMyTeam());
}
