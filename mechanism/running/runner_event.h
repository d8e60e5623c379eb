#pragma once
// runner_event: the runner events played through the figure's runner-event trigger.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runner_event, (none, 0), (turn, 1), (hold, 2), (tag_up, 3), (lead_return, 4), (ball_dead, 5), (half_way, 6), (lead_dig, 7))

} // namespace Vark::Mechanism
