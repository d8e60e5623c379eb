#include "mechanism/fielding/DRunToBaseManager.h"

namespace Vark::Mechanism {

void DRunToBaseManager::Setup(const DBaseDefenseTimeInfo*, float) {}
void DRunToBaseManager::Setup_Detail(E_PLAYER_POSITION, MBaseType, float, float, engine::Vector3, engine::Vector3, int) {}

} // namespace Vark::Mechanism
