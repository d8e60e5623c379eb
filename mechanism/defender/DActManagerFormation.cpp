#include "mechanism/defender/DActManager.h"

#include "mechanism/fielding/DFieldFormationBehaviour.h"

namespace Vark::Mechanism {

void DActManager::FieldFormationAct(DFieldFormationBehaviour*) {}

} // namespace Vark::Mechanism
