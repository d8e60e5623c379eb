/*
 * Numbers the base-running events from 0 to 31 without gaps, with None as the zero value.
 */
#pragma once
// OFFENSE_EVENT_TYPE: the events the match raises toward base running (EventManager::OnEvent_Offense).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// PitcherThrowMotionStart is 4 here but 9 in DEFENSE_EVENT_TYPE, so an event meant for both sides
// needs its own value from each enum.
ENGINE_ENUM(OFFENSE_EVENT_TYPE, (None, 0), (Reset, 1), (EnterPitchAndSteal, 2), (CalcRunnerLead, 3),
            (PitcherThrowMotionStart, 4), (EnterThrow, 5), (Pitching_End, 6), (RunnerWait, 7), (BatterWait, 8),
            (PressBunt, 9), (ReleaseBunt, 10), (BatterHitCancel, 11), (WildPitch, 12), (BaseOnBalls, 13),
            (HitByPitch, 14), (ThrowEnd, 15), (BatterHit, 16), (Hit, 17), (HitRewind, 18), (ChangeBatter2Runner, 19),
            (OnBaseOut, 20), (OnBaseSafe, 21), (HomeRun, 22), (GroundDouble, 23), (Update, 24), (FixedStep, 25),
            (ClearRunner, 26), (DeactiveRunner, 27), (TurnEnd, 28), (ChangeInning, 29), (StrikeOut, 30),
            (OnFlyOut, 31))

} // namespace Vark::Mechanism
