/*
 * Keeps the engine's clocks in one static state, which the loop moves forward and the readers
 * convert to float on demand. BeginFrame advances the scaled and unscaled clocks once per frame,
 * while the fixed clock moves only in BeginFixedStep. Between BeginFixedStep and EndFixedStep the
 * delta and game time readers answer with the fixed clock, so the same game code works in both
 * phases. Each BeginFixedStep therefore needs its EndFixedStep before per-frame code reads the
 * time.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    double fixedStep = 0.02;
    double frameLength = 1.0 / 60.0;
    double maxDelta = 1.0 / 3.0;
    double timeScale = 1.0;
    int frameCount = 0;
    double deltaTime = 0;
    double gameTime = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    double unscaledDelta = 0;
    double realJumps = 0;
    double sceneLoadTime = 0;
    bool inFixedStep = false;
};

TimeState& S() {
    static TimeState state;
    return state;
}

} // namespace

float Time::DeltaTime() { return static_cast<float>(S().inFixedStep ? S().fixedStep : S().deltaTime); }
float Time::FixedDeltaTime() { return static_cast<float>(S().fixedStep); }
float Time::GameTime() { return static_cast<float>(S().inFixedStep ? S().fixedTime : S().gameTime); }
float Time::FixedTime() { return static_cast<float>(S().fixedTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(S().unscaledDelta); }
float Time::UnscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
double Time::RealtimeSinceStartupAsDouble() { return S().unscaledTime + S().realJumps; }
float Time::TimeSinceSceneLoad() { return static_cast<float>(S().gameTime - S().sceneLoadTime); }
int Time::FrameCount() { return S().frameCount; }
float Time::TimeScale() { return static_cast<float>(S().timeScale); }
bool Time::InFixedStep() { return S().inFixedStep; }

void Time::SetTimeScale(float scale) {
    // Negated so that NaN, which fails every comparison, is refused along with negative values.
    // Zero is accepted and stops game time while the unscaled clocks run on.
    if (!(scale >= 0)) {
        Log::Error("time scale must not be negative");
        return;
    }
    S().timeScale = scale;
}

void TimeControl::Reset(double fixedStep, double frameLength, double maxDelta) {
    // Clears everything first, including the scale, frame count and scene mark, so the three
    // settings must be written after it.
    S() = TimeState{};
    S().fixedStep = fixedStep;
    S().frameLength = frameLength;
    S().maxDelta = maxDelta;
}

double TimeControl::BeginFrame(double unscaledDelta) {
    TimeState& s = S();
    ++s.frameCount;
    s.unscaledDelta = unscaledDelta >= 0 ? std::min(unscaledDelta, s.maxDelta) : s.frameLength;
    // Capped again after scaling: with a cap of 0.33, a 0.25 s frame at scale 2 advances game time
    // by 0.33, not 0.5.
    s.deltaTime = std::min(s.unscaledDelta * s.timeScale, s.maxDelta);
    s.gameTime += s.deltaTime;
    s.unscaledTime += s.unscaledDelta;
    return s.deltaTime;
}

// The step being run counts in the fixed time read inside it.
void TimeControl::BeginFixedStep() {
    S().fixedTime += S().fixedStep;
    S().inFixedStep = true;
}

void TimeControl::EndFixedStep() { S().inFixedStep = false; }

void TimeControl::MarkSceneLoad() { S().sceneLoadTime = S().gameTime; }
// A negative jump adds nothing, so this call cannot turn the real clock back.
void TimeControl::AdvanceReal(double seconds) { S().realJumps += std::max(0.0, seconds); }
double TimeControl::FixedStep() { return S().fixedStep; }
double TimeControl::GameTimeDouble() { return S().inFixedStep ? S().fixedTime : S().gameTime; }
double TimeControl::UnscaledTimeDouble() { return S().unscaledTime; }
double TimeControl::UnscaledDeltaDouble() { return S().unscaledDelta; }
double TimeControl::PreviousGameTimeDouble() { return S().gameTime - S().deltaTime; }
double TimeControl::PreviousUnscaledTimeDouble() {
    return S().unscaledTime - S().unscaledDelta;
}

} // namespace engine
