#include "presentation/Graphics.h"

#include "app/Log.h"

#include <algorithm>

namespace Vark::Models::Graphics {

namespace {
int lightStep = -1;
}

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

} // namespace Vark::Models::Graphics
