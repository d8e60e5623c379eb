/*
 * Turns the events of a play into orders for the fielders who cover, back up, relay or react.
 * OnEvent settles who owns which base, then the deciding client adds a behaviour per fielder;
 * adding one sets the cover level of his base and reserves what comes next. Update promotes
 * reservations whose time has come, sends and plays the current records through the act builder,
 * and on the receiving client plays the records that arrived. Behaviours are kept by defence role
 * in three tables, current, reserved and local. A base owner has to be set before his cover is
 * added, since the follow-up rules find the base through its owner.
 */
#include "mechanism/fielding/DFieldFormationManager.h"

#include "ball/BallBounceItem.h"
#include "ball/BallPhysics.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "mechanism/ActorObject.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DFieldFormationFunction.h"
#include "mechanism/fielding/DFormationPlayState.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/defender/DActManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/DefenseFormationTBL.h"

#include <algorithm>
#include <limits>

namespace Vark::Mechanism {

using engine::Vector3;
using Behav = FIELD_FORMATION_BEHAVIOUR;
using Ev = FIELD_FORMATION_EVENT;
using Level = DEFENSE_BASE_COVER_LEVEL;
using Role = E_PLAYER_POSITION;
namespace FP = FormationPlay;

namespace {

// The order decides ties between two bases of one owner. CoverToughBases replaces a fielder's
// behaviour at each base it gives him, so the last base walked, first, wins over home.
constexpr MBaseType kBasesHomeFirst[] = {MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2, MBaseType::Base1};
// OnThrowBallStart keeps the last base that passes its test, so in this order home is preferred to
// third; RecheckBaseOwner keeps the first of two equally near bases.
constexpr MBaseType kBasesFirstHome[] = {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH};

Role RoleOf(const DPlayer* player) { return player ? player->DefenseRole() : Role::ePP_NONE; }

Behav KindOf(const DFieldFormationBehaviour* behav) { return behav ? behav->actionType : Behav::None; }

// A range test on the enumeration: a kind inserted between the two bounds counts as an end act,
// and one moved outside them stops waiting for its start in PlayAct_Local.
bool IsEndAct(Behav kind) { return kind >= Behav::Hit_Catch_End_Act && kind <= Behav::LoseBall_Catch_End_Act; }

bool IsBase(MBaseType base) { return base >= MBaseType::Base1 && base <= MBaseType::BaseH; }

const InfoContainer* Info() { return Instance::INFO_CONTAINER; }

HITBALL_CATCH_TYPE CatchType() {
    const InfoContainer* info = Info();
    return info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
}

bool RunnerOn(Role role) { return Instance::GetRunner(role) != nullptr; }

bool RunnerOnSecondOrThird() { return RunnerOn(Role::ePP_RUNNER_2B) || RunnerOn(Role::ePP_RUNNER_3B); }

bool IsOutfieldFlyOrHit(HITBALL_CATCH_TYPE type) {
    switch (type) {
    case HITBALL_CATCH_TYPE::EasyOutfieldFly_Short:
    case HITBALL_CATCH_TYPE::EasyOutfieldFly_Long:
    case HITBALL_CATCH_TYPE::HardOutfieldFly:
    case HITBALL_CATCH_TYPE::OutfieldHit_Short:
    case HITBALL_CATCH_TYPE::OutfieldHit_Long: return true;
    default: return false;
    }
}

bool IsInfieldBall(HITBALL_CATCH_TYPE type) {
    switch (type) {
    case HITBALL_CATCH_TYPE::EasyInfieldFly:
    case HITBALL_CATCH_TYPE::HardInfieldFly:
    case HITBALL_CATCH_TYPE::InfieldLineDrive:
    case HITBALL_CATCH_TYPE::EasyInfieldGround:
    case HITBALL_CATCH_TYPE::HardInfieldGround:
    case HITBALL_CATCH_TYPE::InfieldGroundHit: return true;
    default: return false;
    }
}

// Gives the field origin for a null player, so an event handler can build the arguments first and
// let AddFormationBehaviour drop the order for a fielder who is not there.
Vector3 Foot(const DPlayer* player) { return player ? player->GetFootStepPos() : Vector3(); }

// Folds no ball, no first arc and an unused arc into one null, so the caller has a single pointer
// to test.
const BallBounceItem* FirstArc(const BallPhysics* ball) {
    const BallBounceItem* arc = ball ? ball->GetBallBounceItem(0) : nullptr;
    return arc && arc->IsUsed ? arc : nullptr;
}

// On the ground at the mound's distance along z; the point an infielder's end act is aimed at when
// no runner matters more.
const Vector3 kMound(0.0f, 0.0f, DDefine::Mound_Dist);

} // namespace

// ---- tables and scheduling ----

bool DFieldFormationManager::IsFormationHost() const {
    // A replay counts as deciding too, even when the client does not control the defence. Without
    // a manager the answer is false.
    return dManager && (dManager->IsMyClientControl() || dManager->IsReplayPlaying());
}

float DFieldFormationManager::Now() const { return dManager ? dManager->CurTime : 0.0f; }

DPlayer* DFieldFormationManager::Fielder(Role role) const { return dManager ? dManager->GetDPlayer(role) : nullptr; }

// Gives the fielder a new current behaviour. A null player is ignored, and None just clears what
// he had. The record is stored here and played later by PlayAct, so an order replaced before the
// next PlayAct is neither sent nor played.
void DFieldFormationManager::AddFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, Vector3 targetPos,
                                                   float startTime, int parameter) {
    if (HostGateClosed() || !player) return;
    const Role role = RoleOf(player);
    // Both tables are emptied before the new record goes in: a reservation left from the old
    // behaviour would otherwise replace the new one when its time came, and ReserveIdle would find
    // it and hold back.
    PlayerBehaviour.Remove(role);
    ReservePlayerBehaviour.Remove(role);
    if (action == Behav::None) return;
    auto behav = std::make_shared<DFieldFormationBehaviour>(player, action, targetPos, startTime, parameter);
    PlayerBehaviour.Set(role, behav);
    // The stored record itself is passed, so an end time changed by the follow-up rules, as for
    // LoseBall_CatchAct, is the one later sent and played.
    OnAfterBehavSetup(*behav);
}

// Holds one waiting behaviour per role; a second call replaces the first, and None clears it.
// Nothing follows from a reservation until Update promotes it through AddFormationBehaviour, which
// applies the follow-up rules at that point.
void DFieldFormationManager::ReserveFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action,
                                                       Vector3 targetPos, float startTime) {
    if (HostGateClosed() || !player) return;
    const Role role = RoleOf(player);
    ReservePlayerBehaviour.Remove(role);
    if (action == Behav::None) return;
    ReservePlayerBehaviour.Set(role, std::make_shared<DFieldFormationBehaviour>(player, action, targetPos, startTime, -1));
}

// Skips the host gate, the follow-up rules and the sending: each client that calls it plays the
// act for itself. Unlike the two methods above, None leaves the table as it was.
void DFieldFormationManager::AddLocalBeahviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, Vector3 targetPos,
                                               float startTime) {
    if (action == Behav::None || !player) return;
    LocalPlayerBehaviour.Set(RoleOf(player),
                             std::make_shared<DFieldFormationBehaviour>(player, action, targetPos, startTime, -1));
}

// Sets a limit after which the fielder's reservation may not begin. With a limit of 5.0, a start
// at 5.5 is removed here; a start at 4.8 stays and is promoted by a step at 4.9, but dropped if
// the first step past it comes at 5.1.
void DFieldFormationManager::RemoveReserveFormationBehaviour(DPlayer* player, float fTime, bool noUpdate) {
    if (HostGateClosed() || !player) return;
    // A reservation already due gets its chance before the limit is set. The lookup has to follow
    // this call, because Update may remove the entry or put another in its place. The player
    // narrows the promotion only; the rest of Update runs for the whole defence.
    if (!noUpdate) Update(Now(), player);
    const Role role = RoleOf(player);
    Behaviour* reserved = ReservePlayerBehaviour.Get(role);
    if (!reserved || !*reserved) return;
    (*reserved)->NeverPlayAfter = fTime;
    if (fTime < (*reserved)->startTime) ReservePlayerBehaviour.Remove(role);
}

// Works on the local table, where the end acts wait, and not on the reserved one. The record stays
// in place but is marked as played, so PlayAct_Local passes over it; other local kinds are left
// alone.
void DFieldFormationManager::RemoveReserveCatchEndBehaviour(DPlayer* player) {
    if (DFieldFormationBehaviour* local = GetLocalFormationBehaviour(player); local && IsEndAct(local->actionType))
        local->needPlayAction = false;
}

// The pointer is borrowed from the table. Adding a behaviour for the same role drops the table's
// hold on the record, so a caller copies the kind and times it needs before giving the fielder a
// new order.
DFieldFormationBehaviour* DFieldFormationManager::GetFormationBehaviour(const DPlayer* player) const {
    const Behaviour* behav = player ? PlayerBehaviour.Get(RoleOf(player)) : nullptr;
    return behav ? behav->get() : nullptr;
}

DFieldFormationBehaviour* DFieldFormationManager::GetLocalFormationBehaviour(const DPlayer* player) const {
    const Behaviour* behav = player ? LocalPlayerBehaviour.Get(RoleOf(player)) : nullptr;
    return behav ? behav->get() : nullptr;
}

DFieldFormationBehaviour* DFieldFormationManager::GetReserveFormationBehaviour(const DPlayer* player) const {
    const Behaviour* behav = player ? ReservePlayerBehaviour.Get(RoleOf(player)) : nullptr;
    return behav ? behav->get() : nullptr;
}

void DFieldFormationManager::RecieveFormationBehaviour(const EventFormationBehav& eFBehav) { PushRecievedPacket(eFBehav); }

// Tells whether a received pick-up of a loose ball is still waiting for its turn. The kind is
// compared in its wire form, one byte.
bool DFieldFormationManager::HasLooseBallToPlay() const {
    return std::any_of(RecievedPacket.begin(), RecievedPacket.end(), [](const DFieldFormationRecieved& record) {
        return !record.played && record.info.actionType == static_cast<uint8_t>(Behav::LoseBall_CatchAct);
    });
}

