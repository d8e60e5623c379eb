#pragma once
// Match::GameManager: the owner of every part of one match. It builds them in a fixed order, runs
// the frame, late and physics work, and offers the operations on the whole match: state, module
// and inning changes, resets between pitches and the network resynchronisation. It answers which
// side bats, which play module runs and which play options are on.
#include "app/CustomTimer.h"
#include "match/acts/GameAct.h"
#include "match/game/GameStateType.h"
#include "match/game/PlayType.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/live/InningType.h"
#include "match/modules/PlayModuleType.h"
#include "match/records/GameRecorder.h"
#include "match/team/Team.h"
#include "model/UserPlayPattern.h"
#include "net/GameKeeper.h"

#include <array>
#include <memory>

class BallManager;
class CoachManager;
class GameJumper;
class JudgeManager;
class PlayerManager;
class ResourceCacheManager;
class StadiumManager;

namespace Match {

class DataManager;
class GameCamera;
class GameDirection;
class GameAction;
class GameForceSystem;
class GameInterface;
class GameMission;
class GameModule;
class GameModuleUI;
class GameSound;
class GameState;
class MatchProtocol;

class GameManager {
public:
    // Registers itself with the static utilities and the resource cache.
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Builds the match from its set-up; simulator leaves out everything drawn or heard. False,
    // building nothing, for a set-up SetUpCheck refuses; the ticks then do nothing.
    bool Initialize(DataManager* dataMgr, bool simulator);
    // Destroys every part that exists, then the mechanics hub.
    void Destroy();

    // The engine's ticks, forwarded by the match facade.
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void OnDrawGizmos() {}

    // Leaving ChangeInning passes through ChangeInningEnd first.
    void SetGameState(GameStateType type, bool force);
    GameStateType GetGameState() const;
    // The pending request; None when none.
    GameStateType GetNextGameState() const;
    void ChangeModule(PlayModuleType type, bool force);

    void OnReset();
    void ChangeInning(InningType type, bool bSimulator, bool bEnvChangeForce);
    void RefreshPlayerStatus();
    void RefreshPlayerRecord();
    void RefreshPlayerShadow();
    void OnSynchMatchState();
    // Only at high graphics quality; a non-positive distance restores the remembered default.
    void SetShadowDistance(float dist);

    // The lighting step of an inning's half: 2 x (inning - 1), plus 1 for the bottom.
    static int LightingStep(int inning, InningType half);

    // The home side in the bottom half, else the away side; none before the sides exist.
    Team* attackTeam() const;
    Team* defenseTeam() const;
    // Max when no module runs.
    PlayModuleType curModuleType() const;
    bool isNetworkGame() const {
        return curModuleType() == PlayModuleType::NetPlay || curModuleType() == PlayModuleType::NetView;
    }
    bool isLocalGame() const { return !isNetworkGame(); }
    bool isViewGame() const {
        return curModuleType() == PlayModuleType::SingleView || curModuleType() == PlayModuleType::NetView;
    }
    bool isManualGame() const {
        PlayModuleType type = curModuleType();
        return type == PlayModuleType::SinglePlay || type == PlayModuleType::NetPlay || type == PlayModuleType::Basic_AI;
    }
    PlayType playType() const { return isViewGame() ? PlayType::View : PlayType::Play; }
    bool isWithDH() const { return gameInfo && gameInfo->isWithDH; }
    bool isTieBreaking() const { return gameInfo && gameInfo->isTieBreaking(); }
    bool isAllStar() const { return gameInfo && gameInfo->isAllStar; }
    // The play options of the settings; automatic defence and running are off in a network game.
    bool isAutoTracking() const;
    bool isCatcherLead() const;
    bool isAutoPredict() const;
    bool isAutoDefense() const;
    bool isAutoRunning() const;
    // Always false in a network game.
    bool pause() const;
    // The match camera; it lives outside the game manager.
    GameCamera* gameCamera() const;
    MatchProtocol* matchProtocol() const;

    std::unique_ptr<GameInfo> gameInfo;
    std::unique_ptr<GameState> gameState;
    std::unique_ptr<GameModule> gameModule;
    std::unique_ptr<GameModuleUI> gameModuleUI;
    std::unique_ptr<GameInterface> gameInterface;
    std::unique_ptr<GameAct> gameAct;
    std::unique_ptr<GameSound> gameSound;
    std::unique_ptr<GameRecorder> gameRecorder;
    // The game log everybody reads, and the entries of a network match not yet sent.
    std::shared_ptr<GameSituation> gameSituation;
    std::shared_ptr<GameSituation> sendSituation;
    std::unique_ptr<GameKeeper> gameKeeper;
    std::unique_ptr<GameForceSystem> gameForce;
    std::unique_ptr<GameJumper> gameJumper;
    // Taken from the match data; not owned.
    GameMission* gameMission = nullptr;
    std::shared_ptr<UserPlayPattern> userPlayPattern;
    // The mechanics hub's ball; not owned.
    BallManager* ballMgr = nullptr;
    std::unique_ptr<PlayerManager> playerMgr;
    std::unique_ptr<CoachManager> coachMgr;
    std::unique_ptr<JudgeManager> judgeMgr;
    std::unique_ptr<ResourceCacheManager> resourceCacheMgr;
    std::unique_ptr<StadiumManager> stadiumMgr;
    std::unique_ptr<GameDirection> gameDirection;
    std::unique_ptr<Team> awayTeam;
    std::unique_ptr<Team> homeTeam;
    float stickMoveRate_P = 0.8f;
    float stickMoveRate_B = 1.0f;
    std::unique_ptr<CustomTimer> FromPitcherThrowTimer;
    float defShaderDistance = 0;
    // Initialize refused the set-up: nothing was built and the ticks do nothing.
    bool refused = false;
    // A match with no out and no run over this many plate appearances, or this much match time,
    // cannot progress: it ends with an error line.
    static constexpr int stallPlateAppearances = 40;
    static constexpr float stallSeconds = 1800.0f;
    // The mechanics' action receiver installed by Initialize; the hub keeps a plain pointer.
    std::unique_ptr<GameAction> gameAction;

private:
    // The outs and runs of the match when they last changed, and what went by since.
    struct Progress {
        std::array<int, 5> mark{-1, -1, -1, -1, -1};
        int battingOrder = -1;
        int plateAppearances = 0;
        float seconds = 0;
        bool stalled = false;
    };

    void DestroyParts();
    // Ends the match at once with an error line when it has stalled.
    void WatchProgress();

    Progress progress;
    // The ties to the play mechanics: the hub's ball, the callback receivers, the ball's report
    // receiver, the events raised by the match and the hub's per-step work.
    static BallManager* MechanismBall();
    void InstallMechanismHooks();
    void ReleaseMechanismHooks();
    void UpdateMechanism();
    void RaiseBatterWait();
    void RaiseResetEvents();
    void ApplyDefenseFormation();
    void ResendPrepareToThrow();
};

} // namespace Match
