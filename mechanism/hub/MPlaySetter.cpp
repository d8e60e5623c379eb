/*
 * Applies play records to the local defence and offence: base reaches, runner moves, fielder runs,
 * throws, tags and formation moves. Each kind has an IsValid overload that bounds its fields and
 * an applier that calls it first and drops a refused record. The run and throw appliers set up
 * their managers before they start the action, and they put a record aside with
 * ReserveDefensePacket when its fielder does not hold the ball locally. A tag comes in separate
 * steps, where an action or cancel needs the cast before it.
 */
#include "mechanism/hub/MPlaySetter.h"

#include "app/Log.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/FIELD_FORMATION_BEHAVIOUR.h"
#include "mechanism/fielding/FIELD_FORMATION_EVENT.h"
#include "mechanism/fielding/defender/DActManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "tables/DThrowMotionInfoTBL.h"

#include <cmath>

namespace Vark::Mechanism {

using engine::Vector3;
using Role = E_PLAYER_POSITION;

namespace {

constexpr const char* kTag = "[MPlaySetter]";
// No play runs longer than this on the defence or offence clock, in either direction.
constexpr float kMaxTime = 600.0f;
// Every point of a play lies within this distance of home plate, on the ground plan.
constexpr float kMaxCoord = 200.0f;
constexpr float kMinHeight = -10.0f;
constexpr float kMaxHeight = 100.0f;
constexpr float kMaxThrowSpeed = 100.0f;
constexpr int kMaxMotion = 1000000;

// Times may be negative, down to -600, and both limits are included; isfinite keeps out NaN and
// infinity.
bool Time(float t) { return std::isfinite(t) && std::fabs(t) <= kMaxTime; }
bool Coord(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoord; }
bool Height(float y) { return std::isfinite(y) && y >= kMinHeight && y <= kMaxHeight; }
bool Fielder(Role role) { return role >= Role::ePP_P && role <= Role::ePP_RF; }
bool Runner(Role role) { return role >= Role::ePP_BATTER && role <= Role::ePP_RUNNER_3B; }
// Leaves out None and Juggle; the checks that permit them use their own range.
bool Base(MBaseType base) { return base >= MBaseType::Base1 && base <= MBaseType::BaseH; }
// The top is exclusive: 999999 passes and 1000000 does not.
bool Motion(int value) { return value >= 0 && value < kMaxMotion; }

// Logs the fault and returns false, so a check can refuse and leave in one statement.
bool Refuse(const char* kind, const char* fault) {
    Log::Error(kTag, "{0} record refused: {1}", kind, fault);
    return false;
}

DefenseManager* Defense() { return Instance::DEFENSE_MANAGER; }

} // namespace

// ---- checks ----

bool MPlaySetter::IsValid(const EventRunnerBaseReach& packet) {
    if (!Runner(packet.position)) return Refuse("Base reach", "runner out of range");
    // None passes here, but OnRunnerBaseReach then drops the record without a log entry.
    if (packet.reachBase < MBaseType::None || packet.reachBase > MBaseType::BaseH)
        return Refuse("Base reach", "base out of range");
    return true;
}

bool MPlaySetter::IsValid(const EventRunnerChangeToBase& packet) {
    if (!Runner(packet.position)) return Refuse("Change to base", "runner out of range");
    if (packet.runState < runDirection::None || packet.runState > runDirection::TOTAL)
        return Refuse("Change to base", "run direction out of range");
    if (!Coord(packet.attackPos.x) || !Coord(packet.attackPos.z) || !Height(packet.attackPos.y))
        return Refuse("Change to base", "position not finite or off the field");
    if (!Time(packet.eventTime) || !Time(packet.endTime)) return Refuse("Change to base", "time not finite or out of range");
    // The limits match the uint8_t that OnRunnerChangeToBase casts to: 255 survives the cast,
    // while 256 would turn into 0.
    if (packet.targetBase < 0 || packet.targetBase > 255) return Refuse("Change to base", "target out of range");
    return true;
}

bool MPlaySetter::IsValid(const EventDefenderRunToBase& packet) {
    if (!Fielder(packet.playerRole)) return Refuse("Run to base", "fielder out of range");
    if (!Base(packet.TargetBase)) return Refuse("Run to base", "base out of range");
    // Equal times pass, so a run of zero length is allowed; an end before the start is refused,
    // for example 2.0 to 1.5.
    if (!Time(packet.fStartTime) || !Time(packet.fEndTime) || packet.fEndTime < packet.fStartTime)
        return Refuse("Run to base", "times not finite or out of order");
    if (!Coord(packet.fStartPosX) || !Coord(packet.fStartPosZ) || !Coord(packet.fEndPosX) || !Coord(packet.fEndPosZ))
        return Refuse("Run to base", "position not finite or off the field");
    if (packet.MoveType < 0 || packet.MoveType > 1) return Refuse("Run to base", "move type out of range");
    return true;
}

bool MPlaySetter::IsValid(const EventDefenderThrow& packet) {
    if (!Fielder(packet.throwPlayerRole) || !Fielder(packet.throwTargetRole))
        return Refuse("Throw", "thrower or receiver out of range");
    // None and Juggle are both allowed, and Juggle picks its own path in OnDefenderThrow. Max is
    // tested on its own because the range alone could let it through.
    if (packet.targetBase < MBaseType::None || packet.targetBase > MBaseType::Juggle || packet.targetBase == MBaseType::Max)
        return Refuse("Throw", "target base out of range");
    const Vector3 p = packet.targetPosition;
    if (!Coord(p.x) || !Coord(p.z) || !Height(p.y)) return Refuse("Throw", "target not finite or off the field");
    if (!Time(packet.fThrowStartTime) || !Time(packet.fBallStartTime) || !Time(packet.fBallReachTime) ||
        !Time(packet.WaitTime))
        return Refuse("Throw", "time not finite or out of range");
    if (!std::isfinite(packet.fThrowAngle) || std::fabs(packet.fThrowAngle) > 90.0f)
        return Refuse("Throw", "angle not finite or out of range");
    if (!std::isfinite(packet.fThrowSpeed) || packet.fThrowSpeed < 0.0f || packet.fThrowSpeed > kMaxThrowSpeed)
        return Refuse("Throw", "speed not finite or out of range");
    if (!Motion(packet.motionParameter) || !Motion(packet.catchMotionParameter))
        return Refuse("Throw", "motion out of range");
    return true;
}

bool MPlaySetter::IsValid(const EventDefenderTag& packet) {
    if (!Fielder(packet.tagPlayer)) return Refuse("Tag", "fielder out of range");
    if (!Base(packet.tagBase)) return Refuse("Tag", "base out of range");
    if (packet.tagType < BASE_TAG_TYPE::None || packet.tagType > BASE_TAG_TYPE::Base_Tag_Cancel)
        return Refuse("Tag", "tag step out of range");
    // A tag may name no runner, so ePP_NONE is let past the Runner test.
    if (packet.tagTargetPlayer != Role::ePP_NONE && !Runner(packet.tagTargetPlayer))
        return Refuse("Tag", "runner out of range");
    if (!Time(packet.startTime) || !Time(packet.endTime)) return Refuse("Tag", "time not finite or out of range");
    if (!Motion(packet.motionParameter)) return Refuse("Tag", "motion out of range");
    return true;
}

bool MPlaySetter::IsValid(const EventFormationBehav& packet) {
    if (!Fielder(static_cast<Role>(packet.defenseRole))) return Refuse("Formation behaviour", "fielder out of range");
    if (packet.actionType > static_cast<uint8_t>(FIELD_FORMATION_BEHAVIOUR::Backup_OutField_Catch_Fail_Ball))
        return Refuse("Formation behaviour", "behaviour out of range");
    if (!Time(packet.startTime) || !Time(packet.endTime))
        return Refuse("Formation behaviour", "time not finite or out of range");
    if (!Coord(packet.posX) || !Coord(packet.posZ))
        return Refuse("Formation behaviour", "position not finite or off the field");
    return true;
}

// ---- appliers ----

void MPlaySetter::OnRunnerBaseReach(const EventRunnerBaseReach& packet) {
    if (!IsValid(packet)) return;
    Actor* actor = Instance::GetActor(packet.position);
    RunnerAI* runner = actor ? actor->aiRunner.get() : nullptr;
    if (!runner || packet.reachBase == MBaseType::None) return;
    // The base is recorded before the tests below, so it holds even when the model is left where
    // it is.
    runner->SetCurrentBase(packet.reachBase);
    if (runner->motion() && runner->motion()->onEndMotion) return;
    // The run state that goes with a base is the base's number plus 8, so a base numbered 1 is
    // compared with state 9. A runner in another state is not put on the base point, which would
    // pull the model away from where that state has it.
    const int onBase = static_cast<int>(packet.reachBase) + 8;
    if (static_cast<int>(runner->runState()) == onBase && actor->model)
        actor->model->SetPosition(Utility::GetBasePos(packet.reachBase), true);
}

void MPlaySetter::OnRunnerChangeToBase(const EventRunnerChangeToBase& packet) {
    if (!IsValid(packet)) return;
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense) return;
    const auto target = static_cast<uint8_t>(packet.targetBase);
    offense->ApplyChangeToBase(OChangeToBaseInfo(packet.position, packet.attackPos, packet.runState, target, 0,
                                                 packet.eventTime, packet.endTime));
}