// The record may be a local variable of PlayRecieveFormationBehav, which ends with that call, so
// the pointer is good for the duration of the call and no longer.
void DFieldFormationManager::HandToActBuilder(DFieldFormationBehaviour& behav) {
    if (DActManager* acts = dManager ? dManager->ACT_MANAGER() : nullptr) acts->FieldFormationAct(&behav);
}

// One step of the formation: local acts, then reservations that have come due, then the current
// records, then the received ones. Promotion comes before PlayAct so that a promoted behaviour is
// played in the same step.
void DFieldFormationManager::Update(float CurTime, DPlayer* thisPlayerOnly) {
    PlayAct_Local(CurTime);
    if (IsFormationHost() || !Set_Behaviour_ByHost) {
        struct Due {
            Role role;
            DPlayer* player;
            Behav kind;
            Vector3 endPos;
            float startTime;
            bool promote;
        };
        // The due entries are copied out first, because promoting one removes and adds
        // reservations in the very table being walked. It also means a chain moves one link per
        // step: what a promotion reserves waits for the next Update.
        std::vector<Due> due;
        for (const auto& [role, behav] : ReservePlayerBehaviour.Entries()) {
            if (!behav || (thisPlayerOnly && behav->Player.Get() != thisPlayerOnly)) continue;
            if (!(CurTime > behav->startTime)) continue;
            // The reserved start is carried over in place of the current time, so a chain does not
            // drift with the step length: a start at 3.00 noticed at 3.02 still begins at 3.00.
            // The last value is false once the limit of RemoveReserveFormationBehaviour has
            // passed.
            due.push_back({role, behav->Player.Get(), behav->actionType, behav->endPos, behav->startTime,
                           CurTime < behav->NeverPlayAfter});
        }
        for (const Due& d : due)
            if (d.promote) AddFormationBehaviour(d.player, d.kind, d.endPos, d.startTime, -1);
        // Clears the entries that were due but past their limit. The kind is compared because a
        // promotion may have reserved the next link: after Approching_Base is promoted the entry
        // can be Base_Ready, which has to stay.
        for (const Due& d : due) {
            const Behaviour* still = ReservePlayerBehaviour.Get(d.role);
            if (still && *still && (*still)->actionType == d.kind) ReservePlayerBehaviour.Remove(d.role);
        }
    }
    PlayAct();
    Update_RecievedPacket(CurTime);
}

void DFieldFormationManager::PlayAct_Local(float CurTime) {
    // The shared pointers are copied so that the records live on and the walk stays valid if
    // playing one changes the table.
    std::vector<Behaviour> records;
    for (const auto& entry : LocalPlayerBehaviour.Entries()) records.push_back(entry.second);
    for (const Behaviour& behav : records) {
        if (!behav || !behav->needPlayAction) continue;
        if (IsEndAct(behav->actionType)) {
            if (CurTime < behav->startTime) continue;
            // A fielder who is throwing, catching or otherwise busy at this moment loses the end
            // act: the flag below is cleared whether or not it was played, so it is not tried
            // again.
            if (DFieldFormationFunction::IsEndMotionPlay(behav->Player.Get())) HandToActBuilder(*behav);
        } else {
            // Local acts other than end acts go out at once, whatever their start time.
            HandToActBuilder(*behav);
        }
        behav->needPlayAction = false;
    }
}

// Hands over the new records without waiting for their start; the start time travels in the
// record. A client that follows the host's behaviours leaves its own records unplayed, as its
// fielders move by the received ones.
void DFieldFormationManager::PlayAct() {
    const bool host = IsFormationHost();
    if (!host && Set_Behaviour_ByHost) return;
    std::vector<Behaviour> records;
    for (const auto& entry : PlayerBehaviour.Entries()) records.push_back(entry.second);
    for (const Behaviour& behav : records) {
        if (!behav || !behav->needPlayAction) continue;
        // Sent when the behaviours are set by the host, and before the act builder sees the
        // record. Otherwise both clients work out their own and nothing needs sending.
        if (host && Set_Behaviour_ByHost)
            if (CallBackManager* callback = Instance::CALLBACK_MANAGER) callback->OnSend_N_MATCH_FORMATION_BEHAV(*behav);
        // Cleared before the record is handed over, so a PlayAct reached from inside that call
        // does not play it a second time.
        behav->needPlayAction = false;
        HandToActBuilder(*behav);
    }
}

// Runs on the client that follows, and there only after the rewind or in a steal, hold or wild
// pitch. Before that the records pile up and keep their order of arrival.
void DFieldFormationManager::Update_RecievedPacket(float CurTime) {
    if (IsFormationHost() || !Set_Behaviour_ByHost) return;
    const InfoContainer* info = Info();
    const bool afterRewind = dManager && dManager->isAfterRewind;
    if (!afterRewind && !(info && info->StealOrHoldOrWildPitch)) return;
    std::vector<uint8_t> playedRoles;
    // Walked by index, with the record copied before it is played, so a packet appended in the
    // meantime does not leave a dangling reference or iterator.
    for (size_t i = 0; i < RecievedPacket.size(); ++i) {
        DFieldFormationRecieved& record = RecievedPacket[i];
        if (record.played) continue;
        // One record per role and step. If two for the shortstop are due together, the first is
        // played now and the second in the next step, so the second does not wipe out the first
        // before it had a step to act.
        if (std::find(playedRoles.begin(), playedRoles.end(), record.info.defenseRole) != playedRoles.end()) continue;
        // Hustle_To_Ball is let through early: CheckHustleAction gives it the ball's time as its
        // start, so waiting for that would leave the fielder no time to get there. Other kinds
        // wait for their start.
        if (record.info.actionType != static_cast<uint8_t>(Behav::Hustle_To_Ball) && CurTime < record.info.startTime)
            continue;
        const EventFormationBehav copy = record.info;
        record.played = true;
        playedRoles.push_back(copy.defenseRole);
        PlayRecieveFormationBehav(copy);
    }
}

void DFieldFormationManager::PlayRecieveFormationBehav(const EventFormationBehav& info) {
    DPlayer* player = Fielder(static_cast<Role>(info.defenseRole));
    // A record played after its start (it waited behind others on the link) is played as of its
    // start: from where the fielder stood after the first step at or past it, as on the
    // computing client, which plays a reserved behaviour in the first step past its start.
    if (player && Now() > info.startTime)
        if (const std::optional<Vector3> then = player->FootStepPosFrom(info.startTime)) player->SetPosition(*then);
    // The wire carries x and z only; targets lie on the ground.
    const Vector3 target(info.posX, 0.0f, info.posZ);
    const Behav kind = static_cast<Behav>(info.actionType);
    // The pitcher's reaction to the hit carries no motion on the wire: this client chose it too,
    // from the same ball, before the rewind, as the computing client did for the record it sent.
    int parameter = 0;
    if (PitcherRecordedAction && player && PitcherRecordedAction->Player.Get() == player &&
        PitcherRecordedAction->actionType == kind)
        parameter = PitcherRecordedAction->parameter;
    DFieldFormationBehaviour behav(player, kind, target, info.startTime, parameter);
    // The constructor ran with this client's own fielder and position. The start, end and target
    // are therefore overwritten with the sent ones, so that both clients play the same times to
    // the same point.
    behav.startTime = info.startTime;
    behav.endTime = info.endTime;
    behav.endPos = target;
    // Ownership is not part of the packet, so it is derived from the target, and before the act is
    // built.
    RecheckBaseOwner(behav);
    HandToActBuilder(behav);
}

// Makes the covering fielder the owner of the base nearest his target. Nearest is used instead of
// equal because Cover_Near_Base ends beside the base and not on it. The second owner is cleared,
// since he may be the very fielder who took over.
void DFieldFormationManager::RecheckBaseOwner(const DFieldFormationBehaviour& behav) {
    const Behav kind = behav.actionType;
    if (!behav.Player ||
        (kind != Behav::Cover_To_Base && kind != Behav::Cover_To_Base_Full_Speed && kind != Behav::Cover_Near_Base))
        return;
    MBaseType nearest = MBaseType::None;
    float best = std::numeric_limits<float>::max();
    for (MBaseType base : kBasesFirstHome) {
        const float d = Vector3::Distance(Utility::GetBasePos(base), behav.endPos);
        if (d < best) {
            best = d;
            nearest = base;
        }
    }
    SetBaseOwner(nearest, behav.Player.Get());
    SetSecondaryBaseOwner(nearest, nullptr);
}

// Moves the records onto a clock that is set back by CurTime: with 2.5, a start at 3.0 becomes
// 0.5. Reserved ones have just their start moved, because Update builds a new record from it when
// they are promoted.
void DFieldFormationManager::ReCalcCurTime(float CurTime) {
    for (const auto& entry : PlayerBehaviour.Entries()) {
        if (!entry.second) continue;
        entry.second->startTime -= CurTime;
        entry.second->endTime -= CurTime;
    }
    for (const auto& entry : ReservePlayerBehaviour.Entries())
        if (entry.second) entry.second->startTime -= CurTime;
    for (const auto& entry : LocalPlayerBehaviour.Entries())
        if (entry.second) entry.second->startTime -= CurTime;
}

// Clears the state of a play. Ownership and received records survive unless asked for, so a caller
// can drop the behaviours and keep who covers what.
void DFieldFormationManager::Reset(bool ResetBaseOwner, bool ResetRecivedPacket) {
    if (ResetBaseOwner) {
        CurBaseOwner.Clear();
        SecondaryBaseOwner.Clear();
    }
    NeedToughBaseCover.Clear();
    PlayerBehaviour.Clear();
    ReservePlayerBehaviour.Clear();
    LocalPlayerBehaviour.Clear();
    OnBaseTime.Clear();
    BaseCoverLevel.Clear();
    if (ResetRecivedPacket) RecievedPacket.clear();
    ParameterBase = MBaseType::None;
    CurEvent = Ev::None;
    // Until this is set again, Update promotes reservations and PlayAct plays them on a client
    // that is not the host too.
    Set_Behaviour_ByHost = false;
    IsAdditionalDefenseSituation = false;
}

