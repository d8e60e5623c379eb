/*
 * Leaves the throw, catch, tag, run, ready and juggle acts with empty bodies, so calling them
 * changes nothing. The two exceptions have fixed results: OnTagEndAct sets bRounding to false and
 * GetHustleCatchParameter returns 0 for every input.
 */
#include "mechanism/defender/DActManager.h"

namespace Vark::Mechanism {

void DActManager::ThrowAct(const DThrowInfo*) {}
void DActManager::ThrowCatchAct(DThrowCatchInfo*, engine::Vector3) {}
void DActManager::RunActFunction(DPlayer*, engine::Vector3, float, float, float, engine::Vector3) {}
void DActManager::TagCastAct(const DTagInfo*) {}
void DActManager::TagAct(const DTagInfo*) {}
void DActManager::OnTagEndAct(DPlayer*, bool& bRounding) { bRounding = false; }
void DActManager::RunToBaseAct(const DRunToBaseInfo*) {}
void DActManager::RoundingReadyAct(float, DPlayer*, DPlayer*) {}
void DActManager::JuggleAct(DPlayer*, float, engine::Vector3) {}
void DActFunc::RemoveCatchEndBehaviour(DPlayer*) {}
int DActFunc::GetHustleCatchParameter(float, float, int) { return 0; }

} // namespace Vark::Mechanism
