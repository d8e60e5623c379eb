#pragma once
// Vark::Mechanism::DActParameter: sets a float animator parameter in the first step after its
// start time, optionally ramping toward it until then.
#include "mechanism/fielding/defender/DAct.h"
#include "mechanism/fielding/defender/DActDelegates.h"

#include <string>

namespace Vark::Mechanism {

class DActParameter : public DAct {
public:
    DActParameter() : DAct(D_ACT_TYPE::Parameter) {}

    // True in the step in which it sets the final value. LogTrigger has no effect.
    bool Update(float fTime, bool LogTrigger = false);

    AnimationParameterDelegateFloat SetParameter;
    float StartTime = 0.0f;
    std::string Parameter;
    float ParameterValue = 0.0f;
    bool Lerp = false;
    // Clock and value of the last ramp step.
    float LerpTime = 0.0f;
    float BeforeLerpValue = 0.0f;
};

} // namespace Vark::Mechanism
