// OffenseManager: the change-to-base records between the two clients of a network match: what
// the controlling client sends, and how the other applies a received record and catches up in
// time with the sender's runner.
#include "engine/core/Log.h"
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "tables/RunnerMotionConstTBL.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vark::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

int Value(MBaseType base) { return static_cast<int>(base); }

void SendRecord(const OChangeToBaseInfo& info) {
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER) callbacks->OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(info);
}

engine::Vector3 ModelPos(const RunnerAI& runner) {
    return runner.model() ? runner.model()->GetPosition() : engine::Vector3();
}

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsForward(runDirection state) { return state >= runDirection::RunTo1B && state <= runDirection::RunToH; }

bool IsReturn(runDirection state) { return state >= runDirection::Return1B && state <= runDirection::Return3B; }

// The states a plain state-change record may carry.
bool IsSyncedState(int state) {
    switch (static_cast<runnerState>(state)) {
    case runnerState::returnbase:
    case runnerState::hold:
    case runnerState::halfway:
    case runnerState::halfway_return:
    case runnerState::tagup: return true;
    default: return false;
    }
}

} // namespace

const char* OChangeToBaseInfo::ReceiveFault() const {
    const int role = static_cast<int>(runnerRole);
    if (role < 10 || role > 13) return "runner index out of range";
    if (!Finite(runnerPos)) return "position not finite";
    if (!std::isfinite(eventTime) || !std::isfinite(endTime)) return "time not finite";
    const int state = static_cast<int>(runState);
    if (runState == runDirection::TOTAL) return IsSyncedState(targetBase) ? nullptr : "state not synced";
    if (state < 1 || state > 7) return "run direction out of range";
    if (targetBase == ODefine::RUN_PACKET_RESERVE_SETUP_VALUE) return nullptr;
    const int base = targetBase > ODefine::RUN_PACKET_CURVE_SETUP_VALUE
                         ? targetBase - ODefine::RUN_PACKET_CURVE_SETUP_VALUE
                         : targetBase;
    return base >= 1 && base <= 4 ? nullptr : "target base out of range";
}

// Sending.

void OffenseManager::SetRunnerState(RunnerAI* runner, runnerState state) {
    if (!runner || !runner->GetActor()) return;
    runner->SetRunnerState(state, 0.0f, false);
    if (!IsMyClientControl()) return;
    const auto value = static_cast<uint8_t>(state);
    SendRecord(OChangeToBaseInfo(runner->playerRole(), ModelPos(*runner), runDirection::TOTAL, value, value, curTime,
                                 runner->GetStateEndTime(curTime)));
}

void OffenseManager::SetChangeToBase(Role position, bool, MBaseType targetBase, MBaseType pathStartBase,
                                     bool bNoPacket) {
    const Actor* actor = Instance::GetActor(position);
    RunnerAI* runner = actor ? actor->aiRunner.get() : nullptr;
    if (!actor || !actor->model || !runner) return;
    int target = Value(targetBase);
    if (runner->GetIsCurve()) target += ODefine::RUN_PACKET_CURVE_SETUP_VALUE;
    if (bNoPacket) return;
    SendRecord(OChangeToBaseInfo(position, ModelPos(*runner), runner->runState(), static_cast<uint8_t>(target),
                                 static_cast<uint8_t>(Value(pathStartBase)), curTime, runner->GetStateEndTime(curTime)));
}

void OffenseManager::SetReserveNextBaseRun(RunnerAI* runner) {
    if (!IsMyClientControl() || !runner || !runner->GetActor()) return;
    const uint8_t value = ODefine::RUN_PACKET_RESERVE_SETUP_VALUE;
    SendRecord(OChangeToBaseInfo(runner->playerRole(), ModelPos(*runner), runner->runState(), value, value, curTime,
                                 runner->GetStateEndTime(curTime)));
}

// Receiving.

bool OffenseManager::ApplyChangeToBase(const OChangeToBaseInfo& record) {
    if (const char* fault = record.ReceiveFault()) {
        engine::Log::Error(std::string("Change to base record dropped: ") + fault + " (runner " +
                           std::to_string(static_cast<int>(record.runnerRole)) + ", run " +
                           std::to_string(static_cast<int>(record.runState)) + ", target " +
                           std::to_string(static_cast<int>(record.targetBase)) + ")");
        return false;
    }
    const Actor* actor = Instance::GetActor(record.runnerRole);
    RunnerAI* runner = actor ? actor->aiRunner.get() : nullptr;
    if (!runner) return true;
    if (record.runState != runDirection::TOTAL) {
        int target = record.targetBase;
        const bool curved = target > ODefine::RUN_PACKET_CURVE_SETUP_VALUE;
        if (curved) target -= ODefine::RUN_PACKET_CURVE_SETUP_VALUE;
        if (target == ODefine::RUN_PACKET_RESERVE_SETUP_VALUE)
            SetBaseRun_Network_Reserve(record.runnerRole);
        else
            SetBaseRun_Network(record.runnerRole, record.runState, record.runnerPos, static_cast<MBaseType>(target),
                               record.eventTime, record.endTime, curved);
    } else if (const auto state = static_cast<runnerState>(record.targetBase); state == runnerState::hold) {
        // A runner held to his base by a pick-off throw goes back from where the sender's stood,
        // the time since the sender's record already spent, and is recorded as heading back to
        // it, as the sender records him: the fielders' cover of that base follows him.
        if (ActorObject* body = runner->model()) body->SetPosition(record.runnerPos, false);
        runner->SetRunnerState(state, 0.0f, false);
        runner->SetTime(std::max(0.0f, curTime - record.eventTime));
        SetAheadBaseRunner(runner->playerRole(), runner->targetBase(), false, false);
    } else {
        SetRunnerState(runner, state);
    }
    runner->RecordRunnerInfo(record.eventTime);
    return true;
}

