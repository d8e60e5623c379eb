#pragma once
// Vark::Mechanism::DDefine: the fixed tuning of the fielders: times and delays in seconds of the
// defence clock, distances in metres, speeds in m/s, angles in degrees, chances in percent.
namespace Vark::Mechanism {

class DDefine {
public:
    DDefine() = delete;

    // Time scale and field geometry.
    // Game speed (time scale) above which a fielder's animated hand-off of the ball into his throwing hand is
    // skipped and a throw's catch is timed from its planned reach time instead of from the ball's flight
    static constexpr float Too_Fast_Timescale_Standard = 2.0f;
    // Distance of the pitcher's mound from home plate along +z (the mound is at (0, 0, 18.8))
    static constexpr float Mound_Dist = 18.8f;
    // Radius of the mound
    static constexpr float Mound_Radius = 3.0f;
    // Relay position: distance out from the mound
    static constexpr float Relay_Dist_From_Mound = 30.0f;
    // Relay position: distance from the catch position toward home
    static constexpr float Relay_Dist_From_Catcher = 30.0f;
    // Farthest distance from home at which an infielder still takes a relay
    static constexpr float Infielder_Relay_Max_Position = 55.0f;
    // How far a move is extended when testing whether a fielder's position leaves the field
    static constexpr float Out_Side_Check_Range = 0.5f;

    // Reaction, speeds and reach.
    // Extra reaction time of a fielder who is delayed (the pitcher after his delivery)
    static constexpr float Pitcher_Delay = 0.15f;
    // Reaction time before a fielder moves to field a batted or thrown ball
    static constexpr float CatchReactionTime = 0.4f;
    // Distance over which a fielder reaches full speed (fielder default)
    static constexpr float Full_Speed_Reach_Dist = 10.0f;
    // Speed of a fielder running to cover a base at best speed
    static constexpr float Base_Cover_Speed_Best = 5.0f;
    // Speed of a fielder walking to cover a base
    static constexpr float Base_Cover_Speed_Walk = 2.5f;
    // Slow run toward a relay or a base
    static constexpr float Base_Cover_Speed_Slow = 3.0f;
    // Walking speed of a fielder
    static constexpr float WalkSpeed = 1.2f;
    // Delay before a base cover starts
    static constexpr float Default_Base_Cover_Delay = 0.1f;
    // Time for the last approach onto a base after a cover run
    static constexpr float Approching_Base_Time = 0.5f;

