#pragma once
// E_PARAMETER_DEFENDER: the defender animator's parameters. A member's name is the parameter's name; its first letter
// gives the kind (t trigger, b bool, n int, f float).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(E_PARAMETER_DEFENDER, (PitcherWait, 0), (bPitcherThrow, 1), (bPitcherHold, 2), (bHit, 3), (nPitcherThrowType, 4), (bCatcherCatch, 5), (bCatcherCatchEnd, 6), (CatcherCatchType, 7), (CatcherCatchDetailType, 8), (tSituationP, 9), (tSituationC, 10), (tSituationD, 11), (SituationType, 12), (SituationDetailType, 13), (bHomerunDerbyMode, 14), (TOTAL, 15))

} // namespace Vark::Mechanism
