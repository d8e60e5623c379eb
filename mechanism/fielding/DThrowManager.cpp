#include "mechanism/fielding/DThrowManager.h"

namespace Vark::Mechanism {

void DThrowInfo::Init() { *this = DThrowInfo(); }
void DThrowManager::Reset() { SetupDone = PlayDone = false; Info.Init(); }
void DThrowManager::Setup(const DBaseDefenseTimeInfo*, float, bool) {}
void DThrowManager::Setup_By_Network(const EventDefenderThrow&) {}
void DThrowManager::Setup_Juggle(DPlayer*, DPlayer*, float) {}
void DThrowManager::Setup_Rounding(DPlayer*, DPlayer*, float, bool) {}
void DThrowManager::Setup_Rounding_Network(DPlayer*, DPlayer*, const DThrowMotionInfo*, float) {}
void DThrowManager::CalcSpeed(const DPlayer*, DEFENSE_DIRECTION, float, float, float) {}
void DThrowManager::CalcDetail(float, engine::Vector3, float, float) {}
void DThrowManager::CalcDetailEvenSpeed(float, engine::Vector3, engine::Vector3, float) {}
float DThrowManager::Calc_RealReachTime(float minusTime) const { return Info.BallStartTime + Info.RealReachTime - minusTime; }
bool DThrowManager::isAttachBall() const { return true; }
bool DThrowManager::isGloveThrow() const { return true; }

} // namespace Vark::Mechanism
