#include "mechanism/fielding/DThrowCatchManager.h"

namespace Vark::Mechanism {

void DThrowCatchInfo::Init() {
    const DEFENSE_DIRECTION detailDir = DetailDir;
    const float height = Height;
    const BallAttachType attach = AttachType;
    *this = DThrowCatchInfo();
    DetailDir = detailDir;
    Height = height;
    AttachType = attach;
}

const DThrowCatchMotionInfo* DThrowCatchFunc::SelectMotion(const DThrowCatchInfo*) { return nullptr; }
void DThrowCatchManager::Reset() { SetupDone = PlayDone = false; Info.Init(); }
void DThrowCatchManager::Setup(const DBaseDefenseTimeInfo*, float, bool, bool, bool, bool) {}
void DThrowCatchManager::Setup_Rounding(DPlayer*, DPlayer*, float) {}
void DThrowCatchManager::Setup_By_Network(const EventDefenderThrow&) {}
void DThrowCatchManager::SelectMotion() {}
void DThrowCatchManager::SetupMotion() {}

} // namespace Vark::Mechanism