void MPlaySetter::OnDefenderRunToBase(const EventDefenderRunToBase& packet) {
    if (!IsValid(packet)) return;
    DefenseManager* defense = Defense();
    if (!defense) return;
    // A record for a fielder without the ball is handed to ReserveDefensePacket before the holder
    // or the run manager is changed, so the run does not start now.
    if (packet.playerRole != defense->BallHavePlayer) {
        defense->ReserveDefensePacket(packet);
        return;
    }
    DPlayer* player = defense->GetDPlayer(packet.playerRole);
    if (!Instance::GetActor(packet.playerRole) || !player) return;
    defense->SetBallHavePlayer(packet.playerRole);
    defense->TIME_EXPECT_MANAGER()->ExpectTime_Simple(player);
    // The record carries ground positions as x and z, so the height is set to 0. This setup has to
    // come before RunToBase_Action, which takes no arguments and so depends on what is already
    // stored.
    defense->RUN_TO_BASE_MANAGER()->Setup_Detail(packet.playerRole, packet.TargetBase, packet.fStartTime, packet.fEndTime,
                                                 Vector3(packet.fStartPosX, 0.0f, packet.fStartPosZ),
                                                 Vector3(packet.fEndPosX, 0.0f, packet.fEndPosZ), packet.MoveType);
    defense->RunToBase_Action();
}