    // Catching batted balls.
    // Earliest time after contact at which the pitcher may field a bounding ball
    static constexpr float Pitcher_CatchTime_Min = 0.8f;
    // Number of time samples when searching a bounding ball's catchable window
    static constexpr float BoundCatchCalcCount = 9.0f;
    // Number of samples along a rolling ball's path
    static constexpr float RollCatchCalcCount = 9.0f;
    // Height below which a bounding ball can be caught
    static constexpr float CatchableBoundBall_Height = 2.25f;
    // Least time between a ball's arrival and the catch being made
    static constexpr float Minimum_Catch_Delay = 0.1f;
    // Catch points of a bounding or rolling ball farther than this from home are fielded by the pitcher only when
    // they are near him (next row)
    static constexpr float Pitcher_Defense_Max_Dist = 18.0f;
    // The nearness of the row above: within this distance of the pitcher's standing point
    static constexpr float Pitcher_Defense_Min_Dist = 3.0f;
    // Farthest catch point, from home, that an infielder fields
    static constexpr float Infielder_Catch_Max_Dist = 50.0f;
    // Catch time below which the first baseman leaves a ball to the pitcher
    static constexpr float Yield1BToPTime = 2.5f;
    // Catch time below which the first baseman leaves a ball to the second baseman
    static constexpr float Yield1BTo2BTime = 3.0f;
    // Distance of the catch point beyond which a batted ball counts as a long hit when its catch type is classified
    static constexpr float Long_Hit_Dist_From_Base2 = 55.0f;
    // Distance within which a fielder takes a line drive
    static constexpr float LineDriveDist = 2.5f;
    // The same for the pitcher
    static constexpr float PitcherLineDriveDist = 1.0f;
    // Shortest flight time of a catchable line drive
    static constexpr float LineDriveMinTime = 0.3f;
    // Longest flight time treated as a line drive
    static constexpr float LineDriveMaxTime = 1.0f;
    // Longest flight time of an easy line drive
    static constexpr float EasyLineDriveMaxTime = 2.5f;
    // Time to spare above which a high fly gets the easy catch motion
    static constexpr float Easy_High_Fly_Remain_Time = 0.7f;
    // Catch height above which a fly gets the easy catch motion
    static constexpr float Easy_High_Fly_Height = 1.5f;
    // Reach distance above which a dynamic catch motion is used
    static constexpr float Dynamic_Catch_Motion_Dist_Standard = 2.0f;
    // Time above which a dynamic catch motion is used
    static constexpr float Dynamic_Catch_Motion_Time_Standard = 0.75f;
    // Below: low catch motion (cm)
    static constexpr float Low_Catch_Height = 75.0f;
    // Below: waist-high catch motion (cm)
    static constexpr float Waist_Hight_Catch_Height = 150.0f;
    // Highest ball the pitcher tries to reach for a line drive (cm)
    static constexpr float Height_High_Catch_Height = 225.0f;
    // Head-look weight of a fielder watching the ball into his glove
    static constexpr float Catch_LookAt_Weight = 1.0f;
    // Delay after a running catch before the next act
    static constexpr float Running_Catch_Delay = 0.4f;
    // Delay after a diving catch before the next act
    static constexpr float Diving_Catch_Delay = 0.4f;
    // Two fielders' catch points closer than this are compared for a safer catch
    static constexpr float Safe_Catch_Distance_Diff = 5.0f;
    // The same for their catch times
    static constexpr float Safe_Catch_Time_Diff = 1.0f;
    // Fraction rolled against [0, 1]: on a ground ball the safer infielder takes over only when the roll is below
    // it
    static constexpr float Ground_Ball_Safe_Catch_Infielder_Random = 0.5f;
    // Longest wait of a fielder who waits for the ball
    static constexpr float WaitCatchCheckMaxTime = 2.0f;
    // The same when a double play is possible
    static constexpr float WaitCatchCheckMaxTime_DoublePlay = 1.5f;

    // Hustle (chasing a ball out of reach) and fence play.
    // Ball height below which a hustle catch is a low one (cm)
    static constexpr float Hustle_Low_Height = 100.0f;
    // Ball height below which it is a middle one (cm)
    static constexpr float Hustle_High_Height = 200.0f;
    // Ball distance below which the hustle catch is a dive
    static constexpr float Hustle_Diving_Dist = 2.0f;
    // Highest ball (metres) a hustling fielder goes for
    static constexpr float Hustle_Ball_Height_Max = 4.25f;
    // Distance beyond which a fielder gives up the hustle
    static constexpr float Hustle_Ball_Distance_Giveup = 7.0f;
    // Duration of the hustle catch motion
    static constexpr float Hustle_Motion_Time = 0.55f;
    // Farthest line drive the pitcher hustles for
    static constexpr float LineDrive_Hustle_Distance_Max = 1.5f;
    // Range of the catcher's hustle
    static constexpr float Hustle_Catcher_Dist = 10.0f;
    // Hustle speed at distance 0
    static constexpr float Hustle_Start_Speed = 2.0f;
    // Hustle speed at Hustle_FullSpeed_Dist (linear in between)
    static constexpr float Hustle_Full_Speed = 7.5f;
    // Distance at which the hustle reaches full speed
    static constexpr float Hustle_FullSpeed_Dist = 5.0f;
    // Slowest ball an infielder hustles for
    static constexpr float Infielder_Hustle_Ball_Min_Speed = 15.0f;
    // Distance from home below which an infielder hustles by default
    static constexpr float Infielder_Hustle_Ball_Default_Dist = 20.0f;
    // Farthest distance from home an infielder hustles to
    static constexpr float Infielder_Hustle_Ball_Max_Dist = 50.0f;
    // Farthest run of an infielder after a blooper between infield and outfield
    static constexpr float Infielder_Texas_Hustle_Max_Dist = 20.0f;
    // A fly whose landing point is farther than this from home makes the pitcher turn to watch it …
    static constexpr float Pitcher_Fly_Look_Reaction_Min_Dist = 30.0f;
    // … when nearer than this …
    static constexpr float Pitcher_Fly_Look_Reaction_Max_Dist = 55.0f;
    // … and higher than this
    static constexpr float Pitcher_Fly_Look_Reaction_Min_Height = 20.0f;
    // Fence-hit force at which the rebound is shortest
    static constexpr float FencePlayMinDistForce = 1.0f;
    // Fence-hit force at which the rebound is longest
    static constexpr float FencePlayMaxDistForce = 4.0f;
    // Shortest rebound distance off the fence
    static constexpr float FencePlayMinDist = 3.0f;
    // Longest rebound distance off the fence
    static constexpr float FencePlayMaxDist = 10.0f;

