#pragma once
// Match::Judge: one umpire: its animator and its calls.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "match/live/TurnResult.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Match {

class Judge {
public:
    explicit Judge(E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE) : role(role) {}

    // The umpire's call of a pitch result.
    void SetTurnResult(TurnResult result, bool value);
    void Reset();

    E_PLAYER_POSITION role;
    engine::Ref<engine::Animator> animator;
    TurnResult lastCall = TurnResult::Max;
    // The out (true) or safe signal of a base umpire; none given yet when hasSignal is false.
    bool hasSignal = false;
    bool outSignal = false;
};

} // namespace Match
