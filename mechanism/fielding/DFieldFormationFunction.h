#pragma once
// Vark::Mechanism::DFieldFormationFunction: the formation's computations: travel times at the zone
// and cover speeds, the relay point, the outfielders' hustle point, an infielder's hustle at a
// passing ball, the pitcher's reach for a line drive, and whether a fielder is free to play an
// end-of-act motion. Times are on the defence clock, points in metres in the field frame.
#include "engine/core/Vector3.h"

class BallPhysics;

namespace Vark::Mechanism {

class DHitCatchManager;
class DPlayer;

class DFieldFormationFunction {
public:
    DFieldFormationFunction() = delete;

    static float Calc_SafeZoneSpeed(engine::Vector3 start, engine::Vector3 end, const DPlayer* p);
    static float Calc_DynamicZoneSpeed(engine::Vector3 start, engine::Vector3 end, const DPlayer* p);
    // Ground distance at the best cover speed.
    static float Calc_SpeedBaseCover(engine::Vector3 start, engine::Vector3 end);
    static float Calc_WalkBaseCover(engine::Vector3 start, engine::Vector3 end);
    static float Calc_Walk(engine::Vector3 start, engine::Vector3 end);
    // Where the relay man jogs to: on the mound-to-catch line, as far as he gets by the catch.
    static engine::Vector3 CalcRelayPos(const DPlayer* relayPlayer, float StartTime, float CatchTime,
                                        engine::Vector3 CatchPos);
    static engine::Vector3 CalcOutfielderHustlePos(const DPlayer* player, const BallPhysics* ball,
                                                   const DHitCatchManager* manager);
    static bool CalcInfielderHustle(const DPlayer* player, engine::Vector3& hustlePos,
                                    engine::Vector3& hustlePlayerPos, float& ballTime, bool& TexasFlyHustle);
    static bool CalcPitcherLinedriveHustle(const DPlayer* player, engine::Vector3& hustlePos, float& ballTime);
    // False while the fielder throws, catches a throw, runs to a base, picks up a loose ball or tags.
    static bool IsEndMotionPlay(const DPlayer* p);
};

} // namespace Vark::Mechanism
