/*
 * Builds the panels of the running display and decides by state and side whether it shows. Init
 * opens the list first, since Listed adds the panels to it.
 */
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
    // Max is 3, the slot count; slot 0 is left unfilled here.
    Open(static_cast<int>(MatchUI::Max));
    runCtrlUI = Listed<RunnerControlUI>(static_cast<int>(MatchUI::RunControl), "RunnerControlUI");
    minimapUI = Listed<MiniMapUI>(static_cast<int>(MatchUI::Minimap), "MinimapUI");
}

void MatchRunnerUI::Clear() {
    // Only this class's own reference is dropped here; the base clear drops the minimap and the
    // list.
    runCtrlUI = {};
    PlayDisplayUI::Clear();
}

void MatchRunnerUI::SetActive(Match::GameStateType state) {
    Match::Team* attack = Match::Instance::attackTeam();
    UIBase::SetActive(ShownIn(state) && attack && attack->isMyTeam());
}
