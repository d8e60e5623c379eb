#pragma once
// Vark::Mechanism::DefenseManager: the defensive side of every play: the nine fielder slots, the
// play clock, the ball holder and the sub-managers of the catch, the throws, the tag, the run to
// a base, the loose ball and the formation. The event hub drives it.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/BallAttachType.h"
#include "mechanism/fielding/DEFENSE_REWIND_TIMING.h"
#include "mechanism/fielding/DPlayReserveInfo.h"
#include "mechanism/fielding/HIT_CATCH_SPEED_TYPE.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "mechanism/types/EventDefenderRunToBase.h"
#include "mechanism/types/EventDefenderThrow.h"

#include <array>
#include <memory>
#include <vector>

class BallManager;
class BallPhysics;

namespace Vark::Mechanism {

class DActManager;
class DBaseDefenseTimeInfo;
class DCatchIdleManager;
class DErrorJudgeManager;
class DFieldFormationManager;
class DHitCatchManager;
class DLoseBallCatchManager;
class DPlayer;
class DRunToBaseManager;
class DTagManager;
class DThrowCatchManager;
class DThrowManager;
class DTimeExpectManager;
class DUserControllManager;

class DefenseManager {
public:
    DefenseManager();
    ~DefenseManager();
    DefenseManager(const DefenseManager&) = delete;
    DefenseManager& operator=(const DefenseManager&) = delete;

    void Initialize();
    // The nine fielder slots (slot i holds role i + 1) are the match's only copy; the hub fills
    // them through SetDPlayer. SetPlayer also points the fielder's look target at the ball.
    void SetupDefensePlayer();
    void SetPlayer(int idx, DPlayer* player);
    void SetDPlayer(int idx, DPlayer* player);
    // Null for an empty slot, an index outside 0..8 or a destroyed fielder.
    DPlayer* GetDPlayer(int idx) const;
    DPlayer* GetDPlayer(E_PLAYER_POSITION player) const;
    // The nine slots' fielders, in slot order.
    std::array<DPlayer*, 9> DefensePlayers() const;

    DTimeExpectManager* TIME_EXPECT_MANAGER() const { return timeExpectManager.get(); }
    DActManager* ACT_MANAGER() const { return actManager.get(); }
    DHitCatchManager* HIT_CATCH_MANAGER() const { return hitCatchManager.get(); }
    DFieldFormationManager* FIELD_FORMATION_MANAGER() const { return fieldFormationManager.get(); }
    DThrowManager* THROW_MANAGER() const { return throwManager.get(); }
    DThrowCatchManager* THROW_CATCH_MANAGER() const { return throwCatchManager.get(); }
    DTagManager* TAG_MANAGER() const { return tagManager.get(); }
    DRunToBaseManager* RUN_TO_BASE_MANAGER() const { return runToBaseManager.get(); }
    DUserControllManager* USER_CONTROL_MANAGER() const { return userControlManager.get(); }
    DLoseBallCatchManager* LOSE_BALL_CATCH_MANAGER() const { return loseBallCatchManager.get(); }
    DCatchIdleManager* CATCH_IDLE_MANAGER() const { return catchIdleManager.get(); }
    DErrorJudgeManager* ERROR_JUDGE_MANAGER() const { return errorJudgeManager.get(); }
    // The hub's ball manager, and its ball path; none without them.
    BallManager* BALL_MANAGER() const;
    BallPhysics* Ball() const;

    void SetPlay(bool bPlay);
    // None also clears the fielder the ball was attached to.
    void SetBallHavePlayer(E_PLAYER_POSITION role);

    bool IsAIControl() const;
    bool IsPlayerControl() const;
    bool IsReplayRecording() const;
    bool IsReplayPlaying() const;
    // This client decides the defence: AI, Player or Replay_Recording.
    bool IsMyClientControl() const;
    // Every set-up sub-play is played out and no juggle is pending; with tagException a pending tag
    // counts only when UserControl names its base.
    bool IsPlayDone(bool tagException, MBaseType UserControl) const;
    // The batted-ball catch, the tag and the loose-ball pick-up are done, no juggle is pending, and
    // the first play after the catch is done or the throw, its catch and the run to base are.
    bool IsEnableTurnEnd() const;
    // The ground point the fielders watch: the ball, or the player who holds or is about to catch it.
    engine::Vector3 BallPos() const;
    // The ball; the batted-ball catch point, or the loose-ball pick-up point, while planned.
    engine::Vector3 GetBallPos_For_Camera() const;
    // Seconds until the batted-ball catch or the loose-ball pick-up; -1 without a catch decision,
    // 0 when neither is pending.
    float GetCatchRemainTime() const;
    // Seconds since the current tag started; -1 without a tag manager.
    float GetTagWaitTime() const;
    HIT_CATCH_SPEED_TYPE GetHitCatchSpeedType() const;