// Puts the fielders on their places for the chosen formation and notes whether the corner
// infielders stand at their bases to hold a runner. OnPitcherThrowReady and
// OnPitcherThrowMotionStart read those notes and the stored data later.
void DFieldFormationManager::OnFormationShift(const FormationData* Data, bool bHomerunFormation,
                                              const RunnerAI* runner1B, const RunnerAI* runner3B) {
    Formation1BOnBase = false;
    Formation3BOnBase = false;
    CurFormationShiftData = Data;
    if (!Data || !dManager) return;
    // The home run formation places roles 1 to 6; 7 to 9 stay where they are.
    const int lastRole = bHomerunFormation ? 6 : 9;
    for (int role = 1; role <= lastRole; ++role) {
        DPlayer* player = dManager->GetDPlayer(static_cast<Role>(role));
        if (!player) continue;
        // The table is indexed by role less one, so position[2] belongs to the first baseman and
        // position[4] to the third baseman, as used again when the pitcher's motion starts.
        Vector3 pos = Data->position[static_cast<size_t>(role - 1)];
        // The holding place needs both a runner on first and the formation's flag. It replaces x
        // and z, while the height stays that of the normal place.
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
        // Fielders face the field origin. Without a model the rotation is built from the opposite
        // of the position, and skipped at the origin itself, where there is no direction to look
        // along.
        if (ActorObject* model = player->model())
            model->LookAt(Vector3());
        else if (pos.x != 0.0f || pos.z != 0.0f)
            player->SetRotation(engine::Quaternion::LookRotation(Vector3(-pos.x, 0.0f, -pos.z)));
    }
}

// ---- base ownership ----

DPlayer* DFieldFormationManager::GetBaseOwner(MBaseType Base, bool bSecond) const {
    const engine::Ref<DPlayer>* owner = bSecond ? SecondaryBaseOwner.Get(Base) : CurBaseOwner.Get(Base);
    return owner ? owner->Get() : nullptr;
}

// Null removes the owner. A fielder may hold several bases at once; taking one does not release
// another, except for the relay.
void DFieldFormationManager::SetBaseOwner(MBaseType Base, DPlayer* player) {
    // A relay man who takes a base gives up the relay, or ReserveRelayMove would later pull him
    // off it. Removing comes first, so naming the present relay man again simply puts him back.
    if (player && GetBaseOwner(MBaseType::Relay, false) == player) CurBaseOwner.Remove(MBaseType::Relay);
    if (player) CurBaseOwner.Set(Base, player);
    else CurBaseOwner.Remove(Base);
}

void DFieldFormationManager::SetSecondaryBaseOwner(MBaseType Base, DPlayer* player) {
    if (player) SecondaryBaseOwner.Set(Base, player);
    else SecondaryBaseOwner.Remove(Base);
}

// The first match in the table's order, which matters for a fielder with two bases. The follow-up
// rules rely on this lookup, and it may answer Relay as well as a real base.
MBaseType DFieldFormationManager::GetOwnBase(const DPlayer* player) const {
    if (!player) return MBaseType::None;
    for (const auto& [base, owner] : CurBaseOwner.Entries())
        if (owner.Get() == player) return base;
    return MBaseType::None;
}

MBaseType DFieldFormationManager::GetSecondrayOwnBase(const DPlayer* player) const {
    if (!player) return MBaseType::None;
    for (const auto& [base, owner] : SecondaryBaseOwner.Entries())
        if (owner.Get() == player) return base;
    return MBaseType::None;
}

// Gives up at most one second ownership: the walk goes over the bases that have a first owner and
// ends at the first match.
void DFieldFormationManager::RemoveFromSecondBase(const DPlayer* player) {
    if (!player) return;
    for (const auto& entry : CurBaseOwner.Entries()) {
        if (GetBaseOwner(entry.first, true) == player) {
            SecondaryBaseOwner.Remove(entry.first);
            return;
        }
    }
}

// None as a base is ignored, so the result of GetOwnBase can be passed without a test. None as a
// level removes the entry, which GetBaseCoverLevel reads back as None.
void DFieldFormationManager::SetBaseCoverLevel(MBaseType targetBase, DEFENSE_BASE_COVER_LEVEL level) {
    if (targetBase == MBaseType::None) return;
    if (level == Level::None) BaseCoverLevel.Remove(targetBase);
    else BaseCoverLevel.Set(targetBase, level);
}

DEFENSE_BASE_COVER_LEVEL DFieldFormationManager::GetBaseCoverLevel(MBaseType targetBase) const {
    if (targetBase == MBaseType::None) return Level::None;
    const Level* level = BaseCoverLevel.Get(targetBase);
    return level ? *level : Level::None;
}

// A base with no known arrival reads as the largest float, so it compares later than a real time.
float DFieldFormationManager::GetOnBaseTime(MBaseType Base) const {
    const float* time = OnBaseTime.Get(Base);
    return time ? *time : std::numeric_limits<float>::max();
}

// ---- follow-up rules ----

void DFieldFormationManager::OnAfterBehavSetup(DFieldFormationBehaviour& behav) {
    DPlayer* player = behav.Player.Get();
    if (!player) return;
    const MBaseType own = GetOwnBase(player);
    // Cleared before the rules run, so a fielder sent from his base to something that is not a
    // cover, such as Idle_Stand or a dash, no longer counts as covering it.
    SetBaseCoverLevel(own, Level::None);
    SetupCoverFollowUp(behav, own);
    SetupPlayFollowUp(behav);
}

// Sends the relay man to his post at time t, provided an outfielder fields the ball; with an
// infielder fielding it there is no long throw to relay.
void DFieldFormationManager::ReserveRelayMove(DPlayer* player, float t) {
    const DPlayer* catcher = FP::HitCatchPlayer();
    if (GetBaseOwner(MBaseType::Relay, false) == player && catcher && !catcher->isInfielder())
        ReserveFormationBehaviour(player, Behav::Move_To_Relay, player->GetFootStepPos(), t);
}

// Fills the gap when nothing else is reserved, so it has to be called after ReserveRelayMove: the
// other way round the idle stance would be there first and then be replaced for the relay man.
void DFieldFormationManager::ReserveIdle(const DFieldFormationBehaviour& behav, float t) {
    if (!GetReserveFormationBehaviour(behav.Player.Get()))
        ReserveFormationBehaviour(behav.Player.Get(), Behav::Idle_Stand, behav.endPos, t);
}

// The covers of a base: when the fielder is on it, how well it is covered and what comes next.
void DFieldFormationManager::SetupCoverFollowUp(const DFieldFormationBehaviour& behav, MBaseType own) {
    DPlayer* player = behav.Player.Get();
    // True while a throw to this fielder has still to be caught.
    const auto receiverPending = [&] { return FP::Pending(FP::ThrowCatch()) && FP::Receiver() == player; };
    switch (behav.actionType) {
    case Behav::Cover_To_Base:
        // The half second stands for the approach that follows: a cover ending at 4.0 is counted
        // on the base at 4.5, until Approching_Base starts and puts its own end time there.
        SetOnBaseTime(own, behav.endTime + 0.5f);
        if (IsBase(own))
            ReserveFormationBehaviour(player, Behav::Approching_Base, Utility::GetBasePos(own), behav.endTime);
        SetBaseCoverLevel(own, Level::Fast);
        break;
    case Behav::Cover_To_Base_Full_Speed: {
        SetOnBaseTime(own, behav.endTime);
        // A receiver who has reached the base takes the catching stance at once, unless he is to
        // catch the throw on the run; everyone else gets the plain ready stance.
        const bool waitThrow = receiverPending() && !FP::ReceiverRunCatch();
        ReserveFormationBehaviour(player, waitThrow ? Behav::Base_Ready_Throw : Behav::Base_Ready, behav.endPos,
                                  behav.endTime);
        SetBaseCoverLevel(own, Level::Fast);
        break;
    }
    case Behav::Approching_Base:
        SetOnBaseTime(own, behav.endTime);
        // A receiver still waiting for his throw gets no plain ready stance from here, as it would
        // take the place of what the throw asks of him.
        if (!receiverPending()) ReserveFormationBehaviour(player, Behav::Base_Ready, behav.endPos, behav.endTime);
        break;
    case Behav::Cover_Near_Base:
        SetOnBaseTime(own, behav.endTime);
        ReserveFormationBehaviour(player, Behav::Near_Base_Ready, behav.endPos, behav.endTime);
        SetBaseCoverLevel(own, Level::Fast);
        break;
    case Behav::Jog_Near_Base:
        // The same steps as Cover_Near_Base, but the jog rates the base Slow. OnThrowBallStart and
        // SetCoverNextBase treat Slow as not well covered.
        SetOnBaseTime(own, behav.endTime);
        ReserveFormationBehaviour(player, Behav::Near_Base_Ready, behav.endPos, behav.endTime);
        SetBaseCoverLevel(own, Level::Slow);
        break;
    case Behav::Base_Ready:
    case Behav::Base_Ready_Throw:
    case Behav::Base_Hold_Ready: SetBaseCoverLevel(own, Level::On); break;
    case Behav::Near_Base_Ready: SetBaseCoverLevel(own, Level::Near); break;
    // The relay post is handled like a base: for the relay man `own` is Relay, so its arrival time
    // and level are kept under that key.
    case Behav::Move_To_Relay:
        SetOnBaseTime(own, behav.endTime);
        ReserveFormationBehaviour(player, Behav::Relay_Ready, behav.endPos, behav.endTime);
        SetBaseCoverLevel(own, Level::Fast);
        break;
    default: break;
    }
}

