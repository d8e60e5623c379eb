#include "mechanism/fielding/defender/DActParameter.h"

#include "engine/core/Math.h"

namespace Vark::Mechanism {

bool DActParameter::Update(float fTime, bool) {
    if (Start) return false;
    if (fTime > StartTime) {
        if (SetParameter) SetParameter(Parameter, ParameterValue);
        Start = true;
        return true;
    }
    if (!Lerp) return false;
    // Rebased every step, so the ramp stays linear up to StartTime. A ramp with no time left
    // (0 / 0) stands at its final value rather than at NaN.
    const float left = StartTime - LerpTime;
    const float v =
        left > 0.0f ? engine::Math::Lerp(BeforeLerpValue, ParameterValue, (fTime - LerpTime) / left) : ParameterValue;
    LerpTime = fTime;
    BeforeLerpValue = v;
    if (SetParameter) SetParameter(Parameter, v);
    return false;
}

} // namespace Vark::Mechanism
