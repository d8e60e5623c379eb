/*
 * Clears a play record and turns its stored times into seconds left. ReachTime counts from
 * StartTime, while RelayExpectTime is already a defence-clock time.
 */
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"

#include "mechanism/fielding/DDefine.h"

namespace Vark::Mechanism {

void DBaseDefenseTimeInfo::Init() {
    Type = DEFENSE_STATE_TYPE::None;
    throwLRAngle = 0.0f;
    Player = nullptr;
    Target = nullptr;
    Base = MBaseType::None;
    StartTime = 0.0f;
    ActionStartTime = 0.0f;
    ReachTime = 0.0f;
    RelayExpectTime = 0.0f;
    FrontDelay = 0.0f;
    ThrowError = false;
    ThrowBound = false;
    Hold = false;
    Toss = false;
    CatcherStealThrow = false;
    ThrowTargetRunCatch = false;
    easyTo1B_SS_3B = false;
    easyTo1B_P = false;
    easyTo1B_Common = false;
    RunForTag = false;
    tagNeed = false;
    CancelDelay = false;
}

// The overload without an argument returns the bare duration instead, so the two are not
// interchangeable.
float DBaseDefenseTimeInfo::GetReachTime(float) const { return StartTime + ReachTime; }

namespace {

float TagReady(bool bRunnerForce, DEFENSE_STATE_TYPE type) {
    return bRunnerForce || type == DEFENSE_STATE_TYPE::Tag ? 0.0f : DDefine::Default_Tag_Ready_Time;
}

} // namespace

float DBaseDefenseTimeInfo::GetReachTimeFromNow(float CurTime, bool bRunnerForce, bool) const {
    // With StartTime 10, ReachTime 2 and CurTime 11 this gives 1 second, or 1.45 when an unforced
    // runner must still be tagged. It turns negative once the time has passed.
    return StartTime + ReachTime - CurTime + TagReady(bRunnerForce, Type);
}

float DBaseDefenseTimeInfo::GetRelayExpectTimeFromNow(float CurTime, bool bRunnerForce, bool) const {
    return RelayExpectTime - CurTime + TagReady(bRunnerForce, Type);
}

} // namespace Vark::Mechanism
