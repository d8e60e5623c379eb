#pragma once
// Vark::Mechanism::DefenseManager: the defensive side of every play: the nine fielder slots, the
// play clock, the ball holder and the sub-managers of the catch, the throws, the tag, the run to
// a base, the loose ball and the formation. The event hub drives it.
#include "engine/core/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/fielding/BallAttachType.h"
#include "mechanism/fielding/DEFENSE_REWIND_TIMING.h"
#include "mechanism/running/MBaseType.h"

#include <array>
#include <memory>

class BallManager;
class BallPhysics;

namespace Vark::Mechanism {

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
    // Takes the hub's nine fielders.
    void SetupDefensePlayer();
    void SetPlayer(int idx, DPlayer* player);
    DPlayer* GetDPlayer(int idx) const;
    DPlayer* GetDPlayer(E_PLAYER_POSITION player) const;

    DTimeExpectManager* TIME_EXPECT_MANAGER() const { return timeExpectManager.get(); }
    DHitCatchManager* HIT_CATCH_MANAGER() const { return hitCatchManager.get(); }
    DFieldFormationManager* FIELD_FORMATION_MANAGER() const { return fieldFormationManager.get(); }
    DThrowManager* THROW_MANAGER() const { return throwManager.get(); }
    DThrowCatchManager* THROW_CATCH_MANAGER() const { return throwCatchManager.get(); }
    DTagManager* TAG_MANAGER() const { return tagManager.get(); }
    DRunToBaseManager* RUN_TO_BASE_MANAGER() const { return runToBaseManager.get(); }
    DUserControllManager* USER_CONTROL_MANAGER() const { return userControlManager.get(); }
    DLoseBallCatchManager* LOSE_BALL_CATCH_MANAGER() const { return loseBallCatchManager.get(); }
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
    // The batted-ball catch, the tag and the loose-ball pick-up are done, no juggle is pending, and
    // the first play after the catch is done or the throw, its catch and the run to base are.
    bool IsEnableTurnEnd() const;
    // The ground point the fielders watch: the ball, or the player who holds or is about to catch it.
    engine::Vector3 BallPos() const;
    // The ball; the batted-ball catch point, or the loose-ball pick-up point, while planned.
    engine::Vector3 GetBallPos_For_Camera() const;

    void AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type);
    void Reset();
    void DUpdate(bool bFixed);
    void SetFormationShift(int formationGroupTID, bool bHomerunFormation);
    void OnEnterThrowWait();
    void OnEnterThrowStart(engine::Vector3 pitchIndicatorPos);
    void OnCatcherCatchSetup();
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

    std::array<DPlayer*, 9> DefensePlayer{};
    bool Play = false;
    float CurTime = 0.0f;
    bool isAfterRewind = false;
    E_PLAYER_POSITION BallHavePlayer = E_PLAYER_POSITION::ePP_NONE;
    int CurrentFormationID = -1;
    float InvokedThrowStartTIme = 0.0f;
    bool FirstDefenseAfterCatchDone = false;
    bool EndSituationOneMoreThrow = false;
    E_PLAYER_POSITION CurrentBallAttachPlayer = E_PLAYER_POSITION::ePP_NONE;

private:
    std::unique_ptr<DTimeExpectManager> timeExpectManager;
    std::unique_ptr<DHitCatchManager> hitCatchManager;
    std::unique_ptr<DFieldFormationManager> fieldFormationManager;
    std::unique_ptr<DThrowManager> throwManager;
    std::unique_ptr<DThrowCatchManager> throwCatchManager;
    std::unique_ptr<DRunToBaseManager> runToBaseManager;
    std::unique_ptr<DUserControllManager> userControlManager;
    std::unique_ptr<DTagManager> tagManager;
    std::unique_ptr<DLoseBallCatchManager> loseBallCatchManager;
};

} // namespace Vark::Mechanism
