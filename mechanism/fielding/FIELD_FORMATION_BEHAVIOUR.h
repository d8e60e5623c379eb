#pragma once
// FIELD_FORMATION_BEHAVIOUR: what a fielder who does not play the ball does: watch, dash, cover,
// back up, relay, return, leave.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// clang-format off
ENGINE_ENUM(FIELD_FORMATION_BEHAVIOUR,
    (None, 0), (Look_Hit_Ball, 1), (Look_Hit_Ball_Pitcher, 2), (Dash_To_Ball, 3), (Stop_Dash_To_Ball, 4),
    (Cover_To_Base, 5), (Cover_To_Base_Full_Speed, 6), (Approching_Base, 7), (Cover_Near_Base, 8),
    (Jog_Near_Base, 9), (Walk_Near_Base, 10), (Base_Ready, 11), (Near_Base_Ready, 12), (Base_Ready_Throw, 13),
    (Base_Hold_Ready, 14), (Move_To_Relay, 15), (Relay_Ready, 16), (Move_To_Defense_Position, 17),
    (To_Defense_Position_1B, 18), (Hustle_To_Ball, 19), (Hustle_To_Ball_Action, 20),
    (Hustle_LineDrive_Pitcher, 21), (Ready_Defense_Position, 22), (Idle_Stand, 23), (Warm_Up, 24),
    (Go_Dugout, 25), (Hit_Catch_End_Act, 26), (Throw_Catch_End_Act, 27), (Tag_End_Act, 28),
    (LoseBall_Catch_End_Act, 29), (Base_BackUp_1B, 30), (Base_BackUp_1B_Ready, 31), (Base_BackUp_HB, 32),
    (Base_BackUp_HB_Ready, 33), (LoseBall_CatchAct, 34), (Pitcher_1B_Cover_Try, 35),
    (Hustle_To_Texas_Fly_Ball, 36), (Backup_OutField_Catch_Fail_Ball, 37))
// clang-format on

} // namespace Vark::Mechanism
