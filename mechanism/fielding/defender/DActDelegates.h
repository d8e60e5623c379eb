#pragma once
// The callbacks a timed act is bound to: the animator setters and the position access of its
// defender.
#include "engine/core/Vector3.h"

#include <functional>
#include <string>

namespace Vark::Mechanism {

using AnimationTriggerDelegate = std::function<void(const std::string& trigger)>;
using AnimationParameterDelegate = std::function<void(const std::string& param, int value)>;
using AnimationParameterDelegateBool = std::function<void(const std::string& param, bool value)>;
using AnimationParameterDelegateFloat = std::function<void(const std::string& param, float value)>;
using GetPositionDelegate = std::function<engine::Vector3()>;
using SetPositionDelegate = std::function<void(engine::Vector3)>;

} // namespace Vark::Mechanism