// What follows a reaction to the ball, a dash, a hustle or a backup.
void DFieldFormationManager::SetupPlayFollowUp(DFieldFormationBehaviour& behav) {
    DPlayer* player = behav.Player.Get();
    switch (behav.actionType) {
    case Behav::Look_Hit_Ball_Pitcher:
    case Behav::Hustle_LineDrive_Pitcher:
        // The relay move comes one second after the reaction began, and the idle stance, for a
        // pitcher who is not the relay man, when the reaction ends.
        ReserveRelayMove(player, behav.startTime + 1.0f);
        ReserveIdle(behav, behav.endTime);
        break;
    case Behav::Dash_To_Ball: ReserveDashStop(behav); break;
    case Behav::Stop_Dash_To_Ball:
        ReserveRelayMove(player, behav.startTime + 1.0f);
        ReserveIdle(behav, behav.startTime + 1.0f);
        break;
    case Behav::Move_To_Defense_Position:
        ReserveFormationBehaviour(player, Behav::Ready_Defense_Position, behav.endPos, behav.endTime);
        break;
    case Behav::Hustle_To_Ball: {
        // A hustle ending at 4.0 frees the fielder at 6.0 with a negative parameter and at 7.0
        // otherwise.
        const float t = behav.endTime + (behav.parameter < 0 ? 2.0f : 3.0f);
        ReserveRelayMove(player, t);
        ReserveIdle(behav, t);
        break;
    }
    case Behav::Hustle_To_Ball_Action:
        ReserveRelayMove(player, behav.endTime);
        ReserveIdle(behav, behav.endTime);
        break;
    case Behav::Base_BackUp_1B:
        if (!GetReserveFormationBehaviour(player))
            ReserveFormationBehaviour(player, Behav::Base_BackUp_1B_Ready, behav.endPos, behav.endTime);
        break;
    case Behav::Base_BackUp_HB:
        if (!GetReserveFormationBehaviour(player))
            ReserveFormationBehaviour(player, Behav::Base_BackUp_HB_Ready, behav.endPos, behav.endTime);
        break;
    case Behav::LoseBall_CatchAct:
        // The pick-up is timed by the ball: the end of the act becomes the loose ball manager's
        // time, written into the stored record.
        if (const DLoseBallCatchManager* loose = FP::LoseBall()) behav.endTime = loose->Time();
        break;
    case Behav::Pitcher_1B_Cover_Try:
        ReserveFormationBehaviour(player, Behav::Idle_Stand, behav.endPos, behav.endTime);
        break;
    case Behav::Hustle_To_Texas_Fly_Ball:
        ReserveRelayMove(player, behav.endTime + 1.0f);
        ReserveIdle(behav, behav.endTime + 1.0f);
        break;
    case Behav::Backup_OutField_Catch_Fail_Ball:
        ReserveFormationBehaviour(player, Behav::Stop_Dash_To_Ball, behav.endPos, behav.endTime);
        break;
    default: break;
    }
}

// A dash stops where the ball passes the dash's end point, or when the ball dies.
void DFieldFormationManager::ReserveDashStop(const DFieldFormationBehaviour& behav) {
    const DefenseManager* defense = dManager;
    const BallPhysics* ball = defense ? defense->Ball() : nullptr;
    // The end point's ground distance from the origin is what the ball is asked about: an end
    // point at x 30 and z 40 asks for the time at 50 metres.
    float t = ball ? ball->GetZPosTime(Vector3(behav.endPos.x, 0.0f, behav.endPos.z).Magnitude()) : 0.0f;
    // Zero or less means the ball gives no time for that distance, and its live time is used. With
    // no ball the stop is reserved for time 0 and so comes due in the next step.
    if (t <= 0.0f) t = ball ? ball->GetLiveTime() : 0.0f;
    ReserveFormationBehaviour(behav.Player.Get(), Behav::Stop_Dash_To_Ball, behav.endPos, t);
}

// ---- events ----

void DFieldFormationManager::SetupPitcherMoundCheckExpection() {
    DPlayer* pitcher = Fielder(Role::ePP_P);
    if (!pitcher) return;
    // The exception holds from the ready position through the throwing motion and ends when the
    // pitcher has to play as a fielder. Other events leave it as it is.
    switch (CurEvent) {
    case Ev::PitcherThrow_Ready:
    case Ev::Pitcher_ThrowMotion_Start: pitcher->SetMoundCheckException(true); break;
    case Ev::Pitcher_Hold:
    case Ev::Steal_Defense:
    case Ev::Wild_Pitch:
    case Ev::Batter_Hit_Rewind: pitcher->SetMoundCheckException(false); break;
    default: break;
    }
}

void DFieldFormationManager::IsAdditionalDefenseSituationEnabled() {
    if (CurEvent == Ev::BaseDefenseFunction) IsAdditionalDefenseSituation = true;
}

// Works out which bases a runner is bound for. On an infield ball the batter goes to first and
// each runner to the base ahead of him: with runners on first and third that is first, second and
// home.
void DFieldFormationManager::SetupToughCoverNeedBase() {
    NeedToughBaseCover.Clear();
    const HITBALL_CATCH_TYPE type = CatchType();
    const bool on1 = RunnerOn(Role::ePP_RUNNER_1B);
    const bool on2 = RunnerOn(Role::ePP_RUNNER_2B);
    const bool on3 = RunnerOn(Role::ePP_RUNNER_3B);
    if (IsInfieldBall(type)) {
        NeedToughBaseCover.Set(MBaseType::Base1, true);
        if (on1) NeedToughBaseCover.Set(MBaseType::Base2, true);
        if (on2) NeedToughBaseCover.Set(MBaseType::Base3, true);
        if (on3) NeedToughBaseCover.Set(MBaseType::BaseH, true);
    } else if (type == HITBALL_CATCH_TYPE::WildPitch) {
        if (on1) NeedToughBaseCover.Set(MBaseType::Base2, true);
        if (on2) NeedToughBaseCover.Set(MBaseType::Base3, true);
        if (on1 || on2 || on3) NeedToughBaseCover.Set(MBaseType::BaseH, true);
    }
}

void DFieldFormationManager::OnEvent(FIELD_FORMATION_EVENT eType) { OnEvent(eType, Now()); }

void DFieldFormationManager::OnEvent(FIELD_FORMATION_EVENT eType, float t) {
    // Stored first, because the mound check below reads the event from here and not from a
    // parameter.
    CurEvent = eType;
    SetupPitcherMoundCheckExpection();
    // An event told ahead of time is taken as happening now, while a time in the past is kept, so
    // its behaviours begin when it really happened.
    t = std::min(t, Now());
    if (eType == Ev::Pitcher_Hold) {
        OnPitcherHold(t);
        return;
    }
    // Ahead of the host gate, so the client that does not decide the behaviours still knows who
    // owns which base.
    AssignEventOwners(eType);
    if (HostGateClosed()) return;
    PlayEventBehaviours(eType, t);
}

// The pitcher holds the ball: ready again, and the owners of the bases go to them.
void DFieldFormationManager::OnPitcherHold(float t) {
    // The nested event resets the tables and names the owners afresh, which the loop below depends
    // on. It also leaves CurEvent at PitcherThrow_Ready.
    OnEvent(Ev::PitcherThrow_Ready);
    if (HostGateClosed()) return;
    for (MBaseType base : kBasesFirstHome) {
        if (base == MBaseType::BaseH) break;
        DPlayer* owner = GetBaseOwner(base, false);
        // The first baseman may have just been told to stand on the base and hold the runner; a
        // cover would pull him out of that.
        if (owner && KindOf(GetFormationBehaviour(owner)) != Behav::Base_Hold_Ready)
            AddFormationBehaviour(owner, Behav::Cover_To_Base, Utility::GetBasePos(base), t, -1);
    }
}

// Base ownership, on both clients.
void DFieldFormationManager::AssignEventOwners(FIELD_FORMATION_EVENT eType) {
    switch (eType) {
    case Ev::PitcherThrow_Ready: AssignPitchOwners(); break;
    case Ev::Batter_Hit:
    case Ev::Batter_Hit_Rewind:
        AssignHitOwners();
        // After the owners are named, since the pitcher's new behaviour looks up the base he owns
        // and the relay man.
        if (eType == Ev::Batter_Hit_Rewind) CheckPitcherHustleAtion(true);
        break;
    case Ev::Batter_Hit_Pitcher_Reaction:
        // Dropped first, because the check may return without choosing a reaction, for example
        // when the pitcher fields the ball himself, and the last hit's reaction would then be
        // played again.
        PitcherRecordedAction.reset();
        CheckPitcherHustleAtion(false);
        break;
    case Ev::BaseDefenseFunction: IsAdditionalDefenseSituation = true; break;
    default: break;
    }
}

// Before the pitch every infield base has its owner and a second one.
void DFieldFormationManager::AssignPitchOwners() {
    Reset(true, true);
    // Reset has just set the event to None, so it is put back.
    CurEvent = Ev::PitcherThrow_Ready;
    SetBaseOwner(MBaseType::Base1, Fielder(Role::ePP_1B));
    // The pitcher is second for both first and home, the shortstop for both second and third.
    // CoverToughBases falls back on them when the first owner is fielding the ball.
    SetSecondaryBaseOwner(MBaseType::Base1, Fielder(Role::ePP_P));
    SetBaseOwner(MBaseType::Base2, Fielder(Role::ePP_2B));
    SetSecondaryBaseOwner(MBaseType::Base2, Fielder(Role::ePP_SS));
    SetBaseOwner(MBaseType::Base3, Fielder(Role::ePP_3B));
    SetSecondaryBaseOwner(MBaseType::Base3, Fielder(Role::ePP_SS));
    SetBaseOwner(MBaseType::BaseH, Fielder(Role::ePP_C));
    SetSecondaryBaseOwner(MBaseType::BaseH, Fielder(Role::ePP_P));
}

// At the hit the middle infielders split second base and the relay by the side of the ball;
// the pitcher takes home when the catcher must back up first.
void DFieldFormationManager::AssignHitOwners() {
    const InfoContainer* info = Info();
    // Above zero the ball goes to the right side: the second baseman takes the relay and the
    // shortstop covers second. Zero and below, or no information, swap the two.
    const float LR = info ? info->LRValue : 0.0f;
    DPlayer* catchFielder = FP::HitCatchPlayer();
    DPlayer* second = Fielder(Role::ePP_2B);
    DPlayer* ss = Fielder(Role::ePP_SS);
    SetBaseOwner(MBaseType::Relay, LR > 0.0f ? second : ss);
    SetBaseOwner(MBaseType::Base2, LR > 0.0f ? ss : second);
    SetSecondaryBaseOwner(MBaseType::Base2, LR > 0.0f ? second : ss);
    SetupToughCoverNeedBase();
    const bool* tough1 = NeedToughBaseCover.Get(MBaseType::Base1);
    // When the first baseman fields the ball the swap is left out, because the pitcher is then
    // needed at first as its second owner. With a runner on second or third the catcher keeps
    // home.
    if (!RunnerOnSecondOrThird() && tough1 && *tough1 && RoleOf(catchFielder) != Role::ePP_1B) {
        SetBaseOwner(MBaseType::BaseH, Fielder(Role::ePP_P));
        SetSecondaryBaseOwner(MBaseType::BaseH, Fielder(Role::ePP_C));
    }
}

