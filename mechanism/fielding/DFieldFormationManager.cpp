#include "mechanism/fielding/DFieldFormationManager.h"

namespace Vark::Mechanism {

void DFieldFormationManager::Reset(bool, bool) {
    ParameterBase = MBaseType::None;
    CurEvent = FIELD_FORMATION_EVENT::None;
}

} // namespace Vark::Mechanism
