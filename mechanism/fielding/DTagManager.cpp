#include "mechanism/fielding/DTagManager.h"

namespace Vark::Mechanism {

const DTagCastMotionInfo* DTagFunc::SelectMotion(const DTagInfo*) { return nullptr; }
bool DTagManager::Setup(const DBaseDefenseTimeInfo*, float) { return false; }
void DTagManager::Setup_By_Network(DPlayer*, MBaseType, E_PLAYER_POSITION, float, float, int) {}
void DTagManager::SetDetail() {}
void DTagManager::SetTagType(float, bool&) {}
void DTagManager::SelectMotion() {}
bool DTagManager::CheckTag(float) const { return true; }

} // namespace Vark::Mechanism