// The behaviours of an event, on the client that decides them.
void DFieldFormationManager::PlayEventBehaviours(FIELD_FORMATION_EVENT eType, float t) {
    switch (eType) {
    case Ev::PitcherThrow_Ready: OnPitcherThrowReady(); break;
    case Ev::Pitcher_ThrowMotion_Start: OnPitcherThrowMotionStart(t); break;
    case Ev::Runner_Steal: OnRunnerSteal(t); break;
    case Ev::Steal_Defense: {
        DPlayer* pitcher = Fielder(Role::ePP_P);
        AddFormationBehaviour(pitcher, Behav::Idle_Stand, Foot(pitcher), t, -1);
        break;
    }
    case Ev::Wild_Pitch: OnWildPitchCover(t); break;
    case Ev::Batter_Hit:
    case Ev::Batter_Hit_Rewind: OnBatterHit(); break;
    case Ev::Hit_Ball_Expect_Done: OnHitBallExpectDone(t); break;
    case Ev::Hit_Ball_Catch:
    case Ev::Hit_Ball_Catcher_Arrive_Position: OnHitBallCatch(t); break;
    case Ev::Throw_Decision: OnThrowDecision(t); break;
    case Ev::Throw_Ball_Start: OnThrowBallStart(t); break;
    case Ev::Throw_Ball_After: OnThrowBallAfter(t); break;
    case Ev::Throw_Ball_Catch_Miss: OnThrowCatchMiss(t); break;
    case Ev::Defender_Run_To_Base: OnDefenderRunToBase(t); break;
    // The base is a one-time argument of the event; it is set back to None so the next event
    // cannot act on it.
    case Ev::Runner_Reach_Base:
        SetClearBase(ParameterBase);
        ParameterBase = MBaseType::None;
        break;
    case Ev::Runner_Start_To_Base: OnRunnerStartToBase(); break;
    case Ev::Inning_End: OnInningEnd(t); break;
    case Ev::Outfielder_DivingMiss: OnOutfielderDivingMiss(t); break;
    default: break;
    }
}

// A runner on first with the first baseman holding him: he stands on the base.
void DFieldFormationManager::OnPitcherThrowReady() {
    if (RunnerOn(Role::ePP_RUNNER_1B) && CurFormationShiftData && Formation1BOnBase)
        AddFormationBehaviour(GetBaseOwner(MBaseType::Base1, false), Behav::Base_Hold_Ready,
                              CurFormationShiftData->positionFB, 0.0f, -1);
    // The stance is played at once instead of waiting for the next Update.
    PlayAct();
}

// With the pitch the fielders holding runners on first and third go back to their positions.
void DFieldFormationManager::OnPitcherThrowMotionStart(float t) {
    if (RunnerOn(Role::ePP_RUNNER_1B) && CurFormationShiftData && Formation1BOnBase)
        AddFormationBehaviour(GetBaseOwner(MBaseType::Base1, false), Behav::To_Defense_Position_1B,
                              CurFormationShiftData->position[2], t, -1);
    if (RunnerOn(Role::ePP_RUNNER_3B) && CurFormationShiftData && Formation3BOnBase)
        AddFormationBehaviour(GetBaseOwner(MBaseType::Base3, false), Behav::Move_To_Defense_Position,
                              CurFormationShiftData->position[4], t, -1);
}

void DFieldFormationManager::OnRunnerSteal(float t) {
    // Second and third are checked separately, so a double steal sends both owners.
    for (MBaseType base : {MBaseType::Base2, MBaseType::Base3}) {
        const RunnerAI* runner = AIFunc::GetBaseAheadRunner(base, false);
        if (runner && runner->isSteal())
            AddFormationBehaviour(GetBaseOwner(base, false), Behav::Cover_To_Base, Utility::GetBasePos(base), t, -1);
    }
}

// The ball is caught or its fielder is under it: covers of an easy infield fly slow to a jog,
// the outfielders stop their dash unless a diving catch failed.
void DFieldFormationManager::OnHitBallCatch(float t) {
    if (CatchType() == HITBALL_CATCH_TYPE::EasyInfieldFly)
        for (MBaseType base : kBasesHomeFirst) {
            DPlayer* owner = GetBaseOwner(base, false);
            // Limited to owners still running: one who has arrived and stands ready is not sent
            // off again.
            if (owner && KindOf(GetFormationBehaviour(owner)) == Behav::Cover_To_Base)
                AddFormationBehaviour(owner, Behav::Jog_Near_Base, Utility::GetBaseNearPos(base), t, -1);
        }
    const DHitCatchManager* hit = FP::HitCatch();
    const bool divingFail = hit && hit->Info && hit->Info->IsOutFielderDivingFail;
    // After a failed dive the ball is still loose, so the outfielders run on;
    // OnOutfielderDivingMiss gives them their backup runs.
    if (divingFail) return;
    for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        DPlayer* outfielder = Fielder(role);
        if (outfielder && KindOf(GetFormationBehaviour(outfielder)) == Behav::Dash_To_Ball)
            AddFormationBehaviour(outfielder, Behav::Stop_Dash_To_Ball, Foot(outfielder), t, -1);
    }
}

// The throw is away: the relay man stands when the throw does not go through him.
void DFieldFormationManager::OnThrowBallAfter(float t) {
    const DThrowCatchManager* tc = FP::ThrowCatch();
    if (tc && tc->SetupDone && !FP::ThrowCatchIsRounding() && FP::ThrowCatchBase() != MBaseType::Relay) {
        DPlayer* relay = GetBaseOwner(MBaseType::Relay, false);
        // A relay man still on his way is left alone; one already standing ready is released.
        if (relay && KindOf(GetFormationBehaviour(relay)) == Behav::Relay_Ready)
            AddFormationBehaviour(relay, Behav::Idle_Stand, Foot(relay), t, -1);
    }
    BackupStep(t);
}

// A runner leaves for a base in an extra defence: the second owner takes it when the owner
// cannot cover the next base and he can.
void DFieldFormationManager::OnRunnerStartToBase() {
    if (IsAdditionalDefenseSituation) {
        const MBaseType base = ParameterBase;
        DPlayer* owner = GetBaseOwner(base, false);
        DPlayer* second = GetBaseOwner(base, true);
        // Both calls may give an order as they answer. The second owner is asked only when the
        // first cannot go, and the two change places only when the second can.
        if (!SetCoverNextBase(base, owner) && SetCoverNextBase(base, second)) {
            SetBaseOwner(base, second);
            SetSecondaryBaseOwner(base, owner);
        }
    }
    ParameterBase = MBaseType::None;
}

// The owner of every base that needs a tough cover runs to it; a busy owner gives it to the second.
void DFieldFormationManager::CoverToughBases(float t, const DPlayer* busy, FIELD_FORMATION_BEHAVIOUR cover,
                                             Vector3 (*coverPos)(MBaseType)) {
    // Home comes first and first base last, so a fielder who ends up with both runs to first.
    for (MBaseType base : kBasesHomeFirst) {
        DPlayer* owner = GetBaseOwner(base, false);
        // The hand-over happens at every base, also where no tough cover is needed, so the fielder
        // of the ball is not left as an owner while a second one exists. On a grounder to the
        // first baseman the pitcher becomes owner of first and runs there. A null `busy` matches
        // nobody.
        if (!owner || owner == busy) {
            owner = GetBaseOwner(base, true);
            if (!owner) continue;
            SetBaseOwner(base, owner);
            SetSecondaryBaseOwner(base, nullptr);
        }
        if (NeedToughBaseCover.Contains(base)) AddFormationBehaviour(owner, cover, coverPos(base), t, -1);
    }
}

void DFieldFormationManager::OnWildPitchCover(float t) {
    // Worked out anew, as no hit came before to fill the set. With a runner on first and the
    // catcher after the ball, the pitcher covers home and the second baseman goes near second.
    SetupToughCoverNeedBase();
    CoverToughBases(t, FP::LoseBallPlayer(), Behav::Cover_Near_Base, &Utility::GetBaseNearPos);
}

void DFieldFormationManager::OnBatterHit() {
    const float t = Now();
    const InfoContainer* info = Info();
    const float LR = info ? info->LRValue : 0.0f;
    DPlayer* catchFielder = FP::HitCatchPlayer();
    const bool infieldCatch = catchFielder && catchFielder->isInfielder();
    // The order of these steps matters. Covers come first, because ReactInfielders leaves alone a
    // fielder who already has one; the dash needs the base that method returns; the backup of
    // first comes last, so the right fielder's dash gives way to it.
    CoverToughBases(t, catchFielder, Behav::Cover_To_Base, &Utility::GetBasePos);
    // Asked for only when the catch is worked out; otherwise the origin stands in, and
    // DashNearestInfielder returns before using it.
    const Vector3 catchPos = FP::HitCatchSetUp() ? FP::HitCatch()->CatchPos() : Vector3();
    const MBaseType nearest = ReactInfielders(t, LR, catchFielder, catchPos);
    DashNearestInfielder(t, nearest, catchPos);
    DashOutfielders(t, catchFielder, catchPos);
    BackUpFirstAtHit(t, catchFielder, infieldCatch);
}

