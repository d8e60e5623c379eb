#pragma once
// Vark::Mechanism::DActAnimation: sets integer parameters and then a trigger in the first step
// after its start time.
#include "mechanism/fielding/defender/DAct.h"
#include "mechanism/fielding/defender/DActDelegates.h"

#include <string>
#include <utility>
#include <vector>

namespace Vark::Mechanism {

class DActAnimation : public DAct {
public:
    DActAnimation() : DAct(D_ACT_TYPE::Animation) {}

    // True in the step in which it fires. LogTrigger has no effect.
    bool Update(float fTime, bool LogTrigger = false);
    // Adds or replaces an integer parameter, kept in insertion order.
    void SetParam(const std::string& name, int value);

    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegate SetParameter;
    float StartTime = 0.0f;
    std::string Trigger;
    std::vector<std::pair<std::string, int>> Parameter;
};

} // namespace Vark::Mechanism
