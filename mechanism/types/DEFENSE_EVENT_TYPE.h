/*
 * Numbers the fielding events from 0 to 27 without gaps, with None as the zero value.
 */
#pragma once
// DEFENSE_EVENT_TYPE: the events the match raises toward fielding (EventManager::OnEvent_Defense).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// Names shared with OFFENSE_EVENT_TYPE have other numbers there, such as Hit, 18 here and 17
// there, so a raw number is meaningless without its enum.
ENGINE_ENUM(DEFENSE_EVENT_TYPE, (None, 0), (Setup, 1), (Clear, 2), (Reset, 3), (SetFormation, 4),
            (Catcher_Camera_Parts_Set, 5), (PitcherThrowWait, 6), (HoldBase, 7), (Ready2Hit, 8),
            (PitcherThrowMotionStart, 9), (PitcherThrowBall, 10), (PitcherHoldMotionStart, 11), (PitcherThrowEnd, 12),
            (RunnerSteal, 13), (Pitching_Catcher_Catch_Ready, 14), (Pitching_Catcher_Return, 15), (StrikeOut, 16),
            (WildPitch, 17), (Hit, 18), (Hit_Defense_Setup, 19), (HitRewind, 20), (RunnerRun, 21), (RunnerArrive, 22),
            (HomeRun, 23), (DefenseBase, 24), (Update, 25), (FixedStep, 26), (Hit_Pitcher_Reaction, 27))

} // namespace Vark::Mechanism
