#pragma once
// Vark::Mechanism::DFieldFormationManager: what every fielder who is not playing the ball does in
// each play event (watch, dash, cover, back up, relay, return, leave) as timed behaviours, and
// the defence's base ownership: who covers which base, who stands in second line, how far the
// cover has got. Behaviours are current (played as soon as made), reserved (promoted when due)
// or local (end-of-act motions, never sent). Tables walk in insertion order on both clients.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DEFENSE_BASE_COVER_LEVEL.h"
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/FIELD_FORMATION_EVENT.h"
#include "mechanism/fielding/RoleOrderedMap.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "mechanism/types/EventFormationBehav.h"

#include <memory>
#include <vector>

class FormationData;

namespace Vark::Mechanism {

class DPlayer;
class DefenseManager;
class RunnerAI;

// One formation behaviour received from the peer.
class DFieldFormationRecieved {
public:
    explicit DFieldFormationRecieved(const EventFormationBehav& record) : info(record) {}
    EventFormationBehav info;
    bool played = false;
};

class DFieldFormationManager {
public:
    using Behaviour = std::shared_ptr<DFieldFormationBehaviour>;

    explicit DFieldFormationManager(DefenseManager* cm) : dManager(cm) {}

    // This client decides the formation: it controls the defence or replays a recording.
    bool IsFormationHost() const;
    void SetFieldFormation_ByHost(bool flag) { Set_Behaviour_ByHost = flag; }
    void SetRunnerParameterBase(MBaseType Base) { ParameterBase = Base; }
    FIELD_FORMATION_EVENT GetCurEvent() const { return CurEvent; }

    // The play-event decisions.
    void OnEvent(FIELD_FORMATION_EVENT eType);
    // As of the given time of the defence clock, not later than now: the answer to an event the
    // other client raised earlier on its clock.
    void OnEvent(FIELD_FORMATION_EVENT eType, float t);
    // The one-fielder events.
    void OnEventPlayer(FIELD_FORMATION_EVENT eType, DPlayer* p, MBaseType Base, float startDelay);
    // Per fixed step: local behaviours, promotion of due reservations, current behaviours, and the
    // peer's behaviours; with thisPlayerOnly only his reservations are promoted.
    void Update(float CurTime, DPlayer* thisPlayerOnly = nullptr);

    // Action None clears the fielder's current and reserved behaviours.
    void AddFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos,
                               float startTime, int parameter);
    void ReserveFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos,
                                   float startTime);
    void AddLocalBeahviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos,
                           float startTime);
    // Retires the fielder's reservation from fTime on; one due at once is promoted first unless
    // noUpdate.
    void RemoveReserveFormationBehaviour(DPlayer* player, float fTime, bool noUpdate);
    // An end-of-act local behaviour of the fielder will not be played.
    void RemoveReserveCatchEndBehaviour(DPlayer* player);
    DFieldFormationBehaviour* GetFormationBehaviour(const DPlayer* player) const;
    DFieldFormationBehaviour* GetLocalFormationBehaviour(const DPlayer* player) const;
    DFieldFormationBehaviour* GetReserveFormationBehaviour(const DPlayer* player) const;
    // Queues a copy of the peer's behaviour.
    void RecieveFormationBehaviour(const EventFormationBehav& eFBehav);
    void PushRecievedPacket(const EventFormationBehav& eFBehav) { RecievedPacket.emplace_back(eFBehav); }
    // A received loose-ball catch is still to start: the computing client's loose ball is on
    // its way from the miss, its catch set up then, while here it is set up as its act starts.
    bool HasLooseBallToPlay() const;
    // Shifts planned times to a clock restarted at CurTime.
    void ReCalcCurTime(float CurTime);
    void Reset(bool ResetBaseOwner, bool ResetRecivedPacket);
    // Places the fielders for a pre-pitch formation facing home; the home-run formation moves only
    // the infield. A baseman holds his runner when the formation says so.
    void OnFormationShift(const FormationData* Data, bool bHomerunFormation, const RunnerAI* runner1B,
                          const RunnerAI* runner3B);

    // Base ownership.
    DPlayer* GetBaseOwner(MBaseType Base, bool bSecond) const;
    void SetBaseOwner(MBaseType Base, DPlayer* player);
    void SetSecondaryBaseOwner(MBaseType Base, DPlayer* player);
    MBaseType GetOwnBase(const DPlayer* player) const;
    MBaseType GetSecondrayOwnBase(const DPlayer* player) const;
    void RemoveFromSecondBase(const DPlayer* player);
    void SetBaseCoverLevel(MBaseType targetBase, DEFENSE_BASE_COVER_LEVEL level);
    DEFENSE_BASE_COVER_LEVEL GetBaseCoverLevel(MBaseType targetBase) const;
    void SetOnBaseTime(MBaseType Base, float Time) { OnBaseTime.Set(Base, Time); }
    // The largest float when none.
    float GetOnBaseTime(MBaseType Base) const;

    // Sub-steps of the events.
    void SetupToughCoverNeedBase();
    void CheckPitcherHustleAtion(bool isRewind);
    void CheckHustleAction(DPlayer* player);
    void SetClearBase(MBaseType Base);
    bool SetCoverNextBase(MBaseType P, DPlayer* player);
    void SetupPitcherMoundCheckExpection();
    void IsAdditionalDefenseSituationEnabled();
    // The follow-up rules of a new current behaviour.
    void OnAfterBehavSetup(DFieldFormationBehaviour& behav);
    // Plays every current behaviour not yet played (sending it first when the host decides).
    void PlayAct();

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    RoleOrderedMap<MBaseType, bool> NeedToughBaseCover;
    RoleOrderedMap<MBaseType, DEFENSE_BASE_COVER_LEVEL> BaseCoverLevel;
    RoleOrderedMap<MBaseType, engine::Ref<DPlayer>> CurBaseOwner;
    RoleOrderedMap<MBaseType, float> OnBaseTime;
    RoleOrderedMap<MBaseType, engine::Ref<DPlayer>> SecondaryBaseOwner;
    RoleOrderedMap<E_PLAYER_POSITION, Behaviour> PlayerBehaviour;
    RoleOrderedMap<E_PLAYER_POSITION, Behaviour> LocalPlayerBehaviour;
    RoleOrderedMap<E_PLAYER_POSITION, Behaviour> ReservePlayerBehaviour;
    MBaseType ParameterBase = MBaseType::None;
    // A row of the formation table, which owns it.
    const FormationData* CurFormationShiftData = nullptr;
    FIELD_FORMATION_EVENT CurEvent = FIELD_FORMATION_EVENT::None;
    // The pitcher's reaction at the hit, made again after a rewind.
    Behaviour PitcherRecordedAction;
    bool Formation1BOnBase = false;
    bool Formation3BOnBase = false;
    std::vector<DFieldFormationRecieved> RecievedPacket;
    bool Set_Behaviour_ByHost = false;
    bool IsAdditionalDefenseSituation = false;