// The infielders' reactions to the hit; the base of the one nearest an infield catch on his
// side of the field, None without one.
MBaseType DFieldFormationManager::ReactInfielders(float t, float LR, DPlayer* catchFielder, Vector3 catchPos) {
    const bool infieldCatch = catchFielder && catchFielder->isInfielder();
    MBaseType candidate = MBaseType::None;
    float candidateDist = std::numeric_limits<float>::max();
    for (MBaseType base : {MBaseType::Relay, MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2, MBaseType::Base1}) {
        DPlayer* owner = GetBaseOwner(base, false);
        if (!owner) continue;
        const Role role = RoleOf(owner);
        // The pitcher's reaction is chosen by CheckPitcherHustleAtion, and the catcher gets his
        // orders as cover or backup.
        if (role == Role::ePP_C || role == Role::ePP_P) continue;
        // A fielder with a cover or another order keeps it; the two kinds let through are walks
        // back to the normal place, which the hit cuts short.
        const Behav kind = KindOf(GetFormationBehaviour(owner));
        if (kind != Behav::None && kind != Behav::Move_To_Defense_Position && kind != Behav::To_Defense_Position_1B)
            continue;
        bool passedOver = false;
        if (owner != catchFielder) {
            CheckHustleAction(owner);
            if (infieldCatch) {
                const bool leftSide = role == Role::ePP_SS || role == Role::ePP_3B;
                const bool rightSide = role == Role::ePP_1B || role == Role::ePP_2B;
                // Fielders away from the ball's side are no candidates for the dash: with LR at 20
                // the shortstop and third baseman are passed over, with 0 or less the first and
                // second basemen.
                passedOver = (leftSide && LR > 0.0f) || (rightSide && LR <= 0.0f);
                if (!passedOver && base != MBaseType::BaseH) {
                    const float d = Vector3::Distance(catchPos, Foot(owner));
                    if (d < candidateDist) {
                        candidateDist = d;
                        candidate = base;
                    }
                }
            }
        }
        // CheckHustleAction leaves Look_Hit_Ball when the ball is out of his reach, and then the
        // first baseman is free to take his base even when no tough cover was asked for. If he was
        // passed over he keeps watching.
        if (base == MBaseType::Base1 && !passedOver && KindOf(GetFormationBehaviour(owner)) == Behav::Look_Hit_Ball)
            AddFormationBehaviour(owner, Behav::Cover_To_Base, Utility::GetBasePos(MBaseType::Base1), t, -1);
    }
    return candidate;
}

// The owner of `base` dashes toward the catch as far as he gets by the catch's move end, and
// stops five metres short of it when he would get there.
void DFieldFormationManager::DashNearestInfielder(float t, MBaseType base, Vector3 catchPos) {
    if (base == MBaseType::None || !FP::HitCatchSetUp()) return;
    DPlayer* dasher = GetBaseOwner(base, false);
    const Behav kind = KindOf(GetFormationBehaviour(dasher));
    // An infielder already hustling at the ball is not turned into a dash.
    if (!dasher || (kind != Behav::None && kind != Behav::Look_Hit_Ball)) return;
    const float moveEnd = FP::HitCatch()->MoveEndTime;
    const Vector3 foot = Foot(dasher);
    const Vector3 dir = (catchPos - foot).Normalized();
    // Speed times time: at 6 metres a second and a move end of 2 seconds the dash is 12 metres
    // long.
    Vector3 dashEnd = foot + dir * (dasher->Safe_Speed_By_Time(moveEnd) * moveEnd);
    const float d = Vector3::Distance(foot, catchPos);
    float stopAt = moveEnd;
    // With that 12 metre reach, a catch 20 metres away leaves the dash as it is. At 14 metres,
    // less than 12 plus 5, he stops after 9. Closer than 5 metres the gap cannot be kept and he
    // runs the whole way.
    if (d < Vector3::Distance(foot, dashEnd) + 5.0f) {
        const float shortDist = d - 5.0f >= 0.0f ? d - 5.0f : d;
        dashEnd = foot + dir * shortDist;
        stopAt = shortDist / dasher->Safe_Speed_By_Dist(shortDist);
    }
    AddFormationBehaviour(dasher, Behav::Dash_To_Ball, dashEnd, t, -1);
    // Placed after the dash, whose follow-up has already reserved a stop timed by the ball; this
    // one replaces it.
    ReserveFormationBehaviour(dasher, Behav::Stop_Dash_To_Ball, dashEnd, stopAt);
}

// The outfielders who do not field the ball hustle toward it.
void DFieldFormationManager::DashOutfielders(float t, DPlayer* catchFielder, Vector3 catchPos) {
    const DefenseManager* defense = dManager;
    const BallPhysics* ball = defense ? defense->Ball() : nullptr;
    const HITBALL_CATCH_TYPE type = CatchType();
    for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        DPlayer* outfielder = Fielder(role);
        if (!outfielder || outfielder == catchFielder) continue;
        AddFormationBehaviour(outfielder, Behav::Dash_To_Ball,
                              DFieldFormationFunction::CalcOutfielderHustlePos(outfielder, ball, FP::HitCatch()), t,
                              -1);
        // With no catch to run for, the outfielder stops two seconds later, with the place he
        // started from as the target.
        if (type == HITBALL_CATCH_TYPE::HomeRun || type == HITBALL_CATCH_TYPE::None) {
            ReserveFormationBehaviour(outfielder, Behav::Stop_Dash_To_Ball, Foot(outfielder), t + 2.0f);
        } else if (FP::HitCatchSetUp()) {
            const DFieldFormationBehaviour* dash = GetFormationBehaviour(outfielder);
            // Replaces the ball-timed stop with one at the end of his own dash. When no catch is
            // worked out, the stop from ReserveDashStop stays.
            ReserveFormationBehaviour(outfielder, Behav::Stop_Dash_To_Ball, catchPos, dash ? dash->endTime : t);
        }
    }
}

// First base is backed up by the right fielder with runners ahead, else by the catcher.
void DFieldFormationManager::BackUpFirstAtHit(float t, DPlayer* catchFielder, bool infieldCatch) {
    const bool tough1 = NeedToughBaseCover.Contains(MBaseType::Base1);
    // A runner on second or third may go home, so the catcher stays and the right fielder gives up
    // his dash for the backup, if the ball is fielded in the infield.
    if (RunnerOnSecondOrThird()) {
        if (infieldCatch && tough1)
            AddFormationBehaviour(Fielder(Role::ePP_RF), Behav::Base_BackUp_1B,
                                  Utility::GetBaseBackupPos(MBaseType::Base1), t, -1);
    } else if (tough1) {
        DPlayer* catcher = Fielder(Role::ePP_C);
        // A second later than the hit. The pitcher has taken home for him in AssignHitOwners,
        // except when the first baseman fields the ball.
        if (catcher && catcher != catchFielder)
            AddFormationBehaviour(catcher, Behav::Base_BackUp_1B, Utility::GetBaseBackupPos(MBaseType::Base1), t + 1.0f,
                                  -1);
    }
}

void DFieldFormationManager::OnHitBallExpectDone(float t) {
    DPlayer* pitcher = Fielder(Role::ePP_P);
    DPlayer* catchFielder = FP::HitCatchPlayer();
    // A pitcher who already has a reaction or a cover keeps it.
    if (pitcher && pitcher != catchFielder && !GetFormationBehaviour(pitcher))
        AddFormationBehaviour(pitcher, Behav::Look_Hit_Ball, Foot(pitcher), t, -1);
    const HITBALL_CATCH_TYPE type = CatchType();
    DPlayer* relay = GetBaseOwner(MBaseType::Relay, false);
    // Taken once, before the orders below: a relay man who is hustling at the ball does not count
    // as watching and is left to finish.
    const bool relayWatching = relay && KindOf(GetFormationBehaviour(relay)) == Behav::Look_Hit_Ball;
    if (IsOutfieldFlyOrHit(type)) {
        if (relayWatching) AddFormationBehaviour(relay, Behav::Move_To_Relay, Foot(relay), t, -1);
    } else if (type == HITBALL_CATCH_TYPE::HomeRun && relayWatching) {
        const BallPhysics* ball = dManager ? dManager->Ball() : nullptr;
        const float T = ball ? ball->GetOverFenseTime() : 0.0f;
        // Zero means no time over the fence is known, and the relay man stays. Otherwise the point
        // where the ball leaves the field plays the part of the catch in working out his place.
        if (T > 0.0f)
            AddFormationBehaviour(relay, Behav::Move_To_Relay,
                                  DFieldFormationFunction::CalcRelayPos(relay, DDefine::Default_Base_Cover_Delay, T,
                                                                        ball->GetPosition(T)),
                                  t, -1);
    }
    if (!IsOutfieldFlyOrHit(type)) return;
    // The relay man is not reached through these four bases, so the move he was given above
    // stands.
    for (MBaseType base : kBasesHomeFirst) {
        DPlayer* owner = GetBaseOwner(base, false);
        if (owner && KindOf(GetFormationBehaviour(owner)) == Behav::Look_Hit_Ball)
            AddFormationBehaviour(owner, Behav::Jog_Near_Base, Utility::GetBaseNearPos(base), t, -1);
    }
    // Replaces the look given to the pitcher at the top: with a runner who may score he is more
    // use behind home.
    if (RunnerOnSecondOrThird())
        AddFormationBehaviour(pitcher, Behav::Base_BackUp_HB, Utility::GetBaseBackupPos(MBaseType::BaseH), t, -1);
}

void DFieldFormationManager::OnThrowDecision(float t) {
    // None clears the thrower's current and reserved behaviours, so that nothing moves him while
    // he throws.
    AddFormationBehaviour(FP::Thrower(), Behav::None, Vector3(), t, -1);
    DPlayer* R = FP::Receiver();
    const MBaseType base = FP::ThrowCatchBase();
    const DFieldFormationBehaviour* b = GetFormationBehaviour(R);
    // Kind and end time are copied because the orders below let go of the record. After that `b`
    // serves only to tell whether there was one.
    const Behav kind = KindOf(b);
    const float bEnd = b ? b->endTime : 0.0f;
    bool flag = true;
    if (b) {
        if (kind == Behav::Relay_Ready || kind == Behav::Base_Ready) {
            AddFormationBehaviour(R, Behav::Base_Ready_Throw, Utility::GetBasePos(base), t, -1);
            flag = false;
        } else if (kind == Behav::Approching_Base) {
            // He is a few steps from the base, so the approach runs to its end and the catching
            // stance follows it.
            ReserveFormationBehaviour(R, Behav::Base_Ready_Throw, Utility::GetBasePos(base), bEnd);
            flag = false;
        } else if (kind == Behav::Base_Hold_Ready) {
            flag = false;
        }
    }
    if (base >= MBaseType::Relay && b) {
        // For a throw to the relay he stands ready where he is, since the throw comes to him. A
        // receiver without a behaviour is not touched here.
        if (kind != Behav::Relay_Ready) AddFormationBehaviour(R, Behav::Relay_Ready, Foot(R), t, -1);
    } else if (flag && IsBase(base)) {
        // Reached by a receiver who is not at or near the base yet, for example one in
        // Cover_To_Base, who now has to beat the ball. One in Base_Hold_Ready is on it already and
        // stays.
        AddFormationBehaviour(R, Behav::Cover_To_Base_Full_Speed, Utility::GetBasePos(base), t, -1);
    }
}

