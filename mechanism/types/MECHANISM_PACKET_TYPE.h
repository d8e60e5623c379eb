#pragma once
// MECHANISM_PACKET_TYPE: the kinds of play-sync body between the two clients of a network match.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(MECHANISM_PACKET_TYPE, (None, 0), (RUNNER_BASE_REACH, 1), (RUNNER_CHANGE_TO_BASE, 2),
            (DEFENDER_RUN_TO_BASE, 3), (DEFENDER_THROW, 4), (DEFENDER_TAG, 5), (DEFENDER_FORMATION_BEHAV, 6))

} // namespace Vark::Mechanism
