#include "mechanism/fielding/DFieldFormationManager.h"

#include "engine/core/Quaternion.h"
#include "mechanism/ActorObject.h"
#include "mechanism/DPlayer.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "tables/DefenseFormationTBL.h"

#include <limits>

namespace Vark::Mechanism {

bool DFieldFormationManager::IsFormationHost() const {
    return dManager && (dManager->IsMyClientControl() || dManager->IsReplayPlaying());
}

void DFieldFormationManager::OnEvent(FIELD_FORMATION_EVENT eType) { CurEvent = eType; }

void DFieldFormationManager::OnEventPlayer(FIELD_FORMATION_EVENT ev, DPlayer* p, MBaseType, float startDelay) {
    if (ev == FIELD_FORMATION_EVENT::Catch_Miss_CatchPlayer && p && dManager) {
        DefenseManager* defense = dManager;
        DInvokeManager::Invoke("OnThrowCatchMiss_Action", [defense] { defense->OnLoseBallCatch_Action(); }, startDelay);
    }
}

void DFieldFormationManager::Update(float, DPlayer*) {}
void DFieldFormationManager::AddFormationBehaviour(DPlayer*, FIELD_FORMATION_BEHAVIOUR, engine::Vector3, float, int) {}
void DFieldFormationManager::ReserveFormationBehaviour(DPlayer*, FIELD_FORMATION_BEHAVIOUR, engine::Vector3, float) {}
void DFieldFormationManager::AddLocalBeahviour(DPlayer*, FIELD_FORMATION_BEHAVIOUR, engine::Vector3, float) {}
void DFieldFormationManager::RemoveReserveFormationBehaviour(DPlayer*, float, bool) {}
void DFieldFormationManager::RemoveReserveCatchEndBehaviour(DPlayer*) {}
DFieldFormationBehaviour* DFieldFormationManager::GetFormationBehaviour(const DPlayer*) const { return nullptr; }
DFieldFormationBehaviour* DFieldFormationManager::GetLocalFormationBehaviour(const DPlayer*) const { return nullptr; }
DFieldFormationBehaviour* DFieldFormationManager::GetReserveFormationBehaviour(const DPlayer*) const { return nullptr; }
void DFieldFormationManager::RecieveFormationBehaviour(const EventFormationBehav& e) { PushRecievedPacket(e); }
void DFieldFormationManager::ReCalcCurTime(float) {}
DPlayer* DFieldFormationManager::GetBaseOwner(MBaseType, bool) const { return nullptr; }
void DFieldFormationManager::SetBaseOwner(MBaseType, DPlayer*) {}
void DFieldFormationManager::SetSecondaryBaseOwner(MBaseType, DPlayer*) {}
MBaseType DFieldFormationManager::GetOwnBase(const DPlayer*) const { return MBaseType::None; }
MBaseType DFieldFormationManager::GetSecondrayOwnBase(const DPlayer*) const { return MBaseType::None; }
void DFieldFormationManager::RemoveFromSecondBase(const DPlayer*) {}
void DFieldFormationManager::SetBaseCoverLevel(MBaseType, DEFENSE_BASE_COVER_LEVEL) {}
DEFENSE_BASE_COVER_LEVEL DFieldFormationManager::GetBaseCoverLevel(MBaseType) const {
    return DEFENSE_BASE_COVER_LEVEL::None;
}
float DFieldFormationManager::GetOnBaseTime(MBaseType) const { return std::numeric_limits<float>::max(); }

void DFieldFormationManager::Reset(bool, bool) {
    ParameterBase = MBaseType::None;
    CurEvent = FIELD_FORMATION_EVENT::None;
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
