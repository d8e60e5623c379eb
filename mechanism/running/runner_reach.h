#pragma once
// runner_reach: the motion with which a runner arrives at a base; the markers base1_total, base23_total and base4_total close each group.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runner_reach, (none, 0), (base1_normal, 1), (base1_compete_1, 2), (base1_compete_2, 3), (base1_out, 4), (base1_over_return_1, 5), (base1_over_return_2, 6), (base1_break, 7), (base1_total, 8), (base23_normal, 100), (base23_break, 101), (base23_head_first, 102), (base23_leg, 103), (base23_over_return, 104), (base23_total, 105), (base4_touch, 200), (base4_leg, 201), (base4_head_first, 202), (base4_normal, 203), (base4_total, 204))

} // namespace Vark::Mechanism
