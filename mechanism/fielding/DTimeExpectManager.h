#pragma once
// Vark::Mechanism::DTimeExpectManager: for the fielder who holds the ball or is about to, how and
// when the defence can get the ball to each target (first, second, third base, home plate and the
// relay man), and which target to play.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/running/MBaseType.h"

#include <array>
#include <limits>

namespace Vark::Mechanism {

class DPlayer;
class DefenseManager;

class DTimeExpectFunc {
public:
    DTimeExpectFunc() = delete;

    static void CalcPlayerDefenseStartTime(const DPlayer* player, float CurTime, float& startTime,
                                           float& startTimeNoDelay);
    static engine::Vector3 CalcPlayerDefenseStartPos(const DPlayer* player);
    static engine::Vector3 GetDefenseTargetPos(const DPlayer* baseOwner, MBaseType base);
    static float GetBaseCoverTime(MBaseType base, float CurTime, engine::Vector3 ownerPos, engine::Vector3 target);
    // An easy throw to first: the batter-runner is far enough and slow enough for the slow motion m.
    static bool EasyThrowCheck(const DPlayer* thrower, MBaseType base, float CurTime, float throwStart,
                               float motionTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                               float& throwTime, float& totalTime);
};

class DTimeExpectManager {
public:
    explicit DTimeExpectManager(DefenseManager* cm);

    void Reset();
    void ExpectTime_Simple(DPlayer* player);
    void ExpectTime_PerBase(DBaseDefenseTimeInfo& plan, DPlayer* player, MBaseType base, float startTime,
                            float startTimeNoDelay, engine::Vector3 startPos, bool fromRelay);
    DBaseDefenseTimeInfo* GetExpectDefense(MBaseType base);
    const DBaseDefenseTimeInfo* GetExpectDefense(MBaseType base) const;
    float GetExpectTime(MBaseType base) const;
    // Seconds from now until the defence can have the ball at the base; the largest float while
    // no plan reaches it.
    float GetExpectTimeFromNow(MBaseType base, bool runnerForce) const;
    DBaseDefenseTimeInfo* SelectBestDefense_Situation(bool userControl, MBaseType userBase, bool errorCheck);
    DBaseDefenseTimeInfo* SelectBestDefense_General();
    void CheckBestDefenseBase(MBaseType base, MBaseType& candidate, bool runnerForce);
    bool CheckWaitForFakeRunning() const;
    bool CheckOnlyRunnerToHomeThrow() const;
    bool CheckOnlyRunnerTag(MBaseType& base) const;
    bool ExpectTime_BaseOwner(DBaseDefenseTimeInfo& plan, MBaseType base, float startTime);
    bool Setup_ExpectTime_Throw(DBaseDefenseTimeInfo& plan, engine::Vector3 startPos, engine::Vector3 target,
                                float startTime, float startTimeNoDelay, float ownerTime);
    void Setup_ExpectTime_Toss(DBaseDefenseTimeInfo& plan, engine::Vector3 startPos, engine::Vector3 target,
                               float startTime, float dist, float ownerTime);
    bool Setup_ExpectTime_Throw_ToRelay(DBaseDefenseTimeInfo& plan, const DBaseDefenseTimeInfo& relay,
                                        MBaseType targetBase, engine::Vector3 target);
    void Setup_ExpectTime_RuntoBase(DBaseDefenseTimeInfo& plan, float arrival);
    void Update(float) {}

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    std::array<DBaseDefenseTimeInfo, 6> TimeExpectPerBase;
    MBaseType BestDefense = MBaseType::None;
    float StartTime = std::numeric_limits<float>::max();
    bool b21Double = false;
    bool b41Double = false;
    bool SetupDouble = false;
    engine::Ref<DPlayer> SetupDoubleThrower;
    float tightTargetMargin = 0.0f;
    // Totals of the two double plays found by the last situation choice (seconds from now).
    float double21Total = std::numeric_limits<float>::max();
    float double41Total = std::numeric_limits<float>::max();

private:
    // Seconds from now until the plan of the base has the ball there; the largest float without one.
    float PlanFromNow(MBaseType base, bool runnerForce, float now) const;
    // The steps of the situation choice, in their order; each sets BestDefense when it chooses.
    DBaseDefenseTimeInfo* SelectUserTag(MBaseType userBase, float now);
    DBaseDefenseTimeInfo* SelectOutAtFirst(float now);
    DBaseDefenseTimeInfo* SelectDoublePlay(float now);
    bool FindDoublePlay(MBaseType lead, float now, float& total) const;
    DBaseDefenseTimeInfo* SelectLastRunnerPlay(float now);
};

} // namespace Vark::Mechanism