// Handles three forms: a juggle, a rounding throw and a normal throw. Each sets up the throw
// manager. The last two also plan the catch and go on to Throw_Action, while a juggle returns
// after Juggle_Action, with no catch plan and no formation event raised here.
void MPlaySetter::OnDefenderThrow(const EventDefenderThrow& packet) {
    if (!IsValid(packet)) return;
    DefenseManager* defense = Defense();
    if (!defense) return;
    if (packet.throwPlayerRole != defense->BallHavePlayer) {
        // The message says that the throw waits because the ball holder in the packet, {0},
        // differs from the local one, {1}.
        Log::Error(kTag, "송구 공 소유 선수가 패킷과 달라서 대기함 패킷 : {0}, 로컬 : {1}", packet.throwPlayerRole,
                   defense->BallHavePlayer);
        defense->ReserveDefensePacket(packet);
        return;
    }
    DThrowCatchManager* throwCatch = defense->THROW_CATCH_MANAGER();
    // Looks at the catch planned earlier, so it has to run before the setups below plan a new one
    // on the same manager. If that catch was a rounding, its player may still have the
    // RoundingReady act, which is removed here.
    if (throwCatch->SetupDone && throwCatch->Info.isRounding && throwCatch->Player())
        throwCatch->Player()->RemoveActAnimation("RoundingReady");
    DPlayer* thrower = defense->GetDPlayer(packet.throwPlayerRole);
    DPlayer* receiver = defense->GetDPlayer(packet.throwTargetRole);
    if (!Instance::GetActor(packet.throwPlayerRole) || !thrower || !receiver) return;
    defense->SetBallHavePlayer(packet.throwPlayerRole);
    DThrowManager* throwManager = defense->THROW_MANAGER();
    if (packet.targetBase == MBaseType::Juggle) {
        throwManager->Setup_Juggle(thrower, receiver, packet.fThrowStartTime);
        defense->Juggle_Action();
        return;
    }
    if (packet.isRounding) {
        throwManager->Setup_Rounding_Network(thrower, receiver, DThrowMotionInfoTBL::GetData(packet.motionParameter),
                                             packet.fThrowStartTime);
        // Has to follow Setup_Rounding_Network, because the catch is timed from the BallStartTime
        // in the throw manager's Info.
        throwCatch->Setup_Rounding(receiver, thrower, throwManager->Info.BallStartTime);
        defense->ACT_MANAGER()->RoundingReadyAct(throwManager->Time(), receiver, thrower);
    } else {
        defense->TIME_EXPECT_MANAGER()->ExpectTime_Simple(thrower);
        throwManager->Setup_By_Network(packet);
        throwCatch->Setup_By_Network(packet);
    }
    defense->Throw_Action();
    // Where this client's formation is its own (a pick-off: no hit, so the computing client sends
    // no formation moves), it answers the throw as the computing client's did when it decided it:
    // a pick-off throw as the hold began (the defence clock's zero), a few steps before it came
    // here; a cover planned from its arrival would end after the catch and never be played.
    DFieldFormationManager* formation = defense->FIELD_FORMATION_MANAGER();
    // A rounding throw raises no event here, nor does a throw while Set_Behaviour_ByHost is set.
    // With the defence clock at 0.4, a throw with Hold raises Throw_Decision at 0 and one without
    // it at 0.4.
    if (!packet.isRounding && !formation->Set_Behaviour_ByHost)
        formation->OnEvent(FIELD_FORMATION_EVENT::Throw_Decision, throwManager->Info.Hold ? 0.0f : defense->CurTime);
}