void OffenseManager::SetBaseRun_Network_Reserve(Role eType) {
    RunnerAI* runner = GetRunner(eType);
    if (!runner || !runner->motion()) return;
    runner->motion()->SetReachMotion(runner_reach::none, false, false);
    runner->motion()->reachmotionDist = RunnerMotionConstTBL::GetData(RunnerMotionConstType::AIOverrunCheckFadeTime);
}

void OffenseManager::SetBaseRun_Network(Role eType, runDirection runState, engine::Vector3 pos, MBaseType targetBase,
                                        float eventTime, float endTime, bool bCurveMode) {
    RunnerAI* runner = GetRunner(eType);
    if (!runner) return;
    const int target = Value(targetBase);
    if (target < 1 || target > 4 || !Finite(pos) || !std::isfinite(eventTime) || !std::isfinite(endTime)) {
        engine::Log::Error("Received run order dropped: target " + std::to_string(target) + " or its times unusable");
        return;
    }
    if (!IsForward(runState) && !IsReturn(runState)) return;
    if (runner->motion()) AniParamFunc::ClearTriggers(runner->GetActor());
    ActorObject* body = runner->model();
    runner->SetAdvanceRun(Value(runner->currentBase()) < target);
    runner->SetTargetBase(targetBase, false);
    runner->SetRunDirection(runState);
    if (IsForward(runState)) {
        if (Value(runner->targetBase()) < target) {
            // Still on his way to an earlier base: he arrives there at once where the sender's
            // runner was, and runs on with the time since the sender's order already spent.
            runner->SetStopMove();
            if (body) body->SetPosition(pos, false);
            runner->SetCurveMove_Network(bCurveMode);
            runner->SetRunnerState(runnerState::reach, 0.0f, true);
            runner->SetRunnerState(runnerState::run, curTime - eventTime, true);
        } else {
            runner->SetCurveMove_Network(bCurveMode);
            runner->SetRunnerState(runnerState::run, 0.0f, true);
        }
    } else if (runner->currState() == runnerState::lead) {
        SetAheadBaseRunner(runner->playerRole(), runner->targetBase(), false, false);
        if (body) body->SetPosition(pos, false);
        runner->SetRunnerState(runnerState::run, 0.0f, true);
    } else if (runner->currState() == runnerState::halfway || runner->currState() == runnerState::halfway_return) {
        runner->SetRunnerState(runnerState::halfway_return, 0.0f, true);
    } else {
        SetAheadBaseRunner(runner->playerRole(), runner->targetBase(), false, false);
        if (body) body->SetPosition(pos, false);
        runner->SetRunnerState(runnerState::turn, 0.0f, true);
    }
    CalibrateToSender(*runner, eventTime, endTime);
}

// The runner's state end time E is compared with the sender's. When the sender has already
// finished (also exactly now), the runner finishes at the next step. Otherwise his elapsed time
// is stretched by (E - now) / (endTime - now), at most by MultiCalibTime_Max; under the cap his
// elapsed time is also set so that at the sender's end time it equals the sender's duration.
void OffenseManager::CalibrateToSender(RunnerAI& runner, float eventTime, float endTime) {
    const float now = curTime;
    runner.SetMultiSync(1.0f, 0.0f);
    runner.SetSync(true);
    const float E = runner.GetStateEndTime(now);
    if (now >= endTime) {
        runner.SetTime((E - runner.stateTime()) + (now - endTime));
        return;
    }
    const float ratio = (E - now) / (endTime - now);
    float factor = std::max(ratio, 1.0f);
    if (ratio > ODefine::MultiCalibTime_Max) {
        factor = ODefine::MultiCalibTime_Max;
        runner.SetMultiSync(factor, endTime);
        runner.SetTime((endTime - eventTime) - factor * (endTime - now));
    } else {
        runner.SetMultiSync(factor, endTime);
    }
    runner.SetSync(false);
}

} // namespace Vark::Mechanism
