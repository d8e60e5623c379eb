#pragma once
// Vark::Mechanism::DBaseDefenseTimeInfo: how and when the defence can make its play at one target
// (a base or the relay): who has the ball, who receives it, the kind of play, its timing and the
// flags that shape the throw.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/defender/DEFENSE_STATE_TYPE.h"
#include "mechanism/running/MBaseType.h"

namespace Vark::Mechanism {

class DPlayer;

class DBaseDefenseTimeInfo {
public:
    DBaseDefenseTimeInfo() { Init(); }

    // Clears the play: kind, fielders, base, times and flags. The running and diving catch
    // fields are kept; the time expectation writes them with every filled record.
    void Init();
    void SetReachTime(float fTime) { ReachTime = fTime; }
    // The defence-clock time of the play; the argument is not read.
    float GetReachTime(float CurTime) const;
    float GetReachTime() const { return ReachTime; }
    void SetActionStartTime(float ballStartTime) { ActionStartTime = ballStartTime; }
    // Seconds from CurTime until the play, plus the tag-ready time unless the runner is forced or
    // the play is a tag. bLog has no effect.
    float GetReachTimeFromNow(float CurTime, bool bRunnerForce, bool bLog = false) const;
    float GetRelayExpectTimeFromNow(float CurTime, bool bRunnerForce, bool bLog = false) const;

    DEFENSE_STATE_TYPE Type = DEFENSE_STATE_TYPE::None;
    engine::Ref<DPlayer> Player;
    engine::Ref<DPlayer> Target;
    MBaseType Base = MBaseType::None;
    float StartTime = 0.0f;
    float ActionStartTime = 0.0f;
    float ReachTime = 0.0f;
    // The largest float when the expectation finds no relay.
    float RelayExpectTime = 0.0f;
    float FrontDelay = 0.0f;
    bool ThrowError = false;
    bool ThrowBound = false;
    bool Hold = false;
    bool Toss = false;
    bool CatcherStealThrow = false;
    bool ThrowTargetRunCatch = false;
    bool easyTo1B_SS_3B = false;
    bool easyTo1B_P = false;
    bool easyTo1B_Common = false;
    bool RunForTag = false;
    bool tagNeed = false;
    bool CancelDelay = false;
    bool PlayerOnRunningCatch = false;
    engine::Vector3 RunCatchMoveVector;
    float throwLRAngle = 0.0f;
    bool PlayerOnDivingCatch = false;
};

} // namespace Vark::Mechanism
