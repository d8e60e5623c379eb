#pragma once
// The running match as the basic mode's panels see it.
#include "match/game/Instance.h"

namespace Vark::Orv3::GamePlay {

inline Match::GameInfo* PanelGameInfo() { return Match::Instance::gameInfo(); }

inline void RequestState(Match::GameStateType state) {
    if (Match::Instance::gameMgr) Match::Instance::gameMgr->SetGameState(state, false);
}

// The user's side fields in the current half.
inline bool IsUserDefending() {
    Match::Team* team = Match::Instance::defenseTeam();
    return team && team->isMyTeam();
}

} // namespace Vark::Orv3::GamePlay
