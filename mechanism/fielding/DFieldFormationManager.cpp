#include "mechanism/fielding/DFieldFormationManager.h"

#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DefenseManager.h"

namespace Vark::Mechanism {

void DFieldFormationManager::OnEventPlayer(FIELD_FORMATION_EVENT ev, DPlayer* p, MBaseType, float startDelay) {
    PlayerEvent = ev;
    EventPlayer = p;
    // The loose-ball chaser starts his pick-up after his delay.
    if (ev == FIELD_FORMATION_EVENT::Catch_Miss_CatchPlayer && p && dManager) {
        DefenseManager* defense = dManager;
        DInvokeManager::Invoke("OnThrowCatchMiss_Action", [defense] { defense->OnLoseBallCatch_Action(); }, startDelay);
    }
}

void DFieldFormationManager::Reset(bool, bool) {
    ParameterBase = MBaseType::None;
    CurEvent = FIELD_FORMATION_EVENT::None;
    PlayerEvent = FIELD_FORMATION_EVENT::None;
    EventPlayer = nullptr;
}

} // namespace Vark::Mechanism
