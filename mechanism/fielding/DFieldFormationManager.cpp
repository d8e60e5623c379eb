#include "mechanism/fielding/DFieldFormationManager.h"

#include "engine/core/Quaternion.h"
#include "mechanism/ActorObject.h"
#include "mechanism/DPlayer.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "tables/DefenseFormationTBL.h"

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

void DFieldFormationManager::OnFormationShift(const FormationData* Data, bool bHomerunFormation,
                                              const RunnerAI* runner1B, const RunnerAI* runner3B) {
    Formation1BOnBase = false;
    Formation3BOnBase = false;
    CurFormationShiftData = Data;
    if (!Data || !dManager) return;
    const int lastRole = bHomerunFormation ? 6 : 9;
    for (int role = 1; role <= lastRole; ++role) {
        DPlayer* player = dManager->GetDPlayer(static_cast<E_PLAYER_POSITION>(role));
        if (!player) continue;
        engine::Vector3 pos = Data->position[static_cast<size_t>(role - 1)];
        if (role == 3 && runner1B && Data->runner1B == 1) {
            pos.x = Data->positionFB.x;
            pos.z = Data->positionFB.z;
            Formation1BOnBase = true;
        } else if (role == 5 && runner3B && Data->runner3B == 1) {
            pos.x = Data->positionTB.x;
            pos.z = Data->positionTB.z;
            Formation3BOnBase = true;
        } else if (role == 1) {
            pos.y = 0.23f;
        }
        player->SetPosition(pos);
        if (ActorObject* model = player->model())
            model->LookAt(engine::Vector3());
        else if (pos.x != 0.0f || pos.z != 0.0f)
            player->SetRotation(engine::Quaternion::LookRotation(engine::Vector3(-pos.x, 0.0f, -pos.z)));
    }
}

} // namespace Vark::Mechanism