    // Throwing, relays and tosses.
    // Throw motion time of an infielder when no motion data applies
    static constexpr float General_Throw_Time_Infield = 0.4f;
    // Throw motion time when no motion data applies
    static constexpr float General_Throw_Time = 0.7f;
    // Delay after the ball leaves the hand when the motion gives none
    static constexpr float General_Throw_Delay_Time = 1.0f;
    // Catch motion of the receiver of a throw
    static constexpr float Throw_Catch_Motion_Time = 0.2f;
    // Delay between catching a throw and the next throw motion
    static constexpr float Throw_Catch_Delay = 0.15f;
    // Motion time of an underhand toss
    static constexpr float Toss_Motion_Time = 0.5f;
    // Throws shorter than this are tosses
    static constexpr float Toss_Distance = 10.0f;
    // Longest toss when the base player is late
    static constexpr float Toss_Distance_Max_BasePlayerLate = 15.0f;
    // Flight time of a toss at Min_Throw_Dist …
    static constexpr float Toss_ThrowTime_Min = 0.3f;
    // … and at Toss_Distance (linear in between)
    static constexpr float Toss_ThrowTime_Max = 0.8f;
    // Distance to a base below which no throw or toss is made there
    static constexpr float Min_Throw_Dist = 5.0f;
    // Throws longer than this are tough throws
    static constexpr float Throw_Tough_Max_Dist = 80.0f;
    // Outfield throws longer than this may be imperfect
    static constexpr float Outfielder_Throw_NotPerfect_Dist = 30.0f;
    // Chance (percent) that a long throw is thrown on one bounce
    static constexpr float OneBound_Probability = 20.0f;
    // A one-bounce throw lands short of the target by between this …
    static constexpr float Throw_OneBound_BoundPos = 0.05f;
    // … and this fraction of the throw's distance (uniform)
    static constexpr float Throw_OneBound_BoundPos2 = 0.15f;
    // Reach of the receiver's arm: a throw's catch is timed when the ball is this much short of the target
    static constexpr float ArmStretchLength = 0.9f;
    // Time for a pitcher in the hold position to be ready to throw
    static constexpr float Hold_Throw_ReadyTime = 0.5f;
    // Farthest point, from home, an infielder backs up to
    static constexpr float Infielder_Backup_Max_Dist = 40.0f;
    // Throw motion time of an easy throw to first by the third baseman or shortstop
    static constexpr float Easy_To_1B_3B_SS_MotionTime = 1.87f;
    // The same by the pitcher
    static constexpr float Easy_To_1B_P_MotionTime = 1.367f;
    // The same by the others
    static constexpr float Easy_To_1B_Common_MotionTime = 1.0f;
    // An easy throw to first needs the runner to be at least this much later …
    static constexpr float Easy_To_1B_Min_Time_Margin = 0.4f;
    // … and farther than this from first
    static constexpr float Easy_To_1B_Min_Dist_Margin = 8.0f;
    // Delay before the ball is thrown around the infield after an out
    static constexpr float Default_Rounding_Start_Delay = 1.0f;
    // Shortest flight time of a throw around the infield
    static constexpr float Rounding_Speed_Min_Time = 1.0f;
    // Its flight time is at least distance / this
    static constexpr float Rounding_Speed_Devider = 20.0f;
    // Delay before a juggled ball leaves the glove
    static constexpr float JuggleDelay = 0.25f;
    // Delay after a fumble or juggle before the ball is chased
    static constexpr float LoseBallDelay = 0.6f;
    // The same after a dropped throw
    static constexpr float ThrowLoseBallDelay = 1.0f;
    // Time a fielder lies after a missed dive
    static constexpr float DivingMissDelay = 2.2f;

