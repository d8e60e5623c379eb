#pragma once
// Vark::Mechanism::OffenseManager: the offence half of the play mechanics: the four runner slots
// (0 the batter-runner, 1 to 3 the runners who began on first to third), the on-base, running-to
// and judge-wait tables, the offence clock and the one pending timed runner decision. The
// runners belong to their actors; the slots only refer to them.
#include "engine/core/Vector3.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/RunnerDecisionType.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/running/runnerIndex.h"
#include "mechanism/running/runnerState.h"
#include "mechanism/running/runner_reach.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <array>

namespace Vark::Mechanism {

class RunnerAI;
struct OChangeToBaseInfo;

class OffenseManager {
public:
    void Initialize();
    void Reset(bool bTurnEnd);
    void OUpdate(bool bFixed);
    void StartTimer() { curTime = 0.0f; }
    // A new call replaces a pending decision; it fires in the first step past curTime + fTime.
    void SetHitRunningDecisionType(RunnerDecisionType _decisionType, float fTime);
    void OnExpectRunnerState();
    void OnCatchRunnerState(bool bSuccessCatch);
    void SetStealScene(bool value) { isStealScene = value; }
    void SetTagupScene(bool value) { isTagupScene = value; }
    void SetIsCatch(bool value) { isCatch = value; }

    // Into the slot of his role (10 to 13), registered on his start base.
    void SetRunner(RunnerAI* runner);
    RunnerAI* GetRunner(runnerIndex index) const;
    // By slot index 0 to 3; none outside.
    RunnerAI* GetRunner(int index) const {
        return index >= 0 && index < static_cast<int>(runnerAI.size()) ? runnerAI[static_cast<size_t>(index)] : nullptr;
    }
    RunnerAI* GetRunner(E_PLAYER_POSITION position) const;
    // Roles 10 to 13: the runner's actor loses its role and is hidden, and the slot is emptied.
    void DestroyRunner(E_PLAYER_POSITION position);
    void ClearRunner(bool includeBatter);
    void DeactiveRunner() {}
    void RefreshRunnerRole(E_PLAYER_POSITION src, E_PLAYER_POSITION dst, bool isOut);

    void SetBaseRun(RunnerAI* runner, MBaseType targetBase, runner_reach motion, bool bNoPacket);
    void SetBaseRun(runnerIndex index, MBaseType targetBase, runner_reach motion, bool bNoPacket);
    void SetBaseRun(E_PLAYER_POSITION position, MBaseType targetBase, runner_reach motion, bool bNoPacket);
    void SetBaseReturnRun_OnLead(RunnerAI* runner);
    void SetRunnerState(RunnerAI* runner, runnerState state);
    // Change-to-base records to the other client.
    void SetChangeToBase(E_PLAYER_POSITION position, bool isReserve, MBaseType targetBase, MBaseType pathStartBase,
                         bool bNoPacket);
    void SetReserveNextBaseRun(RunnerAI* runner);
    // A record received from the other client: checked, then applied to the runner of its role
    // and taken as his rewind record at its event time. False, with a logged error, for a record
    // that cannot be applied; a record for a role without runner is dropped silently.
    bool ApplyChangeToBase(const OChangeToBaseInfo& record);
    // A received run order: the runner takes it and catches up so that he ends his move at the
    // sender's end time.
    void SetBaseRun_Network(E_PLAYER_POSITION eType, runDirection runState, engine::Vector3 pos, MBaseType targetBase,
                            float eventTime, float endTime, bool bCurveMode);
    // A received run-through: the runner will not stop at his target.
    void SetBaseRun_Network_Reserve(E_PLAYER_POSITION eType);
    void SetupRunnerMustReturn();
    void SetReturnRunner(RunnerAI* runner, bool isTagup);
    void SetReturnRunner(bool isTagup);
    void SetEnableRun(bool isEnable, E_PLAYER_POSITION position);
    void SetCatchHold(bool isEnable, E_PLAYER_POSITION position);
    void SetRunnerCatchHold(bool bActive, runnerIndex index);
    void SetEnableRun_Throw(E_PLAYER_POSITION playerRole, MBaseType targetBase);
    void SetOverrunCheckHurry();
    bool ForceBackRun_PrevRunner(E_PLAYER_POSITION position, MBaseType targetBase);

    void SetOnBaseRunner(MBaseType targetBase, E_PLAYER_POSITION position, bool isIgnore, bool isReg);
    E_PLAYER_POSITION GetOnBaseRunner(MBaseType targetBase) const;
    void SetAheadBaseRunner(E_PLAYER_POSITION position, MBaseType targetBase, bool isInit, bool isReturn);
    E_PLAYER_POSITION GetRunnerAheadToBase(MBaseType targetBase) const;
    E_PLAYER_POSITION GetRunnerAheadToBase(int targetBase) const;
    // The base index 0 to 3 at which the role is recorded as running; -1 if nowhere.
    int GetRunnerAheadToBase(E_PLAYER_POSITION position) const;
    // The runner recorded as running to the base; for home the one recorded as running home;
    // none for a target beyond home.
    RunnerAI* GetRunnerAIAheadToBase(MBaseType targetBase) const;
    RunnerAI* GetRunnerByCurrentTargetBase(MBaseType currBase, bool isJudge) const;
    RunnerAI* GetRunnerByCurrentTargetBase(int currBase, bool isJudge) const;
    RunnerAI* GetNextBasePlayer(MBaseType nextBase) const;
    void SetJudgewaitScoreRunner(E_PLAYER_POSITION addPosition);
    // -1 clears all four.
    void ResetJudgewaitScoreRunner(int index);
    E_PLAYER_POSITION GetJudgewaitScoreRunner(int index) const;

    void OnBunt(bool bBunt);
    void OnWildPitchRunnerState();
    void OnHitRunnerState(bool bFoul);
    void RunnerRecord();
    void OnRewind();
    void OnOut(RunnerAI* runner, bool isFlyOut);
    void OnSafe(RunnerAI* runner);
    // The delayed calls "offense_OnHit" and "offense_OnRun".
    void OnHit();
    void OnRun();

    bool IsAIControl() const;
    bool IsPlayerControl() const;
    bool IsReplayRecording() const;
    bool IsMyClientControl() const;

    float curTime = 0.0f;
    int currOutCount = 0;
    bool isCatch = false;
    bool isStealScene = false;
    bool isTagupScene = false;
    // The ground-rule double of the play was awarded; the turn may end only after it.
    bool isGroundDoubleAwarded = false;
    bool decisionSetup = false;
    float decisionTime = -1.0f;
    RunnerDecisionType decisionType = RunnerDecisionType::none;
    // The batter's and the runners' logic by slot; each owned by its actor.
    std::array<RunnerAI*, 4> runnerAI{};
    std::array<E_PLAYER_POSITION, 4> JudgewaitScoreRunner{};
    std::array<E_PLAYER_POSITION, 4> onBaseRunner{};
    std::array<E_PLAYER_POSITION, 4> aheadBaseRunner{};

private:
    // Completes or drops the runs waiting for the batter-runner's judgement after an out.
    void SettlePendingRuns(const RunnerAI& runner, bool forcedOrFly, int outs);
    // A batter put out on his way to first stops there with the out motion.
    void StopBatterOutBeforeFirst(RunnerAI& runner);
    // Sets the catch-up of a runner who took a received order at the current clock.
    void CalibrateToSender(RunnerAI& runner, float eventTime, float endTime);
};

} // namespace Vark::Mechanism
