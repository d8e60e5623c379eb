#include "mechanism/fielding/DTimeExpectManager.h"

namespace Vark::Mechanism {

void DTimeExpectFunc::CalcPlayerDefenseStartTime(const DPlayer*, float, float&, float&) {}
engine::Vector3 DTimeExpectFunc::CalcPlayerDefenseStartPos(const DPlayer*) { return {}; }
engine::Vector3 DTimeExpectFunc::GetDefenseTargetPos(const DPlayer*, MBaseType) { return {}; }
float DTimeExpectFunc::GetBaseCoverTime(MBaseType, float, engine::Vector3, engine::Vector3) { return 0.0f; }
bool DTimeExpectFunc::EasyThrowCheck(const DPlayer*, MBaseType, float, float, float, engine::Vector3, engine::Vector3,
                                     float&, float&) { return false; }
DTimeExpectManager::DTimeExpectManager(DefenseManager* cm) : dManager(cm) { Reset(); }
void DTimeExpectManager::Reset() {}
void DTimeExpectManager::ExpectTime_Simple(DPlayer*) {}
void DTimeExpectManager::ExpectTime_PerBase(DBaseDefenseTimeInfo&, DPlayer*, MBaseType, float, float, engine::Vector3,
                                            bool) {}
DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType) { return nullptr; }
const DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType) const { return nullptr; }
float DTimeExpectManager::GetExpectTime(MBaseType) const { return std::numeric_limits<float>::max(); }
float DTimeExpectManager::GetExpectTimeFromNow(MBaseType, bool) const { return std::numeric_limits<float>::max(); }
DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_Situation(bool, MBaseType, bool) { return nullptr; }
DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_General() { return nullptr; }
void DTimeExpectManager::CheckBestDefenseBase(MBaseType, MBaseType&, bool) {}
bool DTimeExpectManager::CheckWaitForFakeRunning() const { return false; }
bool DTimeExpectManager::CheckOnlyRunnerToHomeThrow() const { return false; }
bool DTimeExpectManager::CheckOnlyRunnerTag(MBaseType&) const { return false; }
bool DTimeExpectManager::ExpectTime_BaseOwner(DBaseDefenseTimeInfo&, MBaseType, float) { return false; }
bool DTimeExpectManager::Setup_ExpectTime_Throw(DBaseDefenseTimeInfo&, engine::Vector3, engine::Vector3, float, float,
                                                float) { return false; }
void DTimeExpectManager::Setup_ExpectTime_Toss(DBaseDefenseTimeInfo&, engine::Vector3, engine::Vector3, float, float,
                                               float) {}
bool DTimeExpectManager::Setup_ExpectTime_Throw_ToRelay(DBaseDefenseTimeInfo&, const DBaseDefenseTimeInfo&, MBaseType,
                                                        engine::Vector3) { return false; }
void DTimeExpectManager::Setup_ExpectTime_RuntoBase(DBaseDefenseTimeInfo&, float) {}

} // namespace Vark::Mechanism
