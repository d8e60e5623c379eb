/*
 * Numbers the match states explicitly from 0 to 33, so a value does not depend on its place in the
 * list.
 */
#pragma once
// Match::GameStateType: the states of a match; None also means "no change requested".
#include "engine/core/Enum.h"

namespace Match {

// Max is one past the last real state, GameExit at 32, so it can serve as a count but not as a
// state.
ENGINE_ENUM(GameStateType, (None, 0), (StartWait, 1), (Wait, 2), (StadiumIntro, 3), (TeamIntro, 4),
            (PitcherAdmission, 5), (BatterAdmission, 6), (PlayerCompare, 7), (Ready2Hit, 8), (ThrowRelease, 9),
            (ThrowWait, 10), (ThrowStart, 11), (Throw, 12), (Hit, 13), (ThrowEnd, 14), (ThrowWildPitch, 15),
            (Hold, 16), (Control, 17), (ControlEnd, 18), (TurnEnd, 19), (HomeRun, 20), (Score, 21),
            (ChangeInning, 22), (ChangeInningEnd, 23), (ChangePlayer, 24), (Pause, 25), (WinningDefense, 26),
            (GoodBye_Hit, 27), (GoodBye_HomeRun, 28), (GoodBye_BaseRunning, 29), (Draw, 30), (GameEnd, 31),
            (GameExit, 32), (Max, 33))

} // namespace Match
