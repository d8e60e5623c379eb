#pragma once
// Vark::Mechanism::DThrowCatchManager: the receiving end of the current throw: who catches it,
// from whom, where and when, how (on the base, on the run, a toss), and with which motion.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/BallAttachType.h"
#include "mechanism/fielding/DEFENSE_DIRECTION.h"
#include "mechanism/running/MBaseType.h"

#include <limits>

class DThrowCatchMotionInfo;

namespace Vark::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DefenseManager;
class EventDefenderThrow;

class DThrowCatchInfo {
public:
    DThrowCatchInfo() = default;
    // Clears the catch; Height and AttachType stay.
    void Init();

    float ActionTime = -1.0f;
    float ReachTime = -1.0f;
    float CatchAnimationStartTime = 0.0f;
    engine::Ref<DPlayer> Player;
    engine::Ref<DPlayer> ThrowPlayer;
    MBaseType TargetBase = MBaseType::None;
    bool OnBaseCatch = false;
    bool RunCatch = false;
    bool throwWide = false;
    bool tagNeed = false;
    float Dist = 0.0f;
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;
    DEFENSE_DIRECTION DetailDir = DEFENSE_DIRECTION::None;
    // Centimetres.
    float Height = 0.0f;
    // A row of the throw-catch motion table, which owns it.
    const DThrowCatchMotionInfo* MotionInfo = nullptr;
    bool catchMiss = false;
    BallAttachType AttachType = BallAttachType::None;
    bool isRounding = false;
    float TimeDiffWithRunner = std::numeric_limits<float>::max();
    bool tossCatch = false;
};

class DThrowCatchFunc {
public:
    DThrowCatchFunc() = delete;
    static const DThrowCatchMotionInfo* SelectMotion(const DThrowCatchInfo* catchInfo);
};

class DThrowCatchManager {
public:
    explicit DThrowCatchManager(DefenseManager* cm = nullptr) : dManager(cm) { Reset(); }

    void Reset();
    void Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime, bool onBaseCatch, bool throwWide,
               bool toEndMotion, bool tossCatch);
    void Setup_Rounding(DPlayer* player, DPlayer* pThrow, float throwStartTime);
    void Setup_By_Network(const EventDefenderThrow& eThrow);
    void SelectMotion();
    void SetupMotion();
    void SetActionTime(float fTime) { Info.ActionTime = fTime; }
    void Update() {}

    float Time() const { return Info.ReachTime; }
    DPlayer* Player() const;
    MBaseType Base() const { return Info.TargetBase; }
    BallAttachType AttachType() const { return Info.AttachType; }

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    DThrowCatchInfo Info;
    engine::Vector3 BallDir;
};

} // namespace Vark::Mechanism
