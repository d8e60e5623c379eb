/*
 * Fires once: the first step past the start time sends the parameters and the trigger, then
 * latches Start.
 */
#include "mechanism/fielding/defender/DActAnimation.h"

namespace Vark::Mechanism {

bool DActAnimation::Update(float fTime, bool) {
    if (Start || !(fTime > StartTime)) return false;
    // Parameters go before the trigger, so values are in place when it fires.
    if (SetParameter)
        for (const auto& [name, value] : Parameter) SetParameter(name, value);
    if (SetTrigger) SetTrigger(Trigger);
    Start = true;
    return true;
}

void DActAnimation::SetParam(const std::string& name, int value) {
    for (auto& entry : Parameter)
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    Parameter.emplace_back(name, value);
}

} // namespace Vark::Mechanism
