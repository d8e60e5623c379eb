#pragma once
// GameJumper: tap-to-skip of the match's directions. After the delay of the current state a tap
// skips to the state that follows its direction.
#include "app/CustomTimer.h"
#include "match/GameStateType.h"

class GameJumper {
public:
    // Creates and starts the delay timer.
    void Initialize();
    // Runs the timer; after the delay a tap requests the skipped-to state.
    void Update();
    void SetSkipState(bool value) { isSkip = value; }
    // The current state's skip delay; a positive one restarts the timer.
    void SetSkipDelayTime(Match::GameStateType state);
    // The state a tap skips to from the state; None when it cannot be skipped.
    static Match::GameStateType GetSkipState(Match::GameStateType state);

    CustomTimer timer;
    float skipDelayTime = 0;
    Match::GameStateType skipFrom = Match::GameStateType::None;
    bool isSkip = false;
};