void DFieldFormationManager::OnThrowBallStart(float t) {
    const DThrowManager* thrower = FP::Throw();
    DPlayer* T = FP::Thrower();
    if (thrower && thrower->SetupDone && T) {
        // After his throw the thrower may be the better man for a base. The target of the throw is
        // left out, since its receiver is there.
        MBaseType candidate = MBaseType::None;
        const MBaseType target = FP::ThrowTargetBase();
        for (MBaseType base : kBasesFirstHome) {
            if (base == target) continue;
            const DPlayer* O = GetBaseOwner(base, false);
            if (!O) continue;
            const Vector3 point = Utility::GetBasePos(base);
            // The thrower has to be nearer by more than 2 metres: with the owner 9 metres from the
            // base and the thrower 6, 9 is above 8 and the base changes hands; at 7 metres it does
            // not. The last base that passes is kept.
            if (Vector3::Distance(Foot(O), point) > Vector3::Distance(Foot(T), point) + 2.0f) candidate = base;
        }
        if (candidate != MBaseType::None) {
            // Read before the owner is told to stand, because that order clears the level of his
            // base.
            const Level v = GetBaseCoverLevel(candidate);
            DPlayer* O = GetBaseOwner(candidate, false);
            AddFormationBehaviour(O, Behav::Idle_Stand, Foot(O), t, -1);
            SetBaseOwner(candidate, T);
            SetSecondaryBaseOwner(candidate, O);
            // The thrower takes over the kind of cover the owner was giving, one second later to
            // finish the throw. A base that was Slow or not covered changes owner without a run.
            if (v == Level::Fast || v == Level::On)
                AddFormationBehaviour(T, Behav::Cover_To_Base, Utility::GetBasePos(candidate), t + 1.0f, -1);
            else if (v == Level::Near)
                AddFormationBehaviour(T, Behav::Cover_Near_Base, Utility::GetBaseNearPos(candidate), t + 1.0f, -1);
        } else {
            ReserveFormationBehaviour(T, Behav::Idle_Stand, Foot(T), FP::ThrowDelayEndTime() + 1.0f);
        }
    }
    // From the start of his catching motion no reservation may move the receiver; one due before
    // that can still be played.
    if (const DThrowCatchManager* tc = FP::ThrowCatch(); tc && tc->SetupDone && FP::Receiver())
        RemoveReserveFormationBehaviour(FP::Receiver(), FP::CatchAnimationStartTime(), false);
}

void DFieldFormationManager::BackupStep(float t) {
    for (Role role : {Role::ePP_C, Role::ePP_RF}) {
        // The catcher and the right fielder are the two who get Base_BackUp_1B. Whoever is still
        // running stops short; the end point is passed by value, so it outlives the record that is
        // replaced.
        DPlayer* player = Fielder(role);
        const DFieldFormationBehaviour* behav = GetFormationBehaviour(player);
        if (KindOf(behav) == Behav::Base_BackUp_1B)
            AddFormationBehaviour(player, Behav::Base_BackUp_1B_Ready, behav->endPos, t, -1);
    }
}

void DFieldFormationManager::OnThrowCatchMiss(float t) {
    DPlayer* R = FP::Receiver();
    if (!R) return;
    const MBaseType b = GetOwnBase(R);
    // The receiver is not the one after the ball, so he stays with his base, two seconds later.
    // Otherwise he leaves it, and the base needs a new owner.
    if (R != FP::LoseBallPlayer()) {
        AddFormationBehaviour(R, Behav::Near_Base_Ready, Utility::GetBasePos(b), t + 2.0f, -1);
        return;
    }
    if (b == MBaseType::None) return;
    DPlayer* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vector3 point = Utility::GetBasePos(b);
    for (int role = 1; role <= 9; ++role) {
        DPlayer* player = Fielder(static_cast<Role>(role));
        // Owners of a base, the relay man among them, are not taken from their posts. The receiver
        // still owns this base, so he is passed over too.
        if (!player || GetOwnBase(player) != MBaseType::None) continue;
        const float d = Vector3::Distance(Foot(player), point);
        if (d < best) {
            best = d;
            nearest = player;
        }
    }
    if (!nearest) return;
    RemoveFromSecondBase(nearest);
    // Set before the cover is added, so that the follow-up rules rate and time this base for its
    // new owner.
    SetBaseOwner(b, nearest);
    AddFormationBehaviour(nearest, Behav::Cover_Near_Base, Utility::GetBaseNearPos(b), t, -1);
}

void DFieldFormationManager::OnDefenderRunToBase(float t) {
    const MBaseType base = FP::RunToBaseBase();
    DPlayer* R = FP::RunToBasePlayer();
    DPlayer* O = GetBaseOwner(base, false);
    if (O != R) {
        // The fielder with the ball takes the base himself and its owner clears the way: at a jog
        // if he was still running, at a walk if he was there or near, and otherwise he just
        // stands. The level is read before the order changes it.
        switch (GetBaseCoverLevel(base)) {
        case Level::Fast: AddFormationBehaviour(O, Behav::Jog_Near_Base, Utility::GetBaseClearPos(base), t, -1); break;
        case Level::On:
        case Level::Near: AddFormationBehaviour(O, Behav::Walk_Near_Base, Utility::GetBaseClearPos(base), t, -1); break;
        default: AddFormationBehaviour(O, Behav::Idle_Stand, Foot(O), t, -1); break;
        }
        SetBaseOwner(base, R);
        SetSecondaryBaseOwner(base, O);
    }
    // The play at first is made without a throw, so nobody has to back it up.
    if (base == MBaseType::Base1) BackupStep(t);
}

void DFieldFormationManager::OnInningEnd(float t) {
    const InfoContainer* info = Info();
    const DHitCatchManager* hit = FP::HitCatch();
    const DPlayer* tagger = FP::Tagger();
    for (int r = 1; r <= 9; ++r) {
        const Role role = static_cast<Role>(r);
        DPlayer* player = Fielder(role);
        if (!player) continue;
        // Mirrors the targets in x to the side of the team's dugout.
        const float s = Utility::Is1BDugOut(player->isHomeTeam()) ? 1.0f : -1.0f;
        Vector3 target(18.0f * s, 0.0f, -10.0f);
        if (role != Role::ePP_C) {
            const float k = engine::Random::Range(0.0f, 1.0f);
            // Spreads the fielders along a line so they do not walk to one point: with k at 0.5
            // and s at 1 the target is x 27.5, z 7.5. The catcher has a fixed place of his own.
            target = Vector3::Lerp(Vector3(25.0f * s, 0.0f, 5.0f), Vector3(30.0f * s, 0.0f, 10.0f), k);
        }
        // A time of zero or more was set for this fielder beforehand and is used. Below zero the
        // start is chosen here, and the later tests override the earlier ones: a tagger still
        // holding the ball waits 2.5 seconds whatever came before.
        float start = player->GetGoDugoutTime();
        if (start < 0.0f) {
            start = t + 0.5f;
            if (role == Role::ePP_P && info && info->hitResult == Match::HitResult::StrikeOut) start = t + 2.0f;
            if (player->GetState() == DEFENSE_STATE_TYPE::HitCatch)
                start = t + (hit && hit->IsToEndMotion() ? 1.5f : 1.0f);
            if (player == tagger && FP::HoldsBall(player)) start = t + 2.5f;
        }
        // Nobody walks off in the middle of a motion: with a start at 10.5 and a motion ending at
        // 11.2 he leaves at 11.2.
        if (player->GetEndMotionTime() > start) start = player->GetEndMotionTime();
        AddFormationBehaviour(player, Behav::Go_Dugout, target, start, -1);
    }
}

void DFieldFormationManager::OnOutfielderDivingMiss(float t) {
    const DLoseBallCatchManager* loose = FP::LoseBall();
    const DPlayer* L = FP::LoseBallPlayer();
    const DPlayer* diver = FP::HitCatchPlayer();
    if (!loose) return;
    const Vector3 pickUp = loose->CatchPos();
    const float pickUpTime = loose->Time();
    for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        DPlayer* player = Fielder(role);
        if (!player || player == L) continue;
        // The diver has to get up first, so his run begins later than the others'.
        const float s = t + (player == diver ? DDefine::DivingMissDelay : 0.0f);
        // The run ends half a second before the pick-up, and lasts at least a tenth. With s at 5
        // and the pick-up at 8 he runs until 7.5; with the pick-up at 5.3 he runs until 5.1.
        const float m = std::max(pickUpTime - 0.5f, s + 0.1f);
        const float v = player->Safe_Speed_By_Time(m - s);
        const Vector3 foot = Foot(player);
        // Reserved and not added, so what he is doing goes on until his start. The target is as
        // far toward the pick-up as his speed takes him in that time: 2.5 seconds at 6 metres a
        // second is 15 metres.
        ReserveFormationBehaviour(player, Behav::Backup_OutField_Catch_Fail_Ball,
                                  foot + (pickUp - foot).Normalized() * ((m - s) * v), s);
    }
}

