/*
 * Decides whether a base button press can be played straight away or has to wait in ReservedBase.
 * OnBaseButton reads the SetupDone and PlayDone flags of the catch, throw and run parts, which it
 * reaches through the defence manager. DefenseManager::OnBaseButton starts the base defence only
 * when the answer is true.
 */
#include "mechanism/fielding/DUserControllManager.h"

#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/OffenseManager.h"

namespace Vark::Mechanism {

namespace {

// Only a part that is set up and not yet played out blocks a press; a missing part counts as free.
template <class M>
bool DoneOrIdle(const M* manager) {
    return !manager || !manager->SetupDone || manager->PlayDone;
}

} // namespace

bool DUserControllManager::OnBaseButton(MBaseType Base) {
    if (!dManager) return false;
    const DLoseBallCatchManager* loose = dManager->LOSE_BALL_CATCH_MANAGER();
    bool idle = DoneOrIdle(dManager->HIT_CATCH_MANAGER()) && DoneOrIdle(loose) && !(loose && loose->OnJuggle);
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    // In a steal scene the fielders must also be free through StealOrHoldOrWildPitch; without an
    // InfoContainer the scene is never idle.
    if (offense && offense->isStealScene) idle = idle && info && info->StealOrHoldOrWildPitch;
    const DThrowManager* throwing = dManager->THROW_MANAGER();
    const DThrowCatchManager* throwCatch = dManager->THROW_CATCH_MANAGER();
    const bool throwBothDone = throwing && throwCatch && throwing->SetupDone && throwing->PlayDone &&
                               throwCatch->SetupDone && throwCatch->PlayDone;
    // A half-finished throw is not ready: with the ball released and its catch still open, both
    // tests fail.
    const bool throwNeither = (!throwing || !throwing->SetupDone) && (!throwCatch || !throwCatch->SetupDone);
    const bool ready = idle && (throwBothDone || throwNeither) && DoneOrIdle(dManager->RUN_TO_BASE_MANAGER());
    if (ready) return true;
    // A holder standing with the ball plays the press although another part is formally open.
    if (const DPlayer* holder = dManager->GetDPlayer(dManager->BallHavePlayer); holder && holder->IsBallHaveState())
        return true;
    // The ball is already on its way to this base, so the press is dropped and an earlier
    // reservation stays.
    if (throwCatch && throwCatch->SetupDone && !throwCatch->PlayDone && throwCatch->Base() == Base) return false;
    // There is one slot, so a later press replaces the earlier one.
    ReservedBase = Base;
    return false;
}

} // namespace Vark::Mechanism