void MPlaySetter::OnDefenderTag(const EventDefenderTag& packet) {
    if (!IsValid(packet)) return;
    DefenseManager* defense = Defense();
    DPlayer* defender = defense ? defense->GetDPlayer(packet.tagPlayer) : nullptr;
    if (!defender) return;
    DTagManager* tag = defense->TAG_MANAGER();
    // True when this defender has a tag that was set up and is not finished. The action and cancel
    // steps depend on it, so they do nothing without a cast. The first action sets PlayDone, so a
    // second one, or a cancel after it, finds false here and is skipped.
    const bool ownPendingTag = tag->SetupDone && !tag->PlayDone && tag->Player() == defender;
    switch (packet.tagType) {
    case BASE_TAG_TYPE::Base_Tag_Cast:
        // A cast does not ask for ownPendingTag, so it sets up a new tag even when another
        // defender's is still pending. The setup comes before TagCastAct, which is given the
        // manager's Info.
        tag->Setup_By_Network(defender, packet.tagBase, packet.tagTargetPlayer, packet.startTime, packet.endTime,
                              packet.motionParameter);
        defense->ACT_MANAGER()->TagCastAct(&tag->Info);
        AIFunc::SetRunnerReachMotion(packet.tagBase);
        break;
    case BASE_TAG_TYPE::Base_Tag_Action:
        if (!ownPendingTag) break;
        defense->ACT_MANAGER()->TagAct(&tag->Info);
        // Marks the tag as finished, which closes it to later action and cancel steps.
        tag->PlayDone = true;
        defender->SetState(DEFENSE_STATE_TYPE::HaveBall);
        break;
    case BASE_TAG_TYPE::Base_Tag_Cancel:
        if (!ownPendingTag) break;
        tag->PlayDone = true;
        defender->SetState(DEFENSE_STATE_TYPE::HaveBall);
        // Besides finishing the tag as the action step does, a cancel ends the catch delay at the
        // current defence time and reports Tag_End_Act to the formation.
        defender->SetCatchDelayEndTime(defense->CurTime);
        defender->SetParameter("CatchEndType", 3);
        defense->FIELD_FORMATION_MANAGER()->OnEventPlayer(FIELD_FORMATION_EVENT::Tag_End_Act, defender, MBaseType::None,
                                                          0.0f);
        break;
    // BASE_TAG_TYPE::None passes IsValid and ends here with nothing changed.
    default: break;
    }
}

void MPlaySetter::OnDefenderFormationBehaviour(const EventFormationBehav& packet) {
    if (!IsValid(packet)) return;
    // Unlike a run or a throw, a formation record does not depend on who holds the ball: it is
    // passed on at once, or dropped when there is no defence manager.
    if (DefenseManager* defense = Defense()) defense->FIELD_FORMATION_MANAGER()->RecieveFormationBehaviour(packet);
}

} // namespace Vark::Mechanism