    // Tags, base plays and the choice of play.
    // Time a fielder needs at a base to tag an unforced runner
    static constexpr float Default_Tag_Ready_Time = 0.45f;
    // Within this angle the tag is made in front
    static constexpr float Tag_Front_Catch_Angle = 15.0f;
    // Beyond this angle the tagger turns first
    static constexpr float Tag_Player_Angle = 40.0f;
    // Time for the tagging hand to reach the runner
    static constexpr float Tag_Hand_Reach_Time = 0.35f;
    // A base owner nearer to the base than this is ready at once
    static constexpr float Default_Tag_Dist = 1.0f;
    // Margin by which the defence must beat a runner at a base
    static constexpr float Defense_Tight_Margin = 0.25f;
    // The same at home plate
    static constexpr float Defense_Tight_Margin_Home = 0.3f;
    // Period of the idle catcher's re-decision
    static constexpr float Idle_Check_Time = 0.1f;
    // Duration of a fielder's step onto a base
    static constexpr float Base_Step_Action_Time = 0.3f;
    // Delay of a fielder's base step
    static constexpr float Base_Step_Delay_Time = 1.0f;

    // Turning and rotations of fielders.
    // Period at which a standing fielder re-checks whether to turn toward the ball
    static constexpr float Stand_Turn_Recheck_Time = 0.1f;
    // Pause before a standing turn may start again
    static constexpr float Stand_Turn_Restart_Time = 3.0f;
    // Smallest angle worth a standing turn
    static constexpr float Stand_Turn_Minimum_Angle = 45.0f;
    // Delay of a standing turn
    static constexpr float Stand_Turn_Rotate_StartTime = 0.1f;
    // Duration of a standing turn
    static constexpr float Stand_Turn_Rotate_Duration = 0.5f;
    // Duration of a fielder's turn toward a target
    static constexpr float Default_Rotation_Time = 0.5f;
    // Duration of a fast turn
    static constexpr float Fast_Rotation_Time = 0.2f;
    // Delay before a fielder turns into his run
    static constexpr float Run_Rotate_Delay = 0.2f;
    // The same for the pitcher
    static constexpr float Pitcher_Run_Rotate_Delay = 0.1f;
    // Duration of the turn into a run
    static constexpr float Run_Rotate_Duration = 0.4f;
    // The same, fast
    static constexpr float Fast_Run_Rotate_Duration = 0.1f;
    // The same for the pitcher
    static constexpr float Pitcher_Run_Rotate_Duration = 0.3f;
    // Earliest end of the turn of a fielder running to a catch
    static constexpr float Run_Rotate_End_Time = 1.1f;
    // A run onto a base starts to stop this long before its end
    static constexpr float Base_Reach_Stop_Time = 0.3f;
    // A run to a ground ball starts to stop this long before the ball
    static constexpr float Ground_Arrive_Stop_Time = 0.1f;
    // Turn of a fielder when the inning ends
    static constexpr float InningEnd_Rotation_Time = 0.5f;
    // The same for the pitcher
    static constexpr float InningEnd_Rotation_Time_P = 1.5f;

    // Ball bounce.
    // Upper bound of the bounce correction of a batted ball's reflection
    static constexpr float Ball_Bounce_Correction_Max = 0.95f;
    // Factor on the horizontal part of the ground-bounce angle
    static constexpr float Ground_Bound_Angle_Correction_X = 1.25f;
    // Factor on the vertical part of the ground-bounce angle
    static constexpr float Ground_Bound_Angle_Correction_Y = 0.8f;

    // *Interfaces*.

    // *Edge cases worth testing*.
};

} // namespace Vark::Mechanism

using Vark::Mechanism::DDefine;
