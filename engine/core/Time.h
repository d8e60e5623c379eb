#pragma once
// The engine's clocks. The loop advances them; game code only reads them (and sets the scale).

namespace engine {

class Time {
public:
    static float DeltaTime();
    static float FixedDeltaTime();
    static float GameTime();
    static float FixedTime();
    static float UnscaledDeltaTime();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static float TimeSinceSceneLoad();
    static int FrameCount();
    static float TimeScale();
    // A negative scale is refused with an error line.
    static void SetTimeScale(float scale);
    static bool InFixedStep();
};

// Loop-side control of the clocks; only the engine and test harnesses use it.
class TimeControl {
public:
    static void Reset(double fixedStep, double frameLength, double maxDelta);
    // Phase 1: frame count + 1, clocks advance by the unscaled delta (the frame length when
    // negative; capped at the maximum delta), the scaled ones by that times the scale (capped);
    // returns the scaled delta added to the accumulator.
    static double BeginFrame(double unscaledDelta = -1);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkSceneLoad();
    // The real clock jumps without frames running (a stalled or suspended phone).
    static void AdvanceReal(double seconds);
    static double FixedStep();
    // Full-precision clocks for schedulers.
    static double GameTimeDouble();
    static double UnscaledTimeDouble();
    // This frame's unscaled delta: the frame length headless, the real time with a clock source.
    static double UnscaledDeltaDouble();
    // The per-frame clocks as the previous frame read them.
    static double PreviousGameTimeDouble();
    static double PreviousUnscaledTimeDouble();

    // Clocks are sums of frame deltas, so a due time they reach exactly may read a little short:
    // a time counts as reached within this tolerance (the fixed loop uses it too).
    static constexpr double kDueTolerance = 1e-7;
    static bool Reached(double clock, double due) { return clock >= due - kDueTolerance; }
};

} // namespace engine
