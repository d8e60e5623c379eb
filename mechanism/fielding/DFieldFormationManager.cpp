#include "mechanism/fielding/DFieldFormationManager.h"

namespace Vark::Mechanism {

void DFieldFormationManager::OnEventPlayer(FIELD_FORMATION_EVENT ev, DPlayer* p, MBaseType, float) {
    PlayerEvent = ev;
    EventPlayer = p;
}

void DFieldFormationManager::Reset(bool, bool) {
    ParameterBase = MBaseType::None;
    CurEvent = FIELD_FORMATION_EVENT::None;
    PlayerEvent = FIELD_FORMATION_EVENT::None;
    EventPlayer = nullptr;
}

} // namespace Vark::Mechanism
