/*
 * Packs and unpacks environment keys and turns a step number into one key for the setters. Control
 * runs from Search, which fills the setter list, through Apply, which picks a step, builds the key
 * and hands it out with a blend and a duration, to Update, which advances the running changes. The
 * scene component registers its setting on waking, drives Update and removes the setting when
 * destroyed.
 */
#include "presentation/GraphicsEnv.h"

#include "app/Log.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "presentation/Graphics.h"
#include "presentation/PresentationTime.h"

namespace Vark::Models::Graphics {

namespace {
constexpr const char* kTag = "[M.GRPC]";
}

std::string EnvKey::keyString() const { return engine::Format("{0:X8}", key); }

std::string EnvKey::keyStringEx() const {
    return engine::Format("{0:00}/{1:00}/{2:00}/{3:000}", quality(), weather(), period(), time());
}

// MakeKey(1, 2, 3, 4) gives 0x01020304; a value too wide loses its high bits, so time 64 becomes 0
// and does not reach a neighbouring component.
int EnvKey::MakeKey(int quality, int weather, int period, int time) {
    return ((quality & 0x0F) << 24) | ((weather & 0x0F) << 16) | ((period & 0x0F) << 8) | (time & kTimeMask);
}

// A count of 0 means the component does not matter: counts 0, 0, 2, 24 give 0x00000F3F, so quality
// and weather drop out of a lookup.
int EnvKey::MaskKey(int quality, int weather, int period, int time) {
    int mask = kQualityMask | kWeatherMask | kPeriodMask | kTimeMask;
    if (quality == 0) mask &= ~kQualityMask;
    if (weather == 0) mask &= ~kWeatherMask;
    if (period == 0) mask &= ~kPeriodMask;
    if (time == 0) mask &= ~kTimeMask;
    return mask;
}

int EnvKey::MaskKey(const EnvKey& key) { return MaskKey(key.quality(), key.weather(), key.period(), key.time()); }

bool EnvKey::FitsBits(int quality, int weather, int period, int time) {
    auto fits = [](int v, int max) { return v >= 0 && v <= max; };
    return fits(quality, kComponentMax) && fits(weather, kComponentMax) && fits(period, kComponentMax) && fits(time, kTimeMax);
}

void EnvSetting::Search() {
    setters = engine::Object::FindAllOfType<EnvSetter>(true);
    Vark::Log::Output(kTag, "Graphics setting : search setter count({0})", setters->size());
}

bool EnvSetting::Apply(int step, float change, bool force) {
    if (!setters || setters->empty()) {
        Vark::Log::Error(kTag, "Graphics setting : The setter(s) to apply does not exist!");
        return false;
    }
    const int upper = stepCount() - 1;
    // The lower bound goes first so that an empty list, with upper at -1, ends at step -1 and
    // fails at the lookup below.
    if (step < 0) step = 0;
    if (step > upper) step = upper;
    if (step == stepIndex && !force) {
        Vark::Log::Warning(kTag, "Graphics setting : The steps are the same and can not be set! ({0})", step);
        return false;
    }
    stepIndex = step;
    const TimeStep* timeStep = (*this)[step];
    if (!timeStep) {
        Vark::Log::Error(kTag, "Graphics setting : TimeStep object find failed! ({0}/{1})", stepIndex, stepCount());
        return false;
    }
    // The comparison is also false for NaN, which then takes the step's own time; an infinite
    // change passes it and is set to 0 below.
    float seconds = change >= 0 ? change : timeStep->changeTime;
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        // A step authored with a negative or unset change time switches at once.
        Vark::Log::Error(kTag, "Graphics setting : step({0}) change time {1} is not a time: switched at once", step, seconds);
        seconds = 0;
    }
    // A keyTime of 12.25 gives time 12 and a blend of 0.25 toward time 13.
    const int timeKey = timeStep->timeKey();
    const int key = EnvKey::MakeKey(quality, weather, timeStep->period, timeKey);
    const float lerp = timeStep->lerpValue();
    Vark::Log::Output(kTag, "Graphics setting : step({0}), key({1:00}/{2:00}/{3:0}/{4:000}), lerp({5}), change({6}), count({7})",
                      step, quality, weather, timeStep->period, timeKey, lerp, seconds, setters->size());
    for (const engine::Ref<EnvSetter>& setter : *setters)
        if (EnvSetter* live = setter.Get()) live->Setting(key, lerp, seconds);
    return true;
}

bool EnvSetting::Update(float deltaTime) {
    if (!setters) return false;
    for (const engine::Ref<EnvSetter>& setter : *setters)
        if (EnvSetter* live = setter.Get()) live->Changing(deltaTime);
    return true;
}

void Graphics_EnvSetting::Awake() { Register(setting); }

void Graphics_EnvSetting::OnDestroy() { Remove(setting); }

void Graphics_EnvSetting::Update() {
    PresentationTime::Scope timed;
    setting.Update(engine::Time::DeltaTime());
}

void Graphics_EnvSetting::Apply(int step, bool force) {
    // A step past the end goes back to 0 here, while the setting alone would clamp it to the last
    // one.
    stepIndex = step < setting.stepCount() ? step : 0;
    setting.Search();
    setting.Apply(stepIndex, changeTime, force);
}

void Graphics_EnvSetting::Apply(int, float nxtTime, float chgTime, bool) {
    changeTime = chgTime;
    nextTime = nxtTime;
    playTime = 0;
}

void Graphics_EnvSetting::Break() {
    nextTime = 0;
    playTime = 0;
}

void Graphics_EnvSetting::Testing(float) {
    if (!(nextTime > 0)) return;
    playTime += engine::Time::DeltaTime();
    if (playTime > nextTime) playTime = 0;
}

} // namespace Vark::Models::Graphics
