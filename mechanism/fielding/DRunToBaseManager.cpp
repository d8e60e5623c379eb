/*
 * Records one run of a fielder to a base: who runs, from where to where, and between which times.
 * Setup unpacks a defence time record and passes it to Setup_Detail, which fills Info and sets
 * SetupDone last.
 */
#include "mechanism/fielding/DRunToBaseManager.h"

#include "mechanism/Utility.h"
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"

namespace Vark::Mechanism {

DPlayer* DRunToBaseManager::Player() const { return Info.Player.Get(); }

void DRunToBaseManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player) return;
    const DPlayer* player = DefenseInfo->Player.Get();
    // Setup_Detail wants an absolute end time, so the reach time is added to the start: 2.0 plus
    // 1.5 gives 3.5.
    Setup_Detail(player->DefenseRole(), DefenseInfo->Base, DefenseInfo->StartTime,
                 DefenseInfo->StartTime + DefenseInfo->ReachTime, player->GetFootStepPos(),
                 Utility::GetBasePos(DefenseInfo->Base), DefenseInfo->RunForTag ? 1 : 0);
}

void DRunToBaseManager::Setup_Detail(E_PLAYER_POSITION playerRole, MBaseType TargetBase, float fStartTime,
                                     float fEndTime, engine::Vector3 startPos, engine::Vector3 endPos, int MoveType) {
    // Any earlier run is dropped first, so an unknown role leaves SetupDone false and no old data.
    Reset();
    DPlayer* player = dManager ? dManager->GetDPlayer(playerRole) : nullptr;
    if (!player) return;
    Info.StartTime = fStartTime;
    Info.Time = fEndTime;
    Info.Player = player;
    Info.Start_Pos = startPos;
    Info.End_Pos = endPos;
    Info.Base = TargetBase;
    Info.MoveType = MoveType;
    SetupDone = true;
}

} // namespace Vark::Mechanism
