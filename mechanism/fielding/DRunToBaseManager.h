#pragma once
// Vark::Mechanism::DRunToBaseManager: the current run of a ball holder to a base.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Vark::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DefenseManager;

class DRunToBaseInfo {
public:
    void Init() { *this = DRunToBaseInfo(); }

    float StartTime = -1.0f;
    float Time = -1.0f;
    engine::Ref<DPlayer> Player;
    engine::Vector3 Start_Pos;
    engine::Vector3 End_Pos;
    MBaseType Base = MBaseType::None;
    // 1 for a run made to tag.
    int MoveType = 0;
};

class DRunToBaseManager {
public:
    explicit DRunToBaseManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {
        SetupDone = false;
        PlayDone = false;
        Info.Init();
    }
    void Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime);
    void Setup_Detail(E_PLAYER_POSITION playerRole, MBaseType TargetBase, float fStartTime, float fEndTime,
                      engine::Vector3 startPos, engine::Vector3 endPos, int MoveType);
    void Update() {}

    float Time() const { return Info.Time; }
    DPlayer* Player() const;
    MBaseType Base() const { return Info.Base; }

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    DRunToBaseInfo Info;
};

} // namespace Vark::Mechanism
