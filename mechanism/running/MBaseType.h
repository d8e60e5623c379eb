#pragma once
// Vark::Mechanism::MBaseType: a base (home is 4), or a play target: Relay (a cut-off point) and
// Juggle are targets, not bases.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(MBaseType, (None, 0), (Base1, 1), (Base2, 2), (Base3, 3), (BaseH, 4), (Relay, 5), (Max, 6), (Juggle, 7))

} // namespace Vark::Mechanism

using Vark::Mechanism::MBaseType;
