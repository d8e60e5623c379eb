#pragma once
// GameJumper: tap-to-skip of the match's directions. Once the current state's delay has passed, a
// tap moves to the state that follows the direction in that play mode; a network match reports
// the skip to the match server instead of jumping ahead alone.
#include "app/CustomTimer.h"
#include "match/game/GameStateType.h"

namespace Match {
class GameManager;
class MatchProtocol;
} // namespace Match

class GameJumper {
public:
    // Makes and starts the timer with no delay.
    void Initialize();
    // Every rendered frame: runs the delay, then takes a tap.
    void Update();
    void SetSkipState(bool value) { isSkip = value; }
    // The state's skip delay; a positive one restarts the timer.
    void SetSkipDelayTime(Match::GameStateType state);
    static float GetSkipDelayTime(Match::GameStateType state);
    // Marks the tap and moves on by the play mode's table; true.
    bool OnSkip();
    // The next state from the state; the state itself when it does not change.
    static Match::GameStateType OnSingleSkip(Match::GameStateType state);
    Match::GameStateType OnBasicSkip(Match::GameStateType state) const;
    Match::GameStateType OnNetworkSkip(Match::GameStateType state) const;

    Match::GameManager* gameMgr() const;
    Match::MatchProtocol* matchProtocol() const;

    bool isSkip = false;
    float delayTime = 0;
    CustomTimer delayTimer;
};