    void AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type);
    void Reset();
    void DUpdate(bool bFixed);
    void SetFormationShift(int formationGroupTID, bool bHomerunFormation);
    void OnEnterThrowWait();
    void OnEnterThrowStart(engine::Vector3 pitchIndicatorPos);
    void OnCatcherCatchSetup();
    // The catcher's catch of the pitch, scheduled by OnCatcherCatchSetup, and its framing.
    void OnCatcherCatch();
    void CatcherCatchFramingStart();
    void CatcherCatchFramingEnd();
    void OnCatcherReturnBall(int returnBase);
    void OnSteal();
    void OnWildPitch();
    void OnHold_Event();
    void OnHold_Throw(MBaseType Base);
    void OnStrikeOut();
    void OnHomeRun();
    void OnRunnerRun(MBaseType targetBase);
    void OnRunnerArrive(MBaseType targetBase);
    void OnHit();
    void OnHitDefenseSetup();
    void OnRewind(DEFENSE_REWIND_TIMING timing);
    void OnBaseButton(MBaseType base);
    void OnRunnerOut(bool) {}

    // Batted-ball play and catch sequences.
    void OnHitActionStart(bool InvokeCatchFunction);
    void OnBeforeRewindCatch();
    void OnHitCatch();
    void OnHitCatchEnd();
    void OnCatchMoveDone();
    void OnHitCatchError();
    void OnHitCatchError_Action();
    void OnHitCatchDivingFail();
    void OnLoseBallCatch();
    void OnLoseBallCatch_Action();
    void OnHitExpectDone();
    void SetupHitCommentary();
    void HitCommentary();

    // The next play of the ball holder: a user's base (or None) and the base the ball just reached.
    void BaseDefense(MBaseType UserControl, MBaseType arriveBase);
    // A throw that may skip the catch delay starts now.
    void BaseDefenseBeforeCatchDelay();
    void Play_Throw(DBaseDefenseTimeInfo* SelectedBaseDefense);
    void Throw_Action();
    void OnThrowMotionStart();
    void ThrowSound();
    // The throw release scheduled as "OnThrowBallStart".
    void OnThrowBallStart();
    void OnAfterThrow();
    void OnThrowCatch();
    void OnThrowCatchMiss();

    // Tags.
    bool BaseTagDefense(DBaseDefenseTimeInfo* entry);
    void OnReadyTag();
    void OnTagAction();
    void OnBaseTag();
    void CancelTag(bool checkNextDefense);

    // Runs to a base.
    void RunToBase_Action();
    void OnBaseReach();
    void OnBaseReachNextDefense();

    // Juggles and ball-round throws.
    void Play_Throw_Juggle(DBaseDefenseTimeInfo* SelectedBaseDefense);
    void Juggle_Action();
    void OnJuggle_Motion();
    void OnJuggle_Ball();
    void OnJuggle_Catch();
    // The ball-round throw after an out, starting at StartTime on the play clock.
    void Play_Rounding(DPlayer* roundingPlayer, float StartTime);

    // Received play records waiting for their fielder to hold the ball.
    void ReserveDefensePacket(const EventDefenderThrow& packet);
    void ReserveDefensePacket(const EventDefenderRunToBase& packet);
    // Replays the first waiting record of the ball holder; at most one per call.
    void PlayReserve();
    void ClearReserve() { reservePlay.clear(); }

    std::array<engine::Ref<DPlayer>, 9> DefensePlayer{};
    bool Play = false;
    float CurTime = 0.0f;
    bool isAfterRewind = false;
    E_PLAYER_POSITION BallHavePlayer = E_PLAYER_POSITION::ePP_NONE;
    int CurrentFormationID = -1;
    float InvokedThrowStartTIme = 0.0f;
    bool FirstDefenseAfterCatchDone = false;
    bool EndSituationOneMoreThrow = false;
    E_PLAYER_POSITION CurrentBallAttachPlayer = E_PLAYER_POSITION::ePP_NONE;
    std::vector<DPlayReserveInfo> reservePlay;

private:
    // Shared by the fumble pick-up and the juggle catch.
    void LoseBallCatchActionSequence();

    std::unique_ptr<DTimeExpectManager> timeExpectManager;
    std::unique_ptr<DActManager> actManager;
    std::unique_ptr<DHitCatchManager> hitCatchManager;
    std::unique_ptr<DFieldFormationManager> fieldFormationManager;
    std::unique_ptr<DThrowManager> throwManager;
    std::unique_ptr<DThrowCatchManager> throwCatchManager;
    std::unique_ptr<DRunToBaseManager> runToBaseManager;
    std::unique_ptr<DUserControllManager> userControlManager;
    std::unique_ptr<DTagManager> tagManager;
    std::unique_ptr<DLoseBallCatchManager> loseBallCatchManager;
    std::unique_ptr<DCatchIdleManager> catchIdleManager;
    std::unique_ptr<DErrorJudgeManager> errorJudgeManager;
};

} // namespace Vark::Mechanism