void DFieldFormationManager::OnEventPlayer(FIELD_FORMATION_EVENT eType, DPlayer* p, MBaseType Base, float startDelay) {
    if (!p) return;
    const float t = Now();
    // This and the missed catch come before the busy test, because they apply to a fielder in the
    // middle of a play.
    if (eType == Ev::BackupStop) {
        AddLocalBeahviour(p, Behav::Stop_Dash_To_Ball, Foot(p), t);
        return;
    }
    if (eType == Ev::Catch_Miss_CatchPlayer) {
        const DLoseBallCatchManager* loose = FP::LoseBall();
        AddFormationBehaviour(p, Behav::LoseBall_CatchAct, loose ? loose->CatchPos() : Vector3(), t + startDelay, -1);
        return;
    }
    // Asked here and once more by PlayAct_Local when the motion ends, since the fielder may have
    // been given a new play in between.
    if (!DFieldFormationFunction::IsEndMotionPlay(p)) return;
    const auto infieldFacing = [&] {
        Vector3 E = kMound;
        if (IsBase(Base)) {
            // After a play at a base the infielder turns to the base the front runner is heading
            // for, unless it is the one he stands at; then, as away from a base, he turns to the
            // mound.
            const MBaseType front = AIFunc::GetFrontRunnerTargetBase();
            if (front != MBaseType::None && front != Base) E = Utility::GetBasePos(front);
        }
        return E;
    };
    switch (eType) {
    case Ev::Hit_Catch_End_Act:
        // The end act waits for the end of the catching motion. An outfielder is given the origin
        // as his point.
        AddLocalBeahviour(p, Behav::Hit_Catch_End_Act, p->isInfielder() ? infieldFacing() : Vector3(),
                          p->GetEndMotionTime());
        break;
    case Ev::Throw_Catch_End_Act:
        AddLocalBeahviour(p, Behav::Throw_Catch_End_Act, infieldFacing(), p->GetEndMotionTime());
        break;
    case Ev::Tag_End_Act: AddLocalBeahviour(p, Behav::Tag_End_Act, kMound, p->GetEndMotionTime()); break;
    case Ev::LoseBall_Catch_End_Act:
        AddLocalBeahviour(p, Behav::LoseBall_Catch_End_Act, kMound, p->GetEndMotionTime());
        break;
    default: break;
    }
}

void DFieldFormationManager::CheckPitcherHustleAtion(bool isRewind) {
    DPlayer* pitcher = Fielder(Role::ePP_P);
    if (!pitcher || pitcher == FP::HitCatchPlayer()) return;
    // A pitcher already on his way to a base is needed there more than his reaction.
    if (KindOf(GetFormationBehaviour(pitcher)) == Behav::Cover_To_Base) return;
    const float t = Now();
    const BallPhysics* ball = dManager ? dManager->Ball() : nullptr;
    const bool catchSetUp = FP::HitCatchSetUp();
    // Without a worked out catch he looks to where the ball is 1.5 seconds into its flight, or to
    // the origin when there is no ball.
    const Vector3 target = catchSetUp ? FP::HitCatch()->CatchPos() : (ball ? ball->GetPosition(1.5f) : Vector3());
    int parameter = 0;
    // A high fly coming down within the set band of distances from the origin gives 1, other balls
    // 0. Both distance bounds are exclusive.
    if (const BallBounceItem* arc = FirstArc(ball); catchSetUp && arc) {
        const Vector3 impact = arc->GetImpactPos();
        const float dist = Vector3(impact.x, 0.0f, impact.z).Magnitude();
        if (arc->GetMaxY() > DDefine::Pitcher_Fly_Look_Reaction_Min_Height &&
            dist > DDefine::Pitcher_Fly_Look_Reaction_Min_Dist && dist < DDefine::Pitcher_Fly_Look_Reaction_Max_Dist)
            parameter = 1;
    }
    const InfoContainer* info = Info();
    // Both limits are strict: LR 35 with LH 10 sends him toward first, LR 30 does not. It is
    // decided from the same hit values before and after the rewind, so it returns without being
    // recorded.
    if (info && !info->isFoul && info->LRValue > 30.0f && info->LHValue < 20.0f) {
        AddFormationBehaviour(pitcher, Behav::Pitcher_1B_Cover_Try, Utility::GetBaseNearPos(MBaseType::Base1), t, -1);
        return;
    }
    if (!isRewind) {
        Vector3 hustlePos;
        float ballTime = 0.0f;
        if (DFieldFormationFunction::CalcPitcherLinedriveHustle(pitcher, hustlePos, ballTime))
            AddFormationBehaviour(pitcher, Behav::Hustle_LineDrive_Pitcher, hustlePos, t, -1);
        else
            AddFormationBehaviour(pitcher, Behav::Look_Hit_Ball_Pitcher, target, t, parameter);
        const Behaviour* made = PlayerBehaviour.Get(RoleOf(pitcher));
        // Shares ownership of the record, so it outlives a Reset of the tables. The rewind plays
        // it again, and PlayRecieveFormationBehav takes its parameter from here.
        PitcherRecordedAction = made ? *made : nullptr;
        return;
    }
    // The recorded reaction is repeated with its own target, start and parameter, so the pitcher
    // does the same after the rewind as before it; a reaction is chosen anew when there is no
    // record.
    if (PitcherRecordedAction) {
        const DFieldFormationBehaviour recorded = *PitcherRecordedAction;
        AddFormationBehaviour(pitcher, recorded.actionType, recorded.endPos, recorded.startTime, recorded.parameter);
    } else {
        AddFormationBehaviour(pitcher, Behav::Look_Hit_Ball_Pitcher, target, t, parameter);
    }
}

void DFieldFormationManager::CheckHustleAction(DPlayer* player) {
    if (!player) return;
    const float t = Now();
    Vector3 hustlePos, runPos;
    float ballTime = 0.0f;
    bool texas = false;
    if (!DFieldFormationFunction::CalcInfielderHustle(player, hustlePos, runPos, ballTime, texas)) {
        AddFormationBehaviour(player, Behav::Look_Hit_Ball, Foot(player), t, -1);
    } else if (texas) {
        // This hustle, like Hustle_To_Ball below, has the ball's time as its start and not the
        // present one.
        AddFormationBehaviour(player, Behav::Hustle_To_Texas_Fly_Ball, hustlePos, ballTime, -1);
    } else if (t > std::max(ballTime - DDefine::Hustle_Motion_Time, 0.0f)) {
        // Too late for the whole motion, so the action begins now. If the motion took 1 second and
        // the ball were due at 1.5, a clock at 0.6 would come here and one at 0.4 would go below.
        // When the ball is due sooner than the motion lasts, the bound is 0.
        AddFormationBehaviour(player, Behav::Hustle_To_Ball_Action, runPos, t, -1);
    } else {
        AddFormationBehaviour(player, Behav::Hustle_To_Ball, runPos, ballTime, -1);
    }
}

// Once a runner has the base, its owner steps off it two seconds later. He stays if the ball is
// still to be fielded, if he is not on the base, if he holds the ball, or if he has a part in a
// pending play.
void DFieldFormationManager::SetClearBase(MBaseType Base) {
    DPlayer* O = GetBaseOwner(Base, false);
    if (!O) return;
    if (FP::Pending(FP::HitCatch()) || FP::Pending(FP::LoseBall())) return;
    if (GetBaseCoverLevel(Base) != Level::On) return;
    if (FP::HoldsBall(O)) return;
    if ((FP::Pending(FP::Throw()) && FP::Thrower() == O) || (FP::Pending(FP::ThrowCatch()) && FP::Receiver() == O) ||
        (FP::Pending(FP::RunToBase()) && FP::RunToBasePlayer() == O) || (FP::Pending(FP::Tag()) && FP::Tagger() == O))
        return;
    AddFormationBehaviour(O, Behav::Walk_Near_Base, Utility::GetBaseClearPos(Base), Now() + 2.0f, -1);
}

// Tells whether the base is or can be covered, and orders the cover if the fielder is free. True
// without a new order means it was covered well enough already; Slow does not count as that.
bool DFieldFormationManager::SetCoverNextBase(MBaseType P, DPlayer* player) {
    if (!player) return false;
    const Level level = GetBaseCoverLevel(P);
    if (level == Level::Fast || level == Level::On || level == Level::Near) return true;
    const float t = Now();
    float start = t;
    const DFieldFormationBehaviour* behav = GetFormationBehaviour(player);
    // The kinds in the first group can be broken off now, those in the second have to end first.
    // The rest, such as a cover of another base, keep the fielder where he is.
    switch (KindOf(behav)) {
    case Behav::None:
    case Behav::Look_Hit_Ball:
    case Behav::Idle_Stand:
    case Behav::Base_BackUp_1B:
    case Behav::Base_BackUp_1B_Ready:
    case Behav::Base_BackUp_HB:
    case Behav::Base_BackUp_HB_Ready:
    case Behav::Pitcher_1B_Cover_Try: break;
    case Behav::Look_Hit_Ball_Pitcher:
    case Behav::Dash_To_Ball:
    case Behav::Stop_Dash_To_Ball:
    case Behav::Hustle_To_Ball:
    case Behav::Hustle_To_Ball_Action:
    case Behav::Hustle_LineDrive_Pitcher:
    // `behav` is not null here: without a record the kind is None, which the first group takes.
    case Behav::Hustle_To_Texas_Fly_Ball: start = behav->endTime; break;
    default: return false;
    }
    if (!IsBase(P) || FP::HoldsBall(player)) return false;
    // A free kind is not enough. A fielder with a part in a play still to finish is kept for it,
    // whatever his current behaviour says.
    if ((FP::Pending(FP::HitCatch()) && FP::HitCatchPlayer() == player) ||
        (FP::Pending(FP::Throw()) && FP::Thrower() == player) ||
        (FP::Pending(FP::ThrowCatch()) && FP::Receiver() == player) ||
        (FP::Pending(FP::RunToBase()) && FP::RunToBasePlayer() == player) ||
        (FP::Pending(FP::Tag()) && FP::Tagger() == player))
        return false;
    const DLoseBallCatchManager* loose = FP::LoseBall();
    // Juggling counts as still busy, even when the pick-up is no longer pending.
    if (loose && FP::LoseBallPlayer() == player && (FP::Pending(loose) || loose->OnJuggle)) return false;
    AddFormationBehaviour(player, Behav::Cover_Near_Base, Utility::GetBaseNearPos(P), start, -1);
    return true;
}

} // namespace Vark::Mechanism
