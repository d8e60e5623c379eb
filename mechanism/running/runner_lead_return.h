#pragma once
// runner_lead_return: how a runner goes back to his base after a lead.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runner_lead_return, (normal, 0))

} // namespace Vark::Mechanism