private:
    // No add or reserve on the client that does not decide while the host sends.
    bool HostGateClosed() const { return !IsFormationHost() && Set_Behaviour_ByHost; }
    void PlayAct_Local(float CurTime);
    void Update_RecievedPacket(float CurTime);
    void PlayRecieveFormationBehav(const EventFormationBehav& info);
    void RecheckBaseOwner(const DFieldFormationBehaviour& behav);
    void HandToActBuilder(DFieldFormationBehaviour& behav);

    // Follow-up rules, by kind of behaviour.
    void SetupCoverFollowUp(const DFieldFormationBehaviour& behav, MBaseType own);
    void SetupPlayFollowUp(DFieldFormationBehaviour& behav);
    void ReserveRelayMove(DPlayer* player, float t);
    void ReserveIdle(const DFieldFormationBehaviour& behav, float t);
    void ReserveDashStop(const DFieldFormationBehaviour& behav);

    // Event steps: the base owners, then the behaviours.
    void AssignEventOwners(FIELD_FORMATION_EVENT eType);
    void AssignPitchOwners();
    void AssignHitOwners();
    void PlayEventBehaviours(FIELD_FORMATION_EVENT eType, float t);
    void CoverToughBases(float t, const DPlayer* busy, FIELD_FORMATION_BEHAVIOUR cover,
                         engine::Vector3 (*coverPos)(MBaseType));

    // Event bodies.
    void OnPitcherHold(float t);
    void OnPitcherThrowReady();
    void OnPitcherThrowMotionStart(float t);
    void OnRunnerSteal(float t);
    void OnHitBallCatch(float t);
    void OnThrowBallAfter(float t);
    void OnRunnerStartToBase();
    void OnBatterHit();
    MBaseType ReactInfielders(float t, float LR, DPlayer* catchFielder, engine::Vector3 catchPos);
    void DashNearestInfielder(float t, MBaseType base, engine::Vector3 catchPos);
    void DashOutfielders(float t, DPlayer* catchFielder, engine::Vector3 catchPos);
    void BackUpFirstAtHit(float t, DPlayer* catchFielder, bool infieldCatch);
    void OnThrowDecision(float t);
    void OnThrowBallStart(float t);
    void BackupStep(float t);
    void OnInningEnd(float t);
    void OnHitBallExpectDone(float t);
    void OnWildPitchCover(float t);
    void OnThrowCatchMiss(float t);
    void OnDefenderRunToBase(float t);
    void OnOutfielderDivingMiss(float t);
    float Now() const;
    DPlayer* Fielder(E_PLAYER_POSITION role) const;
};

} // namespace Vark::Mechanism
