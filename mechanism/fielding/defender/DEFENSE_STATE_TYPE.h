#pragma once
// DEFENSE_STATE_TYPE: what a fielder is doing in the current play, and the kind of play planned
// at a base.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(DEFENSE_STATE_TYPE, (None, 0), (PitcherHold, 1), (CatcherCatch, 2), (HitCatch, 3), (LoseBallCatch, 4),
            (HustleTry, 5), (Throw, 6), (ThrowToRelay, 7), (BaseCover, 8), (ThrowCatch, 9), (RunToBase, 10), (Tag, 11),
            (HitBallWatchDelay, 12), (JustWatch, 13), (Backup, 14), (Pitcher1BCoverGiveup, 15), (HaveBall, 16),
            (Juggle, 17))

} // namespace Vark::Mechanism
