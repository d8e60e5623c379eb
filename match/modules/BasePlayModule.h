#pragma once
// Match::BasePlayModule: the frame of every play module: for each match state an enter step, an
// update step run once per physics step while the state lasts and an exit step, the state timer,
// the time scale of each state and the play time after which a timed state moves on.
#include "app/CustomTimer.h"
#include "match/game/GameStateType.h"
#include "match/modules/Module.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "presentation/EffectSoundType.h"
#include "tables/CommentarySituation.h"
#include "tables/IngameDirectionType.h"

#include <memory>

class BallManager;
class PlayerManager;

namespace Match {

class GameAct;
class GameCamera;
class GameDirection;
class GameInfo;
class GameInterface;
class GameResult;
class GameSound;
class Player;
class Team;

class BasePlayModule : public Module {
public:
    static constexpr float stealTime = 2.0f;
    static constexpr float HitHomerunDelayTime = 1.0f;

    BasePlayModule() = default;
    ~BasePlayModule() override = default;

    bool Initialize(GameManager* gameManager) override;
    void Destroy() override {}
    PlayModuleType GetModuleType() override { return PlayModuleType::None; }
    float CalcTimeScale(GameStateType state) override;
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    // Seconds after which a timed state moves on; 0 for an untimed state.
    virtual float GetPlayTime(GameStateType state);

    // Wait (StartWait and Wait); its enter step is not virtual.
    void OnEnterWait();
    virtual void OnUpdateWait() {}
    virtual void OnExitWait() {}
    virtual void OnEnterStadiumInfo();
    virtual void OnUpdateStadiumInfo();
    virtual void OnExitStadiumInfo() {}
    virtual void OnEnterTeamIntro();
    virtual void OnUpdateTeamIntro();
    virtual void OnExitTeamIntro() {}
    virtual void OnEnterPitcherAdmission();
    virtual void OnUpdatePitcherAdmission();
    virtual void OnExitPitcherAdmission();
    virtual void OnEnterBatterAdmission();
    virtual void OnUpdateBatterAdmission() {}
    virtual void OnExitBatterAdmission();
    virtual void OnEnterPlayerCompare();
    virtual void OnUpdatePlayerCompare() {}
    virtual void OnExitPlayerCompare() {}
    virtual void OnEnterReady2Hit();
    virtual void OnUpdateReady2Hit();
    virtual void OnExitReady2Hit() {}
    virtual void OnEnterThrowWait();
    virtual void OnUpdateThrowWait() {}
    virtual void OnExitThrowWait() {}
    virtual void OnEnterThrowRelease();
    virtual void OnUpdateThrowRelease() {}
    virtual void OnExitThrowRelease() {}
    virtual void OnEnterThrowStart();
    virtual void OnUpdateThrowStart() {}
    virtual void OnExitThrowStart() {}
    virtual void OnEnterThrow();
    virtual void OnUpdateThrow();
    virtual void OnExitThrow();
    virtual void OnEnterHit();
    virtual void OnUpdateHit();
    virtual void OnExitHit();
    virtual void OnEnterThrowEnd();
    virtual void OnUpdateThrowEnd() {}
    virtual void OnExitThrowEnd() {}
    virtual void OnEnterThrowWildPitch();
    virtual void OnUpdateThrowWildPitch() {}
    virtual void OnExitThrowWildPitch() {}
    virtual void OnEnterHold();
    virtual void OnUpdateHold();
    virtual void OnExitHold() {}
    virtual void OnEnterTurnEnd();
    virtual void OnUpdateTurnEnd() {}
    virtual void OnExitTurnEnd();
    virtual void OnEnterControl() {}
    virtual void OnUpdateControl() {}
    virtual void OnExitControl() {}
    virtual void OnEnterHomeRun();
    virtual void OnUpdateHomeRun() {}
    virtual void OnExitHomeRun() {}
    virtual void OnEnterScore();
    virtual void OnUpdateScore() {}
    virtual void OnExitScore() {}
    virtual void OnEnterChangeInning();
    virtual void OnUpdateChangeInning();
    virtual void OnExitChangeInning();
    virtual void OnEnterChangeInningEnd() {}
    virtual void OnUpdateChangeInningEnd() {}
    virtual void OnExitChangeInningEnd();
    virtual void OnEnterChangePlayer();
    virtual void OnUpdateChangePlayer();
    virtual void OnExitChangePlayer();
    virtual void OnEnterPause();
    virtual void OnUpdatePause() {}
    virtual void OnExitPause() {}
    virtual void OnEnterGameEnd();
    virtual void OnUpdateGameEnd();
    virtual void OnExitGameEnd() {}
    virtual void OnEnterGameExit();
    virtual void OnUpdateGameExit() {}
    virtual void OnExitGameExit() {}

    // Whether the play in Control may end; switches to the steal camera once when due. With
    // replayedDefense as IsFieldingOver.
    bool IsEnabledTurnEnd(bool replayedDefense = false);
    // Whether the play in Control may end, without the camera; with replayedDefense the fielders'
    // play is waited for on a client that only replays it too.
    bool IsFieldingOver(bool replayedDefense);

    // The recording of what the pitch or play produced, in this order.
    void OnRecording();
    void OnRecording_Defender();
    void OnRecording_Runner(bool& bForceOut, bool& bAdvance, int& runnerOutCount, int& score);
    void OnRecording_Batter(bool bForceOut, bool bAdvance, int runnerOutCount, int score);

    // ---- shortcuts through the game manager ----
    GameInfo* gameInfo() const;
    GameAct* gameAct() const;
    GameSound* gameSound() const;
    GameCamera* gameCamera() const;
    GameDirection* gameDirection() const;
    GameInterface* gameInterface() const;
    Team* defenseTeam() const;
    Team* attackTeam() const;
    Player* pitcher() const;
    Player* batter() const;
    BallManager* ballMgr() const;
    PlayerManager* playerMgr() const;
    GameResult* gameResult() const;

    CustomTimer timer;
    bool enableStealCam = false;

protected:
    // The first update step in which the state's elapsed time exceeds its play time.
    bool IsPlayTimeOver(GameStateType state) { return timer.Time() > GetPlayTime(state); }
    // Requests a state through the game manager.
    void SetGameState(GameStateType state, bool force = false);
    GameStateType curState() const;
    // The crowd idle sound by the count; the plate camera by who bats.
    void PlayCrowdIdle();
    void ActivePlateCamera(GameStateType state);
    // The batting side is the user's (played on this device by the user).
    bool IsUserAttack() const;
    bool IsUserDefense() const;
    bool IsHomeAttack() const;

    void PlaySound(EffectSoundType type);
    void StopSound(EffectSoundType type, float fade);
    void PlayCommentary(CommentarySituation situation);
    void PlayDirection(IngameDirectionType type, E_PLAYER_POSITION position = E_PLAYER_POSITION::TOTAL);

private:
    // The batter at the plate with his records, the two-strike cheer and the crowd.
    void PrepareBatterAtPlate();
    // The start point of the pitch-direction indicator.
    void SetIndicatorStart();
    void OnFairHitPresentation(float distance);
    // The trace camera on the batted ball, or the catcher's view of a pop-up behind him.
    void TraceBatterBall();
    // The hit for the base the batter-runner reached (1 to 3); nothing for another base.
    static void RecordHitByBase(const std::shared_ptr<Player>& hitter, int base, int score);
    // The one change the field shows after a substitution.
    void ShowOneChange();
};

} // namespace Match
