#include "presentation/Graphics.h"

#include "app/Log.h"

#include <algorithm>

namespace Vark::Models::Graphics {

namespace {
int lightStep = -1;
int lightPeriod = 0;
int lightWeather = 0;
int lightQuality = 0;
} // namespace

void Change(int step, float, bool force) {
    if (step < 0) {
        Vark::Log::Error("[Graphics]", "lighting setting not exists : {0}", step);
        return;
    }
    // Extra innings keep the last preset.
    int preset = std::min(step, kLightStepMax);
    if (preset == lightStep && !force) return;
    lightStep = preset;
}

int CurrentLightStep() { return lightStep; }

void ResetLighting() { lightStep = -1; }

int period() { return lightPeriod; }
void SetPeriod(int value) { lightPeriod = value; }
int weather() { return lightWeather; }
void SetWeather(int value) {
    lightWeather = value;
    Vark::Log::Output("[Graphics]", "weather : {0}", value);
}
int quality() { return lightQuality; }
void SetQuality(int value) {
    lightQuality = value;
    Vark::Log::Output("[Graphics]", "quality : {0}", value);
}

} // namespace Vark::Models::Graphics
