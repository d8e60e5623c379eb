#pragma once
// FIELD_FORMATION_EVENT: the play events the formation manager answers with the fielders'
// covering and backing-up behaviours.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// clang-format off
ENGINE_ENUM(FIELD_FORMATION_EVENT,
    (None, 0), (PitcherThrow_Ready, 1), (Pitcher_Hold, 2), (Pitcher_ThrowMotion_Start, 3), (Runner_Steal, 4),
    (Steal_Defense, 5), (Wild_Pitch, 6), (Batter_Hit, 7), (Batter_Hit_Rewind, 8), (Hit_Ball_Expect_Done, 9),
    (Hit_Ball_Catch, 10), (Hit_Ball_Catcher_Arrive_Position, 11), (Throw_Decision, 12), (Throw_Ball_Start, 13),
    (Throw_Ball_After, 14), (Throw_Ball_Catch, 15), (Throw_Ball_Catch_Miss, 16), (Catch_Miss_CatchPlayer, 17),
    (Defender_Run_To_Base, 18), (Runner_Reach_Base, 19), (Runner_Start_To_Base, 20), (Runner_Back_To_Base, 21),
    (Base_Empty, 22), (Game_Start, 23), (Inning_End, 24), (Hit_Catch_End_Act, 25), (Throw_Catch_End_Act, 26),
    (Tag_End_Act, 27), (LoseBall_Catch_End_Act, 28), (Batter_Hit_Pitcher_Reaction, 29), (BackupStop, 30),
    (Outfielder_DivingMiss, 31), (BaseDefenseFunction, 32))
// clang-format on

} // namespace Vark::Mechanism
